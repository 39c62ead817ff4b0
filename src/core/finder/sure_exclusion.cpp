#include "finder/sure_exclusion.h"

#include "analysis/traditional/strictures.h"
#include "engine/angles.h"

namespace quorvane::core {
namespace {

// Whether `holds` holds all along the arc, for a rule whose region is made of unbroken arcs at least
// `gap` degrees apart from each other: then both ends inside and a shorter arc leave no way out.
template <typename Rule>
bool HoldsAlong(const Arc& arc, double gap, const Rule& holds) {
  return arc.width < gap && holds(arc.start) && holds(arc.End());
}

bool AscendantEarlyOrLate(const FilterRange& range) {
  // Early and late degrees meet across each sign's end; 24 degrees lie between one such region
  // and the next.
  return HoldsAlong(range.first_cusp, 24.0, [](double x) { return InEarlyDegrees(x) || InLateDegrees(x); });
}

bool SaturnAngular(const FilterRange& range) {
  constexpr unsigned kFirstOrSeventh = (1u << 1) | (1u << 7);
  return range.saturn_houses != 0 && (range.saturn_houses & ~kFirstOrSeventh) == 0;
}

bool MoonInViaCombusta(const FilterRange& range) { return HoldsAlong(range.moon, 30.0, InViaCombusta); }

bool AnyStricture(const FilterRange& range) {
  return AscendantEarlyOrLate(range) || SaturnAngular(range) || MoonInViaCombusta(range) ||
         HoldsAlong(range.seventh_cusp, 60.0, SaturnRulesCusp) ||
         HoldsAlong(range.moon, 27.0, InLateDegrees) || HoldsAlong(range.ascendant, 30.0, InViaCombusta);
}

}  // namespace

double Arc::End() const { return NormalizeDegrees(start + width); }

bool SurelyExcluded(const FinderFilters& filters, const FilterRange& range) {
  for (FinderFilter filter : kFinderFilters) {
    if (!filters.Has(filter)) continue;
    switch (filter) {
      case FinderFilter::kViaCombusta:
        if (MoonInViaCombusta(range)) return true;
        break;
      case FinderFilter::kAscendantEarlyOrLate:
        if (AscendantEarlyOrLate(range)) return true;
        break;
      case FinderFilter::kSaturnAngular:
        if (SaturnAngular(range)) return true;
        break;
      case FinderFilter::kStrictures:
        if (AnyStricture(range)) return true;
        break;
      case FinderFilter::kVoidOfCourse:
      case FinderFilter::kCombust:
        break;
    }
  }
  return false;
}

}  // namespace quorvane::core
