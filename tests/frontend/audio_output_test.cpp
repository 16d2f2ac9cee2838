#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "frontend/audio_output.h"
#include "game/fight_scene.h"
#include "platform/audio/sound_events.h"

namespace frontend {
namespace {

using namespace std::chrono_literals;

// The real fight on SDL's dummy audio device: what the mixer's post-mix hook hears.
class AudioOutputTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    std::string failure;
    audio = AudioOutput::Open({}, failure);
    ASSERT_NE(audio, nullptr) << failure;
    audio->SetListener([this](const std::int16_t* samples, std::size_t frames) {
      int peak = 0;
      for (std::size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
      loudest = std::max(loudest.load(), peak);
      ++buffers;
    });
    // The effects render first; the music may still be rendering while the fight runs.
    for (int i = 0; i < 2000 && !EffectsReady(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(EffectsReady());
  }
  void TearDown() override {
    audio.reset();
    platform::SoundEvents::Clear();
    FightScene::TearDown();
  }

  static bool EffectsReady() {
    for (const platform::ClipRef& clip : platform::AudioClips::All()) {
      if (clip->cacheKey().empty() && !clip->HasSamples()) return false;
    }
    return true;
  }

  // Plays on in real time, a frame at a time, until `heard` holds or `seconds` passed.
  template <class Heard>
  bool PlayUntil(double seconds, Heard heard) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Advance(1.0 / 60);
      audio->Update();
      if (heard()) return true;
      std::this_thread::sleep_for(4ms);
    }
    return heard();
  }

  std::unique_ptr<AudioOutput> audio;
  std::atomic<int> loudest{0};
  std::atomic<int> buffers{0};
};

TEST_F(AudioOutputTest, AFightIsHeardAndTheTogglesSilenceIt) {
  ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
  EXPECT_TRUE(PlayUntil(20, [this] { return loudest > 1000; })) << "the fight was not heard";
  EXPECT_LT(loudest.load(), 32767);

  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  hud.ToggleSFX();
  if (hud.bgmOn) hud.ToggleBGM();
  audio->Update();
  // What was already in the device's buffers plays out, then nothing.
  PlayUntil(0.6, [] { return false; });
  loudest = 0;
  const int before = buffers;
  PlayUntil(1.5, [] { return false; });
  EXPECT_GT(buffers - before, 10) << "the device did not run";
  EXPECT_EQ(loudest.load(), 0);
}

}  // namespace
}  // namespace frontend
