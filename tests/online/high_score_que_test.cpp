/*
 * Checks when a new record is sent to the leaderboard and what becomes of it afterwards. The tests
 * move the clock past the first minute, hand records to the queue and compare the request paths
 * that the server has noted. Uploads are spaced by a minute, and a record whose turn has come is
 * not tried again, whether it failed or had no name to go with it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "online/leaderboard_scene.h"

namespace {

// Records reached after wave 12 was sent at 61 s: (seconds after that upload, wave).
struct LaterRecords {
  std::vector<std::pair<double, int>> records;
  int sent;
};

class QueueTimingTest : public LeaderboardScene<testing::TestWithParam<LaterRecords>> {};

TEST_P(QueueTimingTest, ARecordWithinTheMinuteWaitsForItAndOnlyTheHighestIsSent) {
  SetName("Zoe");
  // Starts more than a minute into the game, so the spacing between uploads cannot hold back the
  // first one.
  runtime.Advance(61);
  Record(12);
  ASSERT_TRUE(WaitForUploads(1));
  double at = 0;
  for (const auto& [seconds, wave] : GetParam().records) {
    // The table counts from the upload, so each step is a difference: for 10 and 30 the clock
    // advances by 10 and then by 20.
    runtime.Advance(seconds - at);
    at = seconds;
    Record(wave);
  }
  // Brings the time since wave 12 to 58 s whatever the table holds; the next 4 s make it 62, past
  // the minute.
  runtime.Advance(58 - at);
  EXPECT_EQ(queue->lastLevelUploaded, 12) << "still within the minute of wave 12";
  runtime.Advance(4);
  ASSERT_TRUE(WaitForUploads(2));
  // Leaves room for another minute, so that a record still waiting, such as 13 after 14 was sent,
  // would show as a third upload.
  runtime.Advance(70);
  const std::string expected = "/lb/W/add/Zoe/" + std::to_string(GetParam().sent);
  EXPECT_EQ(Uploads(), (std::vector<std::string>{"/lb/W/add/Zoe/12", expected}));
}

INSTANTIATE_TEST_SUITE_P(Records, QueueTimingTest,
                         testing::Values(LaterRecords{{{10, 13}}, 13},
                                         LaterRecords{{{10, 13}, {30, 14}}, 14}));

using QueueTest = LeaderboardScene<>;

TEST_F(QueueTest, ARecordWithoutANameIsNeverSentButALaterHigherOneIs) {
  runtime.Advance(61);
  Record(5);
  runtime.Advance(61);
  EXPECT_TRUE(Uploads().empty());
  EXPECT_EQ(queue->lastLevelUploaded, 5);

  SetName("Sir Lancelot / the | brave");
  runtime.Advance(2);
  EXPECT_TRUE(Uploads().empty()) << "the record reached without a name counts as handled";
  Record(6);
  ASSERT_TRUE(WaitForUploads(1));
  // The name is one segment of the path, so its slash has to be encoded or it would split the
  // path.
  EXPECT_EQ(Uploads()[0], "/lb/W/add/Sir%20Lancelot%20%2F%20the%20%7C%20brave/6");
}

TEST_F(QueueTest, ASuccessfulUploadIsLoggedAndRefreshesTheBoard) {
  SetName("Zoe");
  runtime.Advance(61);
  platform::Log::BeginCapture();
  Record(3);
  // The board is asked for again once the upload has been answered.
  const auto downloadAfterUpload = [&] {
    const std::vector<std::string> targets = server.Targets();
    const auto upload = std::find(targets.begin(), targets.end(), "/lb/W/add/Zoe/3");
    // The search begins at the upload, since a download made before it would satisfy a search of
    // the whole list.
    return upload != targets.end() &&
           std::find(upload, targets.end(), "/lb/r/pipe/0/10") != targets.end();
  };
  const bool done =
      testing_support::RunFramesUntil(runtime, [&] { return scores->uploadsDone >= 1; }) &&
      testing_support::RunFramesUntil(runtime, downloadAfterUpload);
  // The capture ends before the assertion, which leaves the test on failure and would otherwise
  // leave the log capturing.
  const auto lines = platform::Log::EndCapture();
  ASSERT_TRUE(done);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Upload Successful"), lines.end());
  EXPECT_EQ(scores->lastUploadedScore, 3);
}

TEST_F(QueueTest, AFailedUploadIsLoggedAndNotSentAgain) {
  status = 500;
  SetName("Zoe");
  runtime.Advance(61);
  platform::Log::BeginCapture();
  Record(3);
  const bool done = testing_support::RunFramesUntil(
      runtime, [&] { return platform::Log::Contains("Error uploading HTTP 500"); });
  platform::Log::EndCapture();
  ASSERT_TRUE(done);
  // More than a minute, so a repeated attempt would have had its turn.
  runtime.Advance(70);
  EXPECT_EQ(Uploads().size(), 1u);
}

}  // namespace
