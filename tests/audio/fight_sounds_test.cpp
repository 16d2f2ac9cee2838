/*
 * Plays stretches of a real fight and checks which one-shot clips were recorded meanwhile. The
 * tests share one pattern: drain the record with OneShots, act, then drain it again, so that the
 * second count belongs to that action alone. The record is static and outlives each scene, so
 * TearDown empties it for the next test.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/character_audio.h"
#include "combat/bosses/boss_mechanic.h"
#include "game/asset_holder.h"
#include "game/fight_scene.h"
#include "items/ui_item_info.h"
#include "platform/audio/sound_events.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/window.h"
#include "spells/ui_spell_info.h"

namespace audio {
namespace {

using platform::SoundEvent;
using platform::SoundEvents;

// The real game: what a fight sounds like, as the record of the sound players.
class FightSoundsTest : public testing_support::FightScene {
 protected:
  void TearDown() override {
    // The scene goes down first, so that sounds recorded on its way out are cleared as well.
    FightScene::TearDown();
    SoundEvents::Clear();
  }
  // How often each one-shot was played since the last call.
  static std::map<std::string, int> OneShots() {
    std::map<std::string, int> counts;
    // Taking drains the other kinds of events along with the one-shots; they are skipped and gone.
    for (const SoundEvent& event : SoundEvents::Take()) {
      if (event.kind == SoundEvent::Kind::OneShot) ++counts[event.clip->name()];
    }
    return counts;
  }
};

TEST_F(FightSoundsTest, StrikesHitsDeathsLevelUpsAndSpellsAreHeard) {
  ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
  Advance(12);
  std::map<std::string, int> heard = OneShots();
  // The hero's family sword, and the first enemy's own weapon.
  EXPECT_GT(heard["Swing blade"], 0);
  EXPECT_GT(heard["Hit blade"], 0);
  int enemySwings = 0;
  for (const auto& [name, count] : heard) {
    // The hero swings a blade, so only other swing names can prove that an enemy struck.
    if (name.rfind("Swing ", 0) == 0 && name != "Swing blade") enemySwings += count;
  }
  EXPECT_GT(enemySwings, 0);

  // The first enemy may be dead by now; wait up to ten game seconds for a living one, in steps of
  // 0.1.
  for (double waited = 0; waited < 10 && !(Enemy() != nullptr && Enemy()->IsAlive());) {
    Advance(0.1);
    waited += 0.1;
  }
  OneShots();
  // Hands over exactly the missing experience: at 70 of 100 it would be 30, and one level-up is
  // due.
  Hero().AddXp(Hero().xpForLevel - Hero().xp);
  KillEnemy();
  heard = OneShots();
  EXPECT_EQ(heard["Level up"], 1);
  int deaths = 0;
  for (const auto& [name, count] : heard) {
    if (name.rfind("Death ", 0) == 0) deaths += count;
  }
  EXPECT_EQ(deaths, 1);

  Advance(3);
  OneShots();
  auto blast = std::dynamic_pointer_cast<spells::UISpellInfo>(
      platform::SpellSlot::GetSlotsWithId(2).at(0)->record());
  ASSERT_NE(blast, nullptr);
  ASSERT_EQ(blast->Name, "Blast");
  Game().Spell(blast);
  // The extra 0.1 s carries the clock past the end of the cast.
  Advance(blast->CastTime + 0.1);
  EXPECT_EQ(OneShots()["Blast"], 1);
}

TEST_F(FightSoundsTest, ClicksWindowsLootAndCoinsAreHeard) {
  OneShots();
  ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
  EXPECT_EQ(OneShots()["Click"], 1);
  platform::Window* window = game::Locator::GetUIHandler()->spellBookUIWindow.Get();
  ASSERT_NE(window, nullptr);
  window->Show();
  window->Hide();
  std::map<std::string, int> heard = OneShots();
  EXPECT_EQ(heard["Window open"], 1);
  EXPECT_EQ(heard["Window close"], 1);
  // Loot until an item drops: its sound is named by its quality.
  int loot = 0;
  for (int roll = 0; roll < 60 && loot == 0; ++roll) {
    Game().TestButton2();
    for (const auto& [name, count] : OneShots()) {
      for (const char* quality : {"Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
        if (name == std::string("Loot ") + quality) loot += count;
      }
    }
  }
  // The loop ends with the first roll that yields loot, so 1 means that this roll played a single
  // quality sound.
  EXPECT_EQ(loot, 1);
  items::UIItemInfo sold;
  sold.Name = "Trinket";
  sold.SellValue = 5;
  Game().Sell(sold);
  EXPECT_EQ(OneShots()["Coins"], 1);
}

TEST_F(FightSoundsTest, BossMechanicsSoundByTheirNamesWhenTheyAct) {
  const auto* holder = game::Locator::GetAssetHolder();
  ASSERT_NE(holder, nullptr);
  ASSERT_FALSE(holder->bosses.empty());
  for (const platform::Template& boss : holder->bosses) {
    SCOPED_TRACE(boss.name);
    platform::GameObject& object = runtime.scene().Instantiate(boss, {40, 0, 0});
    OneShots();
    ASSERT_NE(object.GetComponent<CharacterAudio>(), nullptr);
    const std::vector<std::string> mechanics = combat::MechanicsOf(object);
    EXPECT_FALSE(mechanics.empty());
    // Each mechanic sounds when it acts.
    Advance(20);
    std::map<std::string, int> heard = OneShots();
    for (const std::string& mechanic : mechanics) EXPECT_GT(heard[mechanic], 0) << mechanic;
    // Removes this boss and lets a moment pass before the next is created; what it still played is
    // drained at the top of the loop.
    runtime.scene().Destroy(object);
    Advance(0.1);
  }
}

TEST_F(FightSoundsTest, WithEffectsSwitchedOffTheFightIsSilent) {
  // Switched off before the button is pressed, because even its click would fill the record.
  game::Locator::GetUIHandler()->ToggleSFX();
  ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
  Advance(12);
  EXPECT_TRUE(OneShots().empty());
}

}  // namespace
}  // namespace audio
