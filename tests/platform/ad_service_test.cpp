/*
 * Drives the ad service with hand-fed time and compares everything a listener heard, in order,
 * with a list of strings. A show runs from its start event to a finish event that carries the
 * result, followed by a ready event for the same placement. No real ad is needed, since Advance
 * and Skip end the one that plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ad_service.h"

namespace platform {
namespace {

// Writes down what it hears, as "event:detail".
class Recorder : public AdListener {
 public:
  void OnAdsReady(const std::string& placementId) override {
    heard.push_back("ready:" + placementId);
  }
  void OnAdsDidStart(const std::string& placementId) override {
    heard.push_back("start:" + placementId);
  }
  void OnAdsDidError(const std::string&) override { heard.push_back("error"); }
  void OnAdsDidFinish(const std::string& placementId, ShowResult result) override {
    // The number is the enum value: in the tests below 0 follows a failed show, 1 a skip and 2 an
    // ad played to its end.
    heard.push_back("finish:" + placementId + ":" + std::to_string(static_cast<int>(result)));
  }
  // Never cleared, so each expectation lists all events since the fixture was built.
  std::vector<std::string> heard;
};

class AdServiceTest : public testing::Test {
 protected:
  AdServiceTest() { ads.AddListener(&listener); }
  AdService ads;
  Recorder listener;
};

TEST_F(AdServiceTest, ShowingBeforeInitialisationFailsAtOnce) {
  ads.Show("rewardedVideo");
  // Both events arrive inside Show, without any Advance.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"error", "finish:rewardedVideo:0"}));
  EXPECT_FALSE(ads.IsShowing());
  ads.Initialize("", true);
  EXPECT_FALSE(ads.IsInitialized()) << "an empty game identifier leaves ads off";
}

TEST_F(AdServiceTest, ATestAdFinishesWhenItsTimeIsUpAndTheNextIsReady) {
  ads.Initialize("1234567", true);
  ads.testAdSeconds = 3;
  ads.Show("rewardedVideo");
  EXPECT_TRUE(ads.IsShowing());
  // The refusal is silent: the list checked below still holds just the first start.
  ads.Show("other");  // refused while one plays
  ads.Advance(2.5);
  // 3 - 2.5 leaves 0.5, and the ad ends only when the rest is used up.
  EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 0.5);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"start:rewardedVideo"}));
  ads.Advance(0.5);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"start:rewardedVideo", "finish:rewardedVideo:2",
                                      "ready:rewardedVideo"}));
}

TEST_F(AdServiceTest, SkippingEndsTheAdAsSkippedAndOnlyRegisteredListenersHear) {
  Recorder removed;
  ads.AddListener(&removed);
  // A second registration that counted would double every event in the list below.
  ads.AddListener(&listener);  // once only
  ads.RemoveListener(&removed);
  ads.Initialize("1234567", false);
  ads.Show("rewardedVideo");
  ads.Skip();
  ads.Skip();  // nothing is playing any more
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"start:rewardedVideo", "finish:rewardedVideo:1",
                                      "ready:rewardedVideo"}));
  EXPECT_TRUE(removed.heard.empty());
}

}  // namespace
}  // namespace platform
