/*
 * Keeps the last published set of frame timings in one static slot and turns such a set into a
 * small text table. The slot is empty until the first publish, and a later publish replaces what
 * was there.
 */
#include "platform/frame_figures.h"

#include <cstdio>

namespace platform {
namespace {

std::optional<FrameFigures>& Latest() {
  static std::optional<FrameFigures> figures;
  return figures;
}

// `part` picks the same field out of the three percentiles; the widths used here line up with the
// columns of the heading in DescribeFrameFigures.
std::string Line(const char* name, double FrameCost::*part, const FrameFigures& f) {
  char line[96];
  std::snprintf(line, sizeof line, "%-8s %6.2f %6.2f %6.2f\n", name, f.p50.*part, f.p90.*part,
                f.p99.*part);
  return line;
}

}  // namespace

void PublishFrameFigures(const FrameFigures& figures) {
  Latest() = figures;
}

std::optional<FrameFigures> LatestFrameFigures() {
  return Latest();
}

std::string DescribeFrameFigures(const FrameFigures& figures) {
  return "frame ms    p50    p90    p99\n" + Line("logic", &FrameCost::logic, figures) +
         Line("draw", &FrameCost::draw, figures) + Line("present", &FrameCost::present, figures);
}

}  // namespace platform
