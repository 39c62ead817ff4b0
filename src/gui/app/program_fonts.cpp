/*
 * Registers the program's own font files with Qt's font database for the run and keeps each id
 * that was granted, so RemoveAll can withdraw them newest first.
 */
#include "app/program_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <array>
#include <string_view>

namespace quorvane::gui {
namespace {

constexpr std::array<std::string_view, 3> kFontFiles = {"Zodorn.ttf", "HamburgSymbols.ttf", "ASTRC___.TTF"};

}  // namespace

void ProgramFonts::AddFrom(const core::ProgramFolder& folder) {
  for (const std::string_view name : kFontFiles) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(folder.Find(name).string()));
    // A negative id means the file could not be added; it is skipped.
    if (id >= 0) ids_.push_back(id);
  }
}

void ProgramFonts::RemoveAll() {
  for (auto id = ids_.rbegin(); id != ids_.rend(); ++id) QFontDatabase::removeApplicationFont(*id);
  ids_.clear();
}

}  // namespace quorvane::gui
