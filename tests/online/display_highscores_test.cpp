/*
 * Checks how leaderboard answers are read and how they appear in the ten label rows. The parser is
 * tested alone on a table of texts; the other tests run the components against a local server,
 * change the board it returns and step frames until a download is counted or a request has
 * arrived. Answers come over a real connection, so the tests wait for such conditions and not for
 * a fixed number of frames.
 */
#include <gtest/gtest.h>

#include "online/leaderboard_scene.h"

namespace {

TEST(ParseScoresTest, AnswersAreReadOrRejectedWhole) {
  // An empty optional means the whole answer is rejected, even when an earlier row was sound, as
  // with Ann before a Bob without a score. A name may be empty and a field after the score is
  // ignored, but the score must be a whole number that fits an int.
  const struct {
    const char* answer;
    std::optional<std::vector<std::pair<std::string, int>>> rows;
  } cases[] = {
      {"Ann|30|1700000000\nBob|20\n", {{{"Ann", 30}, {"Bob", 20}}}},
      {"\n\nAnn|30\n\n\nBob|20\n\n", {{{"Ann", 30}, {"Bob", 20}}}},
      {"", {{}}},
      {"|7|\n", {{{"", 7}}}},
      {"Ann|30\nBob\n", std::nullopt},
      {"Ann|30\nBob|twenty\n", std::nullopt},
      {"Ann|30x\n", std::nullopt},
      {"Ann||30\n", std::nullopt},
      {"Ann|99999999999\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = online::ParseScores(c.answer);
    ASSERT_EQ(parsed.has_value(), c.rows.has_value()) << c.answer;
    if (!parsed) continue;
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& row : *parsed) rows.emplace_back(row.username, row.score);
    EXPECT_EQ(rows, *c.rows) << c.answer;
  }
}

using DisplayTest = LeaderboardScene<>;

TEST_F(DisplayTest, RowsReadFetchingUntilTheFirstAnswerThenFillFromIt) {
  HoldAnswers();
  runtime.Frame(1.0 / 60);
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(NameText(0), "1. Fetching...");
  EXPECT_EQ(NameText(9), "10. Fetching...");
  ReleaseAnswers();
  ASSERT_TRUE(testing_support::RunFramesUntil(runtime, [&] { return scores->boardsRead >= 1; }));
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(NameText(row), std::vector<std::string>({"Ann", "Bob", "Cyd"})[row]);
    EXPECT_EQ(ScoreText(row), std::vector<std::string>({"30", "20", "10"})[row]);
  }
  // The board has three rows, so the other seven lose the fetching text and keep their number:
  // index 3 reads "4. ".
  for (int row = 3; row < 10; ++row) EXPECT_EQ(NameText(row), std::to_string(row + 1) + ". ");
  EXPECT_EQ(server.Targets()[0], "/lb/r/pipe/0/10");
}

TEST_F(DisplayTest, ARejectedAnswerLeavesTheLabelsAndTheBoardRefreshesOnGameTime) {
  ASSERT_TRUE(testing_support::RunFramesUntil(runtime, [&] { return scores->boardsRead >= 1; }));
  SetBoard("Ann|31\nBob\n");
  runtime.Advance(30);
  ASSERT_TRUE(
      testing_support::RunFramesUntil(runtime, [&] { return server.Targets().size() >= 2; }));
  runtime.Advance(1);
  EXPECT_EQ(NameText(0), "Ann");
  EXPECT_EQ(ScoreText(0), "30");
  EXPECT_EQ(scores->scoreList.size(), 3u);

  SetBoard("Dee|40\n");
  runtime.clock().SetTimeScale(0);
  // Twice the wait that brought the last refresh, so a timer that ignored the time scale would
  // have sent a third request by now.
  runtime.Advance(60);
  EXPECT_EQ(server.Targets().size(), 2u) << "the refresh waits while the game is paused";
  runtime.clock().SetTimeScale(1);
  ASSERT_TRUE(testing_support::RunFramesUntil(runtime, [&] { return scores->boardsRead >= 2; }));
  EXPECT_EQ(NameText(0), "Dee");
  EXPECT_EQ(NameText(1), "2. ");
  EXPECT_EQ(ScoreText(1), "20") << "an empty row keeps its score text";
}

}  // namespace
