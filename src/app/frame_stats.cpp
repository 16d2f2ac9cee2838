/*
 * Gathers what frames cost in three histograms, one for each part of the work, and writes a CSV
 * row per frame when a file is open. Percentiles come from the histograms, both for the figures
 * published while running and for the closing rows the destructor appends.
 */
#include "app/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace app {

// Rounds to the nearest bin and clamps before the cast, so 16.684 ms lands in bin 1668 and 250 ms
// in the last one, 20000.
void MillisecondHistogram::Add(double ms) {
  const auto bin =
      static_cast<std::size_t>(std::clamp(std::round(ms / kBinMs), 0.0, kMaxMs / kBinMs));
  if (bin >= bins_.size()) bins_.resize(bin + 1);
  ++bins_[bin];
  ++count_;
}

// Walks up the bins until the running count reaches the wanted rank: of 10 samples, 0.9 asks for
// the 9th smallest and 0.99 for the 10th. The minimum rank of 1 makes a fraction of 0 give the
// smallest sample.
double MillisecondHistogram::Percentile(double fraction) const {
  if (count_ == 0) return 0;
  const auto wanted =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(fraction * count_)));
  std::int64_t seen = 0;
  for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
    seen += bins_[bin];
    if (seen >= wanted) return static_cast<double>(bin) * kBinMs;
  }
  return kMaxMs;
}

namespace {

const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

std::chrono::steady_clock::time_point ProgramStart() {
  return kProgramStart;
}

FrameStats::FrameStats(const std::optional<std::filesystem::path>& file) {
  if (!file) return;
  out_.open(*file);
  // A failed open leaves the stream false, which later makes Add and the destructor skip their
  // rows.
  if (!out_) {
    platform::Log::Write("Could not write the frame statistics to " + file->string() + ".");
    return;
  }
  out_ << "frame,events_logic_ms,draw_ms,present_ms\n";
}

FrameStats::~FrameStats() {
  if (!out_) return;
  for (const auto& [name, fraction] : {std::pair{"p50", 0.5}, {"p90", 0.9}, {"p99", 0.99}}) {
    const FrameTimes p = Percentile(fraction);
    out_ << name << ',' << p.logic << ',' << p.draw << ',' << p.present << '\n';
  }
  // Empty when no frame was ever added, and then the row is left out.
  if (startMs_) out_ << "start_ms," << *startMs_ << '\n';
  rusage usage{};
  // Linux gives ru_maxrss in kilobytes, as the row's name says.
  if (getrusage(RUSAGE_SELF, &usage) == 0) out_ << "peak_rss_kb," << usage.ru_maxrss << '\n';
}

void FrameStats::Add(const FrameTimes& times) {
  // RunWindowed adds a frame after presenting it, so the first call marks the first picture shown.
  if (!startMs_) {
    startMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProgramStart())
            .count();
  }
  columns_[0].Add(times.logic);
  columns_[1].Add(times.draw);
  columns_[2].Add(times.present);
  ++frames_;
  if (out_)
    out_ << frames_ << ',' << times.logic << ',' << times.draw << ',' << times.present << '\n';
  if (frames_ % kPublishFrames == 0) {
    platform::PublishFrameFigures({Percentile(0.5), Percentile(0.9), Percentile(0.99)});
  }
}

FrameTimes FrameStats::Percentile(double fraction) const {
  return {columns_[0].Percentile(fraction), columns_[1].Percentile(fraction),
          columns_[2].Percentile(fraction)};
}

}  // namespace app
