#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/frame_figures.h"

namespace app {

// When the program started: taken while its static data is set up, before main().
std::chrono::steady_clock::time_point ProgramStart();

// The three parts of a windowed frame's work, in milliseconds of wall time; present is
// handing the frame to the display, waiting for vsync when it is on.
using FrameTimes = platform::FrameCost;

// A distribution of milliseconds kept in 0.01 ms bins, so a long session costs no more
// memory than a short one; percentiles are exact to the bin. The bins reach only as far
// as the longest time seen (a few kilobytes for frames of a few milliseconds).
class MillisecondHistogram {
 public:
  static constexpr double kBinMs = 0.01;
  static constexpr double kMaxMs = 200;  // longer frames count in the last bin

  void Add(double ms);
  // The smallest bin value that at least `fraction` of the samples do not exceed; 0
  // when there are none.
  double Percentile(double fraction) const;
  std::int64_t count() const { return count_; }

 private:
  std::vector<std::int32_t> bins_;
  std::int64_t count_ = 0;
};

// Records what each windowed frame cost: one CSV row per frame (frame, events and logic,
// draw, present, in ms), then at the end the p50, p90 and p99 rows of each column, the
// milliseconds from the program's start (ProgramStart) to its first presented frame, and
// the peak resident memory. Without a file (or with one that cannot be written, logged)
// the figures are only kept in memory. Every kPublishFrames frames they are published
// for the developer overlay.
class FrameStats {
 public:
  static constexpr int kPublishFrames = 30;

  explicit FrameStats(const std::optional<std::filesystem::path>& file);
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  void Add(const FrameTimes& times);
  // The percentile of each column over the frames so far.
  FrameTimes Percentile(double fraction) const;

 private:
  std::ofstream out_;
  std::optional<double> startMs_;
  std::int64_t frames_ = 0;
  std::array<MillisecondHistogram, 3> columns_;
};

}  // namespace app
