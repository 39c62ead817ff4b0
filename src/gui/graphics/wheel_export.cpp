/*
 * Writes the chart wheel to a file as a PNG picture, an SVG drawing or a one-page PDF. ExportWheel
 * picks the format from the file name's extension and checks the size range. It then hands
 * WriteFileChecked a callback that sends the open device to one of the three writers. Each writer
 * draws the wheel through DrawWheel with the screen surface into a square of `size` pixels. The
 * PNG and SVG writers claim a screen's 96 dpi; the PDF page is sized from the same pixel count and
 * drawn at 1200 dpi.
 */
#include "wheel_export.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "output/checked_save_file.h"
#include "wheel_painter.h"

namespace quorvane::gui {
namespace {

// The resolution an exported picture is taken to have: a screen's.
constexpr int kScreenDpi = 96;
// PDF pages are drawn at this resolution; the wheel is vector graphics and text either way.
constexpr int kPdfDpi = 1200;

bool WritePng(QIODevice& file, int size, const WheelScene& scene) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  // 96 / 0.0254 is 3779.53 dots per metre; adding 0.5 before truncating rounds it to 3780.
  const int dots_per_metre = static_cast<int>(kScreenDpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  {
    // The painter lives in its own block so it has finished with the image before the image is
    // saved.
    QPainter painter(&image);
    DrawWheel(painter, QRectF(0, 0, size, size), scene, WheelSurface::kScreen);
  }
  return image.save(&file, "PNG");
}

bool WriteSvg(QIODevice& file, int size, const WheelScene& scene) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(size, size));
  generator.setViewBox(QRect(0, 0, size, size));
  generator.setResolution(kScreenDpi);
  // The title is the caption's line at index 1, the same line MakeCaption shows first.
  generator.setTitle(QString::fromStdString(scene.chart.display.caption[1]));
  generator.setDescription(QStringLiteral("Chart wheel drawn by Quorvane"));
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  DrawWheel(painter, QRectF(0, 0, size, size), scene, WheelSurface::kScreen);
  // end() reports whether the generator finished the drawing, and that becomes the result.
  return painter.end();
}

bool WritePdf(QIODevice& file, int size, const WheelScene& scene) {
  QPdfWriter writer(&file);
  writer.setResolution(kPdfDpi);
  // The page keeps the picture's size at 96 dpi. For example, 1000 pixels gives a square page of
  // 750 points.
  const double points = size * 72.0 / kScreenDpi;
  writer.setPageSize(QPageSize(QSizeF(points, points), QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QString::fromStdString(scene.chart.display.caption[1]));
  writer.setCreator(QStringLiteral("Quorvane"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // The wheel is drawn over the writer's own pixel size at 1200 dpi, so a 750-point page is 12500
  // device pixels across; DrawWheel scales to that rectangle.
  DrawWheel(painter, QRectF(0, 0, writer.width(), writer.height()), scene, WheelSurface::kScreen);
  return painter.end();
}

}  // namespace

std::optional<WheelImageFormat> WheelImageFormatOf(const QString& file_name) {
  const QString suffix = QFileInfo(file_name).suffix().toLower();
  if (suffix == QLatin1String("png")) return WheelImageFormat::kPng;
  if (suffix == QLatin1String("svg")) return WheelImageFormat::kSvg;
  if (suffix == QLatin1String("pdf")) return WheelImageFormat::kPdf;
  return std::nullopt;
}

bool ExportWheel(const QString& file_name, int size, const WheelScene& scene, QString& error) {
  const auto format = WheelImageFormatOf(file_name);
  if (!format) {
    error = QStringLiteral("%1: the file name must end in .png, .svg or .pdf").arg(file_name);
    return false;
  }
  // The range is inclusive: 100 and 10000 are accepted, and 99 or 10001 are not.
  if (size < kSmallestExportSize || size > kLargestExportSize) {
    error = QStringLiteral("the picture size %1 is outside %2..%3 pixels")
                .arg(size)
                .arg(kSmallestExportSize)
                .arg(kLargestExportSize);
    return false;
  }
  // The writer for the format is run on whatever device WriteFileChecked opens. Its false result
  // makes the whole write fail.
  const auto draw = [&](QIODevice& file) {
    switch (*format) {
      case WheelImageFormat::kPng:
        return WritePng(file, size, scene);
      case WheelImageFormat::kSvg:
        return WriteSvg(file, size, scene);
      case WheelImageFormat::kPdf:
        return WritePdf(file, size, scene);
    }
    return false;
  };
  QString reason;
  // Any failure from opening, drawing or writing comes back as `reason`, which is wrapped into the
  // one-sentence error.
  if (!WriteFileChecked(file_name, draw, &reason)) {
    error = QStringLiteral("cannot write %1: %2").arg(file_name, reason);
    return false;
  }
  return true;
}

}  // namespace quorvane::gui
