/*
 * Checks which one-shot sounds a character plays and what it logs when it can't. The fixture
 * builds one object with an AudioSource and a CharacterAudio, runs a frame to start them, then
 * empties the sound record; tests call the Play methods and read back clip names through Played.
 * Preferences and sound events are reached through static calls and outlive a test, so the fixture
 * resets both before and after each one.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/character_audio.h"
#include "platform/audio/sound_events.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/runtime.h"
#include "ui/ui_handler.h"

namespace audio {
namespace {

using platform::SoundEvent;
using platform::SoundEvents;

platform::ClipRef Clip(const char* name) {
  return std::make_shared<platform::AudioClip>(name, 0.5);
}

// One character with a sound player and a few sounds, started and with an empty record.
class CharacterAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::Use(nullptr);
    platform::GameObject& object = runtime.scene().CreateObject("Knight");
    object.AddComponent<platform::AudioSource>();
    sounds = &object.AddComponent<CharacterAudio>();
    sounds->attack = Clip("swing");
    sounds->levelUp = Clip("level");
    sounds->death = Clip("death");
    // Positions 0 to 3. Heal appears twice to show that a name may match several entries, and Rage
    // has no clip.
    sounds->spells = {{Clip("blast"), "Blast"},
                      {Clip("heal-a"), "Heal"},
                      {Clip("heal-b"), "Heal"},
                      {nullptr, "Rage"}};
    runtime.Frame(1.0 / 60);
    SoundEvents::Clear();
  }
  void TearDown() override {
    platform::Preferences::Use(nullptr);
    SoundEvents::Clear();
  }

  // The clips of the one-shots played since the last call.
  static std::vector<std::string> Played() {
    std::vector<std::string> names;
    // Take hands over the recorded events and leaves the record empty, so each check sees only its
    // own sounds. Any event other than a one-shot at volume 0.7 fails the test that caused it.
    for (const SoundEvent& event : SoundEvents::Take()) {
      EXPECT_EQ(event.kind, SoundEvent::Kind::OneShot);
      EXPECT_FLOAT_EQ(event.volume, 0.7f);
      names.push_back(event.clip->name());
    }
    return names;
  }

  platform::Runtime runtime;
  CharacterAudio* sounds = nullptr;
};

TEST_F(CharacterAudioTest, EffectsPlayOnlyWhileSfxReadsExactlyOne) {
  struct Case {
    std::optional<int> stored;
    bool plays;
  };
  // The empty case has to come first: nothing clears SFX between rounds, so a later one would read
  // the value stored before it.
  for (const Case& c :
       {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    if (c.stored) platform::Preferences::SetInt(ui::UIHandler::SFX, *c.stored);
    sounds->PlayAttackAudio();
    sounds->PlayLevelUpAudio();
    sounds->PlayDeathAudio();
    sounds->PlayAudioWithName("Blast");
    sounds->PlaySpellPosition(0);
    const std::vector<std::string> all = {"swing", "level", "death", "blast", "blast"};
    EXPECT_EQ(Played(), c.plays ? all : std::vector<std::string>{})
        << "SFX stored as " << (c.stored ? std::to_string(*c.stored) : "nothing");
  }
}

TEST_F(CharacterAudioTest, NamedSoundsPlayEveryEntryOfTheNameAndLogEntriesWithoutAClip) {
  struct Case {
    const char* name;
    std::vector<std::string> played;
    std::vector<std::string> logged;
  };
  // An unknown name is silent and unlogged; a known name whose clip is missing is logged.
  const Case cases[] = {
      {"Fireball", {}, {}},
      {"fireball", {}, {}},
      {"Heal", {"heal-a", "heal-b"}, {}},
      {"Rage", {}, {"No audio for this spell: Rage"}},
  };
  for (const Case& c : cases) {
    platform::Log::BeginCapture();
    sounds->PlayAudioWithName(c.name);
    EXPECT_EQ(platform::Log::EndCapture(), c.logged) << c.name;
    EXPECT_EQ(Played(), c.played) << c.name;
  }
}

TEST_F(CharacterAudioTest, APositionOutsideTheListIsLoggedAndSilent) {
  for (int position : {-1, 4, 100}) {
    platform::Log::BeginCapture();
    sounds->PlaySpellPosition(position);
    EXPECT_EQ(platform::Log::EndCapture(), std::vector<std::string>{"Could not find audio."})
        << position;
    EXPECT_TRUE(Played().empty()) << position;
  }
  sounds->PlaySpellPosition(2);
  EXPECT_EQ(Played(), std::vector<std::string>{"heal-b"});
  platform::Preferences::SetInt(ui::UIHandler::SFX, 0);
  platform::Log::BeginCapture();
  // With effects off even a valid position logs this message, so the log line alone doesn't prove
  // that the position was wrong.
  sounds->PlaySpellPosition(2);
  EXPECT_TRUE(platform::Log::Contains("Could not find audio."));
  platform::Log::EndCapture();
}

TEST_F(CharacterAudioTest, MissingClipsAndAMissingPlayerPlayNothing) {
  sounds->attack = nullptr;
  sounds->PlayAttackAudio();
  sounds->PlayHitAudio(true);
  EXPECT_TRUE(Played().empty());
  sounds->audioSource.Reset();
  // The death clip is still set, so only the missing player can keep this silent.
  sounds->PlayDeathAudio();
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace audio
