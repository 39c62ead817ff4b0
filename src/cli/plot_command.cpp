#include "cli/plot_command.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "base/atomic_file_write.h"
#include "cli/lower_case.h"
#include "cli/offscreen_application.h"
#include "graph/angles_graph_picture.h"
#include "scan/angles_graph_file.h"

namespace quorvane::cli {
namespace {

enum class PlotFormat { kPng, kSvg, kPdf };

const QSize kImageSize(1200, 900);
constexpr int kPdfResolution = 300;  // dots per inch of the PDF's drawing

PlotFormat FormatOf(const std::filesystem::path& file) {
  const std::string extension = LowerCase(file.extension().string());
  if (extension == ".svg") return PlotFormat::kSvg;
  if (extension == ".pdf") return PlotFormat::kPdf;
  return PlotFormat::kPng;
}

bool PaintPng(QIODevice& out, const gui::AnglesGraphContent& content, const gui::AnglesGraphView& view) {
  QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  gui::DrawAnglesGraph(painter, QRectF(QPointF(0, 0), QSizeF(kImageSize)), content, view);
  painter.end();
  return image.save(&out, "PNG");
}

bool PaintSvg(QIODevice& out, const gui::AnglesGraphContent& content, const gui::AnglesGraphView& view) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setResolution(96);  // 1200 x 900 pixels at screen resolution
  svg.setSize(kImageSize);
  svg.setViewBox(QRect(QPoint(0, 0), kImageSize));
  svg.setTitle(content.title);
  svg.setDescription(content.house_system);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  gui::DrawAnglesGraph(painter, QRectF(QPointF(0, 0), QSizeF(kImageSize)), content, view);
  return painter.end();
}

bool PaintPdf(QIODevice& out, const gui::AnglesGraphContent& content, const gui::AnglesGraphView& view) {
  QPdfWriter pdf(&out);
  pdf.setResolution(kPdfResolution);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter));
  pdf.setTitle(content.title);
  pdf.setCreator(QStringLiteral("quorvane-cli"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  gui::DrawAnglesGraph(painter, QRectF(0, 0, pdf.width(), pdf.height()), content, view);
  return painter.end();
}

}  // namespace

int PlotDayScan(const core::DayScan& scan, core::HouseSystem house_system, const std::filesystem::path& file,
                core::Notifier& notifier) {
  const auto application = OffscreenApplication();
  // Through the file's text, so the picture is the one the window draws from angles/temp.csv.
  auto graph = core::ParseAnglesGraph(core::DayScanCsv(scan), notifier);
  if (!graph) return 1;
  const gui::AnglesGraphContent content = gui::MakeAnglesGraphContent(std::move(*graph), house_system);
  gui::AnglesGraphView view;
  view.background = Qt::white;

  // Drawn in memory, then written by the program's one file writer: whole or not at all, through
  // links, straight into pipes and devices.
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  bool painted = false;
  switch (FormatOf(file)) {
    case PlotFormat::kPng:
      painted = PaintPng(out, content, view);
      break;
    case PlotFormat::kSvg:
      painted = PaintSvg(out, content, view);
      break;
    case PlotFormat::kPdf:
      painted = PaintPdf(out, content, view);
      break;
  }
  if (!painted) {
    notifier.Notify(core::ErrorNotice("The graph for " + file.string() + " could not be drawn."));
    return 1;
  }
  const QByteArray& bytes = out.data();
  std::string error;
  if (!core::WriteFileAtomically(
          file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error)) {
    notifier.Notify(core::ErrorNotice("The graph could not be saved. " + error));
    return 1;
  }
  return 0;
}

}  // namespace quorvane::cli
