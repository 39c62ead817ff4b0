#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPaintDevice;

namespace quorvane::gui {

struct AnglesGraphContent;

// A label on the time axis: the minutes after the scan's start and the time of day.
struct TimeAxisLabel {
  int minutes_from_start = 0;
  QString text;  // "06:30 pm"
};

// Where the parts of the graph go on a target rectangle, in device pixels. The logical plot
// (640 x 480 units) is mapped onto `plot`; text keeps its device size around it.
struct AnglesGraphLayout {
  QFont font;                     // the text font, sized in device pixels for this target
  double pen_unit = 1;            // device pixels of a one-point line
  double line_height = 0;         // device pixels of one line of text
  double tick_length = 0;         // device pixels of a labelled tick
  double value_labels_right = 0;  // the device x where the value labels end, left of their ticks
  QRectF plot;                    // where the logical plot lands
  QRectF caption_band;            // the caption line above the plot
  QRectF notes_band;              // the content's notes under the caption, one line each; empty without
  QRectF read_out_band;           // empty when the picture has no read-out line
  int label_interval = 60;        // minutes between time labels
  int minor_tick_interval = 15;   // minutes between unlabelled time ticks
  std::vector<TimeAxisLabel> time_labels;
  int value_label_every = 1;  // every how many value ticks carry a number

  QPointF ToDevice(const QPointF& logical) const;
  QPointF ToLogical(const QPointF& device) const;
  // The device x of a minute after the scan's start.
  double XOfMinute(double minutes_from_start, int length_minutes) const;
};

// Lays the graph out on `target` of `device` (whose resolution sizes the text).
AnglesGraphLayout LayOutAnglesGraph(const QRectF& target, const AnglesGraphContent& content,
                                    bool read_out_line, const QPaintDevice* device);

// The shortest whole-minute interval from 15, 30, 60, 120, 180, 360 and 720 (each divides
// the quarter days, so a quarter's start is always labelled) at which time
// labels of `label_width` device pixels stay apart on a time axis of `length_minutes` over
// `axis_width` pixels (720 when none does).
int TimeLabelInterval(double label_width, double axis_width, int length_minutes);

// The unlabelled ticks between two labels of `label_interval` minutes.
int MinorTickInterval(int label_interval);

// The value tick numbers as the axis writes them ("###0").
QString ValueTickText(double value);

}  // namespace quorvane::gui
