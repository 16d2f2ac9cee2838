/*
 * Checks how per-frame timings turn into percentiles, a CSV file and the text for an on-screen
 * overlay. One test feeds single durations to the histogram; the others feed three-part frames to
 * FrameStats, with and without a file. The file is read only after the stats object has been
 * destroyed, because its summary rows come at the end.
 */
#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/scratch_folder_test.h"

namespace app {
namespace {

TEST(MillisecondHistogram, PercentilesAreTheSampleAtThatRank) {
  MillisecondHistogram histogram;
  EXPECT_EQ(histogram.Percentile(0.5), 0);
  // 1 … 100 ms: the p-th percentile is p ms.
  for (int ms = 100; ms >= 1; --ms) histogram.Add(ms);
  // Samples went in from largest to smallest, so these ranks hold only if arrival order is
  // ignored. The tolerance is one bin, the histogram's resolution.
  const std::pair<double, double> cases[] = {{0.5, 50}, {0.9, 90}, {0.99, 99}, {1, 100}};
  for (const auto& [fraction, ms] : cases) {
    EXPECT_NEAR(histogram.Percentile(fraction), ms, MillisecondHistogram::kBinMs) << fraction;
  }
  // A stall beyond the range counts in the top bin rather than being lost.
  histogram.Add(1e6);
  EXPECT_EQ(histogram.count(), 101);
  EXPECT_NEAR(histogram.Percentile(1), MillisecondHistogram::kMaxMs, 1e-9);
}

class FrameStatsTest : public platform::ScratchFolderTest {};

TEST_F(FrameStatsTest, WritesARowPerFrameAndTheSummaryAtTheEnd) {
  const std::filesystem::path file = folder / "frames.csv";
  {
    FrameStats stats(file);
    for (int i = 1; i <= 10; ++i) stats.Add({i * 1.0, i * 2.0, i * 0.5});
    // Draw times are 2, 4 … 20 ms, so the 0.9 rank of ten frames is the ninth, 18 ms.
    EXPECT_NEAR(stats.Percentile(0.9).draw, 18, 0.01);
  }
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "frame,events_logic_ms,draw_ms,present_ms");
  int frames = 0;
  std::map<std::string, std::string> summary;
  while (std::getline(in, line)) {
    const std::string first = line.substr(0, line.find(','));
    if (std::isdigit(static_cast<unsigned char>(first[0]))) {
      ++frames;
    } else {
      summary[first] = line.substr(first.size() + 1);
    }
  }
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(summary["p50"], "5,10,2.5");
  // 0.99 of ten frames is rank 9.9, which rounds up to the tenth frame.
  EXPECT_EQ(summary["p99"], "10,20,5");
  EXPECT_TRUE(summary.count("start_ms"));
  EXPECT_GT(std::stol(summary["peak_rss_kb"]), 0);
}

TEST_F(FrameStatsTest, PublishesItsFiguresForTheOverlayWithoutAFile) {
  FrameStats stats(std::nullopt);
  for (int i = 0; i < FrameStats::kPublishFrames; ++i) stats.Add({1, 8, 16});
  // The figures are looked up only after a full kPublishFrames frames have been added.
  const std::optional<platform::FrameFigures> figures = platform::LatestFrameFigures();
  ASSERT_TRUE(figures.has_value());
  EXPECT_NEAR(figures->p99.draw, 8, 0.01);
  const std::string text = platform::DescribeFrameFigures(*figures);
  EXPECT_NE(text.find("draw       8.00   8.00   8.00"), std::string::npos) << text;
}

}  // namespace
}  // namespace app
