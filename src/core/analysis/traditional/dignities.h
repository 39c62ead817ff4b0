#pragma once

#include "base/body.h"

namespace quorvane::core {

// The traditional rulers by sign (1 Aries .. 12 Pisces) and by longitude that the horary
// judgements and the almuten tables are built on. Rulers are bodies 1..6 and 10.

BodyId DomicileRuler(int sign);
// 0 when the sign has no exaltation ruler; exaltation uses the whole sign.
BodyId ExaltationRuler(int sign);
BodyId TriplicityRuler(int sign, bool day_chart);
// The term (bound) ruler of a longitude, 0 <= longitude < 360; each term includes its lower
// bound and excludes its upper bound.
BodyId TermRuler(double longitude);
// The face (decan) ruler: Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter repeated from
// 0 Aries every 70 degrees, ten degrees each.
BodyId FaceRuler(double longitude);

}  // namespace quorvane::core
