#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/body_names.h"
#include "engine/chart.h"
#include "engine/enabled_bodies.h"
#include "notifier.h"
#include "report/report_context.h"
#include "report/report_lines.h"
#include "settings/option_values.h"

namespace quorvane::testing_support {

// What a report-writing function wrote into a fresh report, and what it told the user.
struct WrittenReport {
  std::vector<std::string> lines;
  std::vector<core::Notice> notices;
};

// Runs `append(context, lines, notifier)` on a fresh report for the chart and returns its lines.
template <typename Append>
WrittenReport WriteReport(const core::Chart& chart, Append append,
                          const core::EnabledBodies& enabled = core::EnabledBodies(),
                          const core::OptionValues& options = core::OptionValues(),
                          const core::BodyNames& names = core::BodyNames()) {
  core::RecordingNotifier notifier;
  core::ReportLines lines(notifier);
  lines.BeginReport();
  append(core::ReportContext{chart, names, enabled, options}, lines, notifier);
  return {lines.CurrentReport(), notifier.notices};
}

// Only the given bodies take part.
inline core::EnabledBodies OnlyEnabled(std::initializer_list<core::BodyId> bodies) {
  core::EnabledBodies enabled(std::string(core::kBodyCount, '0'));
  for (core::BodyId b : bodies) enabled.Set(b, true);
  return enabled;
}

}  // namespace quorvane::testing_support
