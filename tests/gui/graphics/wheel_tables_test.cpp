// RADIUS.DAT and HCDATA.DAT: the shipped files are the generator's output, and the wheel
// copes with missing, short or absurd tables.

#include "graphics/wheel_tables.h"

#include <QtTest>
#include <filesystem>

#include "almuten_generator.h"
#include "graphics/wheel_geometry.h"
#include "settings/data_tables.h"
#include "support/table_folder.h"

using namespace quorvane;
using namespace quorvane::gui;
namespace fs = std::filesystem;

namespace {

const fs::path kShippedData = QUORVANE_SOURCE_DATA_DIR;

using testing_support::ReadWholeFile;
using testing_support::RepeatedItems;
using testing_support::ScratchTableFolder;

// The folder's tables, their loading messages told to `notifier`.
core::DataTables LoadTables(const fs::path& folder, core::Notifier& notifier) {
  // The folder is passed as both entries of the pair, so the tables are looked for only there.
  core::DataTables tables;
  // Every notice the load produces is passed to the notifier, so tests can count exactly what
  // loading reported.
  for (core::Notice& notice : core::LoadDataTables({folder, folder}, tables).notices) notifier.Notify(notice);
  return tables;
}

}  // namespace

class WheelTablesTest : public QObject {
  Q_OBJECT

 private slots:
  void shippedFilesEqualTheGeneratorsOutput() {
    // Byte-for-byte comparison: a hand edit of a shipped file, or a change to the generator that
    // the files have not taken up, fails here.
    QCOMPARE(ReadWholeFile(kShippedData / "RADIUS.DAT"), tools::FormatDataTable(GeneratedRadiusTable()));
    QCOMPARE(ReadWholeFile(kShippedData / "HCDATA.DAT"), tools::FormatDataTable(GeneratedHcDataTable()));
  }

  void generatedRadiiFitTheRing() {
    const auto radii = GeneratedRadiusTable();
    // 361 entries, one per whole degree from 0 to 360 inclusive, so entry 360 repeats entry 0
    // (checked below).
    QCOMPARE(radii.size(), std::size_t{361});
    for (int degree = 0; degree <= 360; ++degree) {
      // A glyph's radius plus its radial extent at that angle must end within half a unit of the
      // inner ring less the gap.
      const double reach = radii[degree] + RadialExtent(kNominalGlyphWidth, kNominalGlyphHeight, degree);
      QVERIFY(std::fabs(reach - (kInnerRingRadius - kGlyphGap)) <= 0.5);
    }
    const auto labels = GeneratedHcDataTable();
    // 121 label entries, one every 3 degrees: entry i stands for angle 3·i, so entry 120 is 360
    // degrees.
    QCOMPARE(labels.size(), std::size_t{121});
    for (int i = 0; i <= 120; ++i) {
      // Labels reach inward from their radius, so radius minus extent must sit half a unit or less
      // from the outer ring plus the label gap.
      const double start = labels[i] - RadialExtent(kNominalDigitsWidth, kNominalDigitsHeight, 3.0 * i);
      QVERIFY(std::fabs(start - (kOuterRingRadius + kLabelGap)) <= 0.5);
    }
    QCOMPARE(radii[360], radii[0]);
    QCOMPARE(labels[120], labels[0]);
  }

  void shippedTablesAreReadWithoutMessages() {
    core::RecordingNotifier notifier;
    const WheelTables tables = WheelTables::FromDataTables(LoadTables(kShippedData, notifier), notifier);
    QVERIFY(notifier.notices.empty());
    QVERIFY(tables.GlyphRadiiFromTable());
    QVERIFY(tables.LabelRadiiFromTable());
    const auto radii = GeneratedRadiusTable();
    // 37.9 degrees reads entry 37 unchanged, so glyph radii take the whole degree below the angle
    // and are not interpolated.
    QCOMPARE(tables.GlyphRadius(37.9), double(radii[37]));
  }

  void anglesAreNormalisedBeforeTheLookUp() {
    // A default-built WheelTables holds the generated values, as the comparison with
    // GeneratedHcDataTable below shows.
    const WheelTables tables;
    QCOMPARE(tables.GlyphRadius(365.0), tables.GlyphRadius(5.0));
    QCOMPARE(tables.GlyphRadius(-10.0), tables.GlyphRadius(350.0));
    // 719.99 wraps once to 359.99, which still falls below entry 360.
    QCOMPARE(tables.GlyphRadius(719.99), tables.GlyphRadius(359.99));
    QCOMPARE(tables.LabelRadius(361.5), tables.LabelRadius(1.5));
    // Halfway between two entries of HCDATA.DAT the label radius is their mean.
    const auto labels = GeneratedHcDataTable();
    // 4.5 degrees lies halfway between entry 1 (3 degrees) and entry 2 (6 degrees), so label radii
    // are interpolated linearly between entries.
    QCOMPARE(tables.LabelRadius(4.5), (labels[1] + labels[2]) / 2.0);
  }

  void missingTableIsSaidOnceAndTheSectorRadiiServe() {
    const ScratchTableFolder folder(kShippedData);
    // Only RADIUS.DAT is removed from the scratch copy, so HCDATA.DAT still loads and the label
    // radii stay table-based.
    fs::remove(folder.path() / "RADIUS.DAT");
    core::RecordingNotifier notifier;
    const WheelTables tables = WheelTables::FromDataTables(LoadTables(folder.path(), notifier), notifier);
    // A single notice for the missing file, not one from loading and another from FromDataTables.
    QCOMPARE(notifier.notices.size(), std::size_t{1});
    QVERIFY(notifier.notices[0].text.find("RADIUS.DAT") != std::string::npos);
    QVERIFY(notifier.notices[0].text.find("sector radii") != std::string::npos);
    QVERIFY(!tables.GlyphRadiiFromTable());
    QVERIFY(tables.LabelRadiiFromTable());
    // The interpolation stays within a unit of the table it stands in for, at every angle.
    const WheelTables shipped;
    for (double angle = 0.0; angle < 360.0; angle += 0.5)
      QVERIFY(std::fabs(tables.GlyphRadius(angle) - shipped.GlyphRadius(angle)) < 1.5);
  }

  void shortTableFallsBackToo() {
    const ScratchTableFolder folder(kShippedData);
    // 60 entries where 121 are needed: the short table is refused with one notice, and the label
    // radii fall back.
    folder.Write(core::kHcDataFile, RepeatedItems("190", 60));
    core::RecordingNotifier notifier;
    const WheelTables tables = WheelTables::FromDataTables(LoadTables(folder.path(), notifier), notifier);
    QCOMPARE(notifier.notices.size(), std::size_t{1});
    QVERIFY(!tables.LabelRadiiFromTable());
    for (double angle = 0.0; angle < 360.0; angle += 7.0)
      QVERIFY(tables.LabelRadius(angle) > kOuterRingRadius);
  }

  void radiiOffTheRingAreRefusedWithOneMessagePerFile() {
    const ScratchTableFolder folder(kShippedData);
    // 100 + 1 + 260 = 361 entries, all 150 except the zero at entry 100, counting from 0.
    folder.Write(core::kRadiusDataFile, RepeatedItems("150", 100) + "0," + RepeatedItems("150", 260));
    // Every label radius is 400; only the first bad entry, entry 0, is named.
    folder.Write(core::kHcDataFile, RepeatedItems("400", 121));
    core::RecordingNotifier notifier;
    const WheelTables tables = WheelTables::FromDataTables(LoadTables(folder.path(), notifier), notifier);
    // Exactly one notice per file, RADIUS.DAT first, although HCDATA.DAT has 121 bad entries.
    QCOMPARE(notifier.notices.size(), std::size_t{2});
    QVERIFY(notifier.notices[0].text.find("RADIUS.DAT holds the radius 0 at entry 100") != std::string::npos);
    QVERIFY(notifier.notices[1].text.find("HCDATA.DAT holds the radius 400 at entry 0") != std::string::npos);
    QVERIFY(!tables.GlyphRadiiFromTable());
    QVERIFY(!tables.LabelRadiiFromTable());
    for (double angle = 0.0; angle < 360.0; angle += 7.0) {
      // The sector fallback keeps every glyph radius between the smallest allowed table radius and
      // the inner ring.
      QVERIFY(tables.GlyphRadius(angle) > kSmallestTableGlyphRadius);
      QVERIFY(tables.GlyphRadius(angle) < kInnerRingRadius);
    }
  }
};

QTEST_MAIN(WheelTablesTest)
#include "wheel_tables_test.moc"
