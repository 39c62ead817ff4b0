/*
 * Reads the asteroid list file into an AsteroidList whose slots are numbered from 1.
 * LoadAsteroidList reads the file with a byte limit and hands the text to ParseAsteroidList.
 * ParseAsteroidList fills the slots in line order through Set, and CatalogueNumber checks each
 * leading number. A rejected number still takes its slot, stored with number 0, which InSlot then
 * reports as empty.
 */
#include "settings/asteroid_list.h"

#include <charconv>
#include <sstream>

#include "base/regular_file_read.h"

namespace quorvane::core {
namespace {

// A catalogue number: a whole number, nothing else, within what the ephemeris accepts.
std::optional<int> CatalogueNumber(std::string_view text) {
  int number = 0;
  // The whole text must be the number: "12a" stops early and fails, a leading "+" is not accepted
  // by from_chars, and a value beyond int gives result_out_of_range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number < 1 || number > kLargestAsteroidNumber) return std::nullopt;
  return number;
}

}  // namespace

void AsteroidList::Set(int slot, Asteroid asteroid) {
  // Slot numbers outside the range are ignored; index 0 of slots_ is never used, since the array
  // has one more element than there are slots.
  if (slot < 1 || slot > kAsteroidSlotCount) return;
  slots_[slot] = std::move(asteroid);
  // size_ is the highest slot ever set, so an entry with a rejected number still counts.
  if (slot > size_) size_ = slot;
}

const Asteroid* AsteroidList::InSlot(int slot) const {
  // An entry stored with number 0 after a rejected catalogue number reads as no asteroid.
  if (slot < 1 || slot > kAsteroidSlotCount || !slots_[slot] || slots_[slot]->number <= 0) {
    return nullptr;
  }
  return &*slots_[slot];
}

int AsteroidList::size() const { return size_; }

AsteroidList ParseAsteroidList(const std::string& text, Notices& notices) {
  AsteroidList list;
  std::istringstream lines(text);
  std::string line;
  int slot = 0;
  int line_number = 0;
  // Once every slot has an entry, the remaining lines are not read and raise no warning.
  while (slot < kAsteroidSlotCount && std::getline(lines, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The line splits at its first blank: "433 Eros Major" gives number text "433" and the name
    // "Eros Major"; the name may be empty.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    Asteroid asteroid;
    asteroid.name = line.substr(blank + 1);
    const std::optional<int> number = CatalogueNumber(std::string_view(line).substr(0, blank));
    if (number) {
      asteroid.number = *number;
    } else {
      notices.push_back(
          WarningNotice("Line " + std::to_string(line_number) + " of asteroids.txt does not start with " +
                        "a catalogue number from 1 to " + std::to_string(kLargestAsteroidNumber) +
                        "; asteroid slot " + std::to_string(slot + 1) + " stays empty."));
    }
    // The slot advances even for a rejected number, so the entries after it keep their slot
    // positions.
    list.Set(++slot, std::move(asteroid));
  }
  return list;
}

LoadReport LoadAsteroidList(const std::filesystem::path& file, AsteroidList& asteroids) {
  LoadReport report;
  const FileContent content = ReadRegularFile(file, kMostSettingsFileBytes);
  // A missing file returns with loaded still false and no notice, leaving `asteroids` as it was.
  if (content.failure == ReadFailure::kMissing) return report;
  if (!content.ok()) {
    report.notices.push_back(WarningNotice("The asteroid list " + file.string() + " " +
                                           ReadFailureText(content, kMostSettingsFileBytes) +
                                           "; no asteroids are computed."));
    return report;
  }
  // The caller's list is replaced only when the file was read; on a read failure it is left
  // untouched.
  asteroids = ParseAsteroidList(content.bytes, report.notices);
  report.loaded = true;
  return report;
}

}  // namespace quorvane::core
