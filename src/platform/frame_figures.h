#pragma once

#include <optional>
#include <string>

namespace platform {

// Milliseconds of one frame's work: events and the game frame, drawing, presenting.
struct FrameCost {
  double logic = 0;
  double draw = 0;
  double present = 0;
};

// What the windowed frames have cost so far, at three percentiles. The desktop loop
// publishes them now and then; the developer overlay shows them. None in a headless run.
struct FrameFigures {
  FrameCost p50;
  FrameCost p90;
  FrameCost p99;
};

void PublishFrameFigures(const FrameFigures& figures);
std::optional<FrameFigures> LatestFrameFigures();

// The figures as a few lines of text: a heading, then one line per part of the frame.
std::string DescribeFrameFigures(const FrameFigures& figures);

}  // namespace platform
