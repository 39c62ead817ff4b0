// Memory of a clock-following chart through a simulated day: the election model ticked once per
// minute for 1440 minutes by a fixed clock, each minute stepping the chart and producing the
// Cosmodynes report, as the desktop program does while "Clock Running" is on. Prints the heap in
// use, the resident memory and the report buffer after the first hour and at the end; the heap
// apart from the report lists must not grow. The buffer itself grows up to its line limit and
// is then cleared, so it is shown on its own.

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "model/election_model.h"

namespace {

using namespace quorvane::core;

struct MemoryFigures {
  long long heap_bytes = 0;         // allocated through malloc, arena and mapped blocks
  long long resident_kib = 0;       // resident set of the process
  long long buffer_lines = 0;       // lines in the report buffer
  long long report_list_bytes = 0;  // what the buffer, the current and the shown report hold
};

// The heap a block takes: what malloc handed out plus its header.
long long BlockBytes(const void* block) {
  return static_cast<long long>(malloc_usable_size(const_cast<void*>(block)) + sizeof(std::size_t));
}

// The heap a list of lines keeps: the list's slots and every line too long to be kept inside
// its slot.
long long ListBytes(const std::vector<std::string>& lines) {
  long long bytes = lines.capacity() > 0 ? BlockBytes(lines.data()) : 0;
  const std::size_t inline_capacity = std::string().capacity();
  for (const std::string& line : lines) {
    if (line.capacity() > inline_capacity) bytes += BlockBytes(line.data());
  }
  return bytes;
}

long long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

MemoryFigures Measure(const ElectionModel& model) {
  const struct mallinfo2 info = mallinfo2();
  MemoryFigures figures;
  figures.heap_bytes = static_cast<long long>(info.uordblks + info.hblkhd);
  figures.resident_kib = ResidentKib();
  figures.buffer_lines = model.report_lines().BufferCount();
  figures.report_list_bytes = ListBytes(model.report_lines().TextBuffer()) +
                              ListBytes(model.report_lines().CurrentReport()) +
                              ListBytes(model.ShownReport());
  return figures;
}

LocalDateTime MinuteOfDay(int minute) { return {2026, 12, 13, minute / 60, minute % 60, 0}; }

void PrintRow(const char* what, long long hour, long long day) {
  std::printf("%-38s %14lld %14lld %+14lld\n", what, hour, day, day - hour);
}

}  // namespace

int main() {
  const std::filesystem::path program_folder = QUORVANE_PROGRAM_DIR;
  FixedClock clock(MinuteOfDay(0));
  ElectionModel model(clock, DateOrder::kMonthDayYear);
  if (!model.Open({program_folder, program_folder}).done || !model.ComputeFirstChart().done) {
    std::fprintf(stderr, "clock_memory_bench: cannot open the program folder %s\n", program_folder.c_str());
    return 1;
  }
  model.RunReport(ReportKind::kCosmodynes);

  constexpr int kMinutes = 1440;
  MemoryFigures first_hour;
  int buffer_clears = 0;
  int previous_lines = model.report_lines().BufferCount();
  for (int minute = 1; minute <= kMinutes; ++minute) {
    clock.Set(MinuteOfDay(minute % 1440));
    if (minute == kMinutes) clock.Set({2026, 12, 14, 0, 0, 0});
    if (!model.Tick().done) {
      std::fprintf(stderr, "clock_memory_bench: minute %d was not handled\n", minute);
      return 1;
    }
    const int lines = model.report_lines().BufferCount();
    if (lines < previous_lines) ++buffer_clears;
    previous_lines = lines;
    if (minute == 60) first_hour = Measure(model);
  }
  const MemoryFigures day = Measure(model);

  std::printf("clock-following chart, %d minutes ticked, the Cosmodynes report each minute\n", kMinutes);
  std::printf("%-38s %14s %14s %14s\n", "", "after 1 hour", "after 24 hours", "change");
  PrintRow("heap in use (bytes)", first_hour.heap_bytes, day.heap_bytes);
  PrintRow("report lists (bytes)", first_hour.report_list_bytes, day.report_list_bytes);
  PrintRow("heap apart from the report lists", first_hour.heap_bytes - first_hour.report_list_bytes,
           day.heap_bytes - day.report_list_bytes);
  PrintRow("report buffer (lines)", first_hour.buffer_lines, day.buffer_lines);
  PrintRow("resident memory (KiB)", first_hour.resident_kib, day.resident_kib);
  std::printf("report buffer line limit %d, reached and cleared %d times in the day\n",
              ReportLines::kMaxLines, buffer_clears);
  return 0;
}
