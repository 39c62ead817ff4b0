// The printed wheel's pages (drawn into PDFs) and the exported pictures.

#include "graphics/wheel_page.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QtTest>

#include "graphics/wheel_export.h"
#include "settings/orb_file.h"
#include "wheel_scenes.h"

using namespace quorvane;
using namespace quorvane::gui;
using testing_support::PlantedChart;
using testing_support::SceneOf;

namespace {

// The pages of a PDF as Qt writes them: one "/Type /Page" object each.
int PageCount(const QByteArray& pdf) {
  // "/Type /Page" also matches inside "/Type /Pages", so the page-tree objects are subtracted. For
  // example, one page gives 2 matches minus 1, which is 1.
  return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

core::OrbTable ShippedOrbs() {
  core::OrbTable orbs;
  // NATAL.ORB is read from the source tree's data folder.
  core::LoadOrbTable(std::filesystem::path(QUORVANE_SOURCE_DATA_DIR) / "NATAL.ORB", orbs);
  return orbs;
}

WheelScene PrintedScene(bool with_aspects) {
  WheelScene scene = SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kEuropean);
  // Option 122 is set to 1 or 0 according to with_aspects.
  scene.options.Set(122, with_aspects ? 1 : 0);
  return scene;
}

// Keeps a copy of a printout for a person to look at, when QUORVANE_KEEP_PRINTS names a folder.
void Keep(const QString& path) {
  const QByteArray folder = qgetenv("QUORVANE_KEEP_PRINTS");
  // When the variable is unset or empty nothing is copied. Otherwise the file goes into that
  // folder under the same name.
  if (!folder.isEmpty())
    QFile::copy(path, QDir(QString::fromLocal8Bit(folder)).filePath(QFileInfo(path).fileName()));
}

// At 600 dpi, A4 is 4960 × 7016 pixels.
const QRectF kPortrait(0, 0, 4960, 7016);  // A4 at 600 dpi
const QRectF kLandscape(0, 0, 7016, 4960);

}  // namespace

class WheelPageTest : public QObject {
  Q_OBJECT

 private slots:
  void fullPageWithoutTheListIsAllWheel() {
    const TextMetrics metrics;
    const core::OrbTable orbs = ShippedOrbs();
    const FullPagePlan plan = PlanFullPage(kPortrait, PrintedScene(false), &orbs, metrics);
    QCOMPARE(plan.aspect_count, std::size_t{0});
    // With no aspect list the wheel is a square as wide as the page, set at the top.
    QCOMPARE(plan.wheel, QRectF(0, 0, 4960, 4960));
    // 4960 / 544 is about 9.12 page units per wheel unit.
    QCOMPARE(plan.scale, 4960.0 / (2 * 272.0));  // the European printed chart scale
    // With no orb table there are no aspects, even when the list is switched on.
    QCOMPARE(PlanFullPage(kPortrait, PrintedScene(true), nullptr, metrics).aspect_count, std::size_t{0});
  }

  void listGoesBelowOnPortraitAndBesideOnLandscape() {
    const TextMetrics metrics;
    const core::OrbTable orbs = ShippedOrbs();
    const FullPagePlan portrait = PlanFullPage(kPortrait, PrintedScene(true), &orbs, metrics);
    QVERIFY(portrait.aspect_count > 10);
    QVERIFY(portrait.list_fits);
    QVERIFY(portrait.list_area.top() >= portrait.wheel.bottom());
    // The list must lie wholly on the page.
    QVERIFY(kPortrait.contains(portrait.list_area));
    const FullPagePlan landscape = PlanFullPage(kLandscape, PrintedScene(true), &orbs, metrics);
    QVERIFY(landscape.list_fits);
    QVERIFY(landscape.list_area.left() >= landscape.wheel.right());
    QVERIFY(landscape.wheel.height() >= kLandscape.height() / 2.0);
  }

  void wheelGivesUpAtMostHalfItsSizeForTheList() {
    const TextMetrics metrics;
    core::OrbTable wide;
    // Orb entries 1..16 at 10 degrees make over 100 aspects on this tight page.
    for (int i = 1; i <= 16; ++i) wide.Set(i, 10.0f);  // almost every pair an aspect
    const QRectF tight(0, 0, 1000, 1100);
    const FullPagePlan plan = PlanFullPage(tight, PrintedScene(true), &wide, metrics);
    QVERIFY(plan.aspect_count > 100);
    QVERIFY(plan.wheel.width() < tight.width());
    // The wheel shrinks for the list but keeps at least half the page width: 500 of 1000.
    QVERIFY(plan.wheel.width() >= tight.width() / 2.0 - 1e-6);
  }

  void pagesRenderIntoPdf() {
    const core::OrbTable orbs = ShippedOrbs();
    const struct {
      const char* name;
      bool aspects;
      bool half;
    } pages[] = {{"full", false, false}, {"full_with_aspects", true, false}, {"half", false, true}};
    for (const auto& page : pages) {
      const QString path =
          testing_support::TempPath(QStringLiteral("page_%1.pdf").arg(QLatin1String(page.name)));
      {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        const QRectF area(0, 0, writer.width(), writer.height());
        if (page.half) {
          PaintHalfPageWheel(painter, area, PrintedScene(false), QSize(900, 700));
        } else {
          PaintFullPageWheel(painter, area, PrintedScene(page.aspects), &orbs);
        }
      }
      const QByteArray pdf = testing_support::ReadAll(path);
      QVERIFY(pdf.startsWith("%PDF"));
      // Each of the three layouts fits on one page.
      QCOMPARE(PageCount(pdf), 1);
      Keep(path);
      QFile::remove(path);
    }
  }

  void listThatDoesNotFitContinuesOnANewPage() {
    core::OrbTable wide;
    for (int i = 1; i <= 16; ++i) wide.Set(i, 10.0f);
    WheelScene scene = PrintedScene(true);
    scene.options.Set(69, 60);  // numbers, and so the list, far larger than the wheel's
    const QString path = testing_support::TempPath(QStringLiteral("page_overflow.pdf"));
    {
      QPdfWriter writer(path);
      writer.setResolution(72);
      // A 300 × 330 point page with no margins, at 72 dpi so one unit is one point. The enlarged
      // list cannot fit beside or below the wheel.
      writer.setPageSize(QPageSize(QSizeF(300, 330), QPageSize::Point));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&writer);
      PaintFullPageWheel(painter, QRectF(0, 0, writer.width(), writer.height()), scene, &wide);
    }
    // More than one page shows the list continued on a new page.
    QVERIFY(PageCount(testing_support::ReadAll(path)) > 1);
    Keep(path);
    QFile::remove(path);
  }

  // --- Export ----------------------------------------------------------------------------------------

  void exportsPngSvgAndPdf() {
    const WheelScene scene =
        SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kAmerican);
    QString error;
    const QString png = testing_support::TempPath(QStringLiteral("wheel.png"));
    QVERIFY2(ExportWheel(png, 600, scene, error), qPrintable(error));
    QCOMPARE(QImage(png).size(), QSize(600, 600));

    // The upper-case extension is still accepted as SVG.
    const QString svg = testing_support::TempPath(QStringLiteral("wheel.SVG"));
    QVERIFY2(ExportWheel(svg, 600, scene, error), qPrintable(error));
    const QByteArray drawing = testing_support::ReadAll(svg);
    QVERIFY(drawing.contains("<text"));
    QVERIFY(drawing.contains("Symbola"));
    // Glyphs stay as text, not paths, so the Sun's character appears in the file.
    QVERIFY(drawing.contains(GlyphOf(GlyphId::kSun).text.toUtf8()));  // the symbols stay text

    // The SVG draws the same picture as the PNG.
    QImage from_svg(600, 600, QImage::Format_ARGB32_Premultiplied);
    from_svg.fill(Qt::white);
    {
      QPainter painter(&from_svg);
      QSvgRenderer(svg).render(&painter);
    }
    const QImage from_png = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int different = 0;
    // A pixel counts as different when its summed RGB difference exceeds 200. Fewer than 2%, or
    // 7200 of 360000, may differ.
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 600; ++x) {
        const QColor a = from_png.pixelColor(x, y);
        const QColor b = from_svg.pixelColor(x, y);
        different +=
            std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >
            200;
      }
    }
    QVERIFY2(different < 600 * 600 / 50, qPrintable(QString::number(different)));

    const QString pdf = testing_support::TempPath(QStringLiteral("wheel.pdf"));
    QVERIFY2(ExportWheel(pdf, 600, scene, error), qPrintable(error));
    QVERIFY(testing_support::ReadAll(pdf).startsWith("%PDF"));
    Keep(png);
    Keep(svg);
    Keep(pdf);
    for (const QString& path : {png, svg, pdf}) QFile::remove(path);
  }

  void exportRefusesBadNamesSizesAndFolders() {
    const WheelScene scene =
        SceneOf(PlantedChart().Build(), core::DisplayMode::kNormal, WheelStyle::kAmerican);
    QString error;
    const QString gif = testing_support::TempPath(QStringLiteral("wheel.gif"));
    // The gif is refused by extension before anything is written, and the error lists the accepted
    // kinds.
    QVERIFY(!ExportWheel(gif, 600, scene, error));
    QVERIFY(error.contains(QLatin1String(".png, .svg or .pdf")));
    QVERIFY(!QFile::exists(gif));
    // A 50-pixel size is refused, and the error names the size.
    QVERIFY(!ExportWheel(testing_support::TempPath(QStringLiteral("wheel.png")), 50, scene, error));
    QVERIFY(error.contains(QLatin1String("50")));
    QVERIFY(!ExportWheel(QStringLiteral("/nonexistent/folder/wheel.png"), 600, scene, error));
    QVERIFY(error.startsWith(QLatin1String("cannot write /nonexistent/folder/wheel.png")));
    // A file that exists is kept when the new one cannot be written.
    const QString kept = testing_support::TempPath(QStringLiteral("kept.png"));
    {
      QFile file(kept);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    // A 20000-pixel export fails and the existing file keeps its "old" contents.
    QVERIFY(!ExportWheel(kept, 20000, scene, error));
    QCOMPARE(testing_support::ReadAll(kept), QByteArray("old"));
    QFile::remove(kept);
  }
};

QTEST_MAIN(WheelPageTest)
#include "wheel_page_test.moc"
