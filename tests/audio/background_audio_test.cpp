#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/background_audio.h"
#include "content/scenes.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/audio/sound_events.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/ui_handler.h"

namespace audio {
namespace {

using platform::SoundEvent;
using platform::SoundEvents;

constexpr double kTrackSeconds = 10;

std::vector<platform::ClipRef> Tracks(const std::string& prefix) {
  return {std::make_shared<platform::AudioClip>(prefix + " 1", kTrackSeconds),
          std::make_shared<platform::AudioClip>(prefix + " 2", kTrackSeconds)};
}

// The real game scene with short tracks of its own, started with "BGM" as stored.
class BackgroundAudioTest : public testing::Test {
 protected:
  void TearDown() override {
    platform::Preferences::Use(nullptr);
    SoundEvents::Clear();
  }

  void StartScene(std::optional<int> storedBgm) {
    platform::Preferences::Use(nullptr);
    if (storedBgm) platform::Preferences::SetInt(ui::UIHandler::BGM, *storedBgm);
    content::RegisterScenes(runtime);
    ASSERT_TRUE(runtime.LoadScene(content::kGameScene));
    // The first frame places the playfield, the music's object; the second starts it.
    runtime.Frame(1.0 / 60);
    music = game::Locator::GetBackgroundAudio();
    ASSERT_NE(music, nullptr);
    music->townTracks = Tracks("town");
    music->backgroundTracks = Tracks("fight");
    music->bossTracks = Tracks("boss");
    SoundEvents::Clear();
    platform::Log::BeginCapture();
    runtime.Frame(1.0 / 60);
    log = platform::Log::EndCapture();
  }

  // The tracks started since the last call, by clip name.
  static std::vector<std::string> Started() {
    std::vector<std::string> names;
    for (const SoundEvent& event : SoundEvents::Take()) {
      if (event.kind == SoundEvent::Kind::Play) names.push_back(event.clip->name());
    }
    return names;
  }
  static bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
  }
  bool Logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  platform::Runtime runtime;
  BackgroundAudio* music = nullptr;
  std::vector<std::string> log;
};

TEST_F(BackgroundAudioTest, TheStoredSettingDecidesWhetherMusicStartsWithTheScene) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{1, true}, Case{2, true}, Case{0, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "nothing stored");
    StartScene(c.stored);
    EXPECT_TRUE(Logged(std::string(BackgroundAudio::kCheckLine) + (c.on ? "True" : "False")));
    EXPECT_EQ(Logged("Start playing background music"), c.on);
    const std::vector<std::string> started = Started();
    ASSERT_EQ(started.size(), c.on ? 1u : 0u);
    if (c.on) {
      EXPECT_TRUE(StartsWith(started[0], "town"));
    }
    EXPECT_EQ(game::Locator::GetUIHandler()->bgmOn, c.on);
    EXPECT_FALSE(music->IsInvoking("PlayRandomBackgroundMusic") && !c.on);
  }
}

TEST_F(BackgroundAudioTest, TracksFollowEachOtherByLengthAndChainsCountAsTheToggleWent) {
  struct Case {
    const char* what;
    double offSeconds;
    std::size_t chains;
  };
  // Off past the end of the track: its pending call dies out, so one chain is left. Off
  // and on again within the track: the old call finds the music on and lives on too.
  for (const Case& c :
       {Case{"off past the end", kTrackSeconds + 2, 1}, Case{"off and on quickly", 1, 2}}) {
    SCOPED_TRACE(c.what);
    StartScene(std::nullopt);
    runtime.Advance(3);
    music->Toggle();
    EXPECT_EQ(platform::Preferences::GetInt(ui::UIHandler::BGM, 1), 0);
    runtime.Advance(c.offSeconds);
    music->Toggle();
    EXPECT_EQ(platform::Preferences::GetInt(ui::UIHandler::BGM, 0), 1);
    Started();
    // Three more track lengths: one start per length and chain.
    runtime.Advance(3 * kTrackSeconds + 0.5);
    EXPECT_EQ(Started().size(), 3 * c.chains);
  }
}

TEST_F(BackgroundAudioTest, TheToggleKeepsItsLabelInStep) {
  StartScene(std::nullopt);
  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  platform::Label label;
  hud.toggleBgmText = &label;
  hud.ToggleBGM();
  EXPECT_EQ(label.text, "TURN ON MUSIC");
  EXPECT_FALSE(hud.bgmOn);
  hud.ToggleBGM();
  EXPECT_EQ(label.text, "MUTE MUSIC");
  EXPECT_TRUE(hud.bgmOn);
}

TEST_F(BackgroundAudioTest, EachStateSwitchesToItsOwnMusicAtOnce) {
  StartScene(std::nullopt);
  runtime.Advance(2);
  Started();
  game::Game& game = *game::Locator::GetGame();
  game.NewGame();
  const std::vector<std::string> fight = Started();
  ASSERT_EQ(fight.size(), 1u) << "the town track goes on under the fight";
  EXPECT_TRUE(StartsWith(fight[0], "fight"));

  // The next wave is a boss wave.
  game.level = 9;
  runtime.Advance(3.5);
  ASSERT_EQ(game.STATE, game::Game::BOSS);
  const std::vector<std::string> boss = Started();
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_TRUE(StartsWith(boss[0], "boss"));
  // The replaced chain was cancelled: one track per length from here.
  runtime.Advance(kTrackSeconds + 0.5);
  EXPECT_EQ(Started().size(), 1u);
}

TEST_F(BackgroundAudioTest, WithoutTracksForAStateTheMusicIsSilentUntilTheNextState) {
  StartScene(std::nullopt);
  music->backgroundTracks.clear();
  Started();
  game::Locator::GetGame()->GoToFight();
  EXPECT_TRUE(Started().empty());
  EXPECT_FALSE(music->IsInvoking("PlayRandomBackgroundMusic"));
  EXPECT_FALSE(music->audioSource->isPlaying());
  game::Locator::GetGame()->STATE = game::Game::BOSS;
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(Started().size(), 1u);
}

}  // namespace
}  // namespace audio
