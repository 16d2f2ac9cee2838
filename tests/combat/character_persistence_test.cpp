/*
 * Checks that a hero's level, experience, gold and lives survive a trip through the preference
 * store. The store is static, so the fixture selects it anew around each test. Keys are the slot
 * name, an underscore and the value's name.
 */
#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "platform/preferences.h"

namespace combat {
namespace {

using platform::Preferences;

class CharacterPersistence : public CombatScene {
 protected:
  CharacterPersistence() { Preferences::Use(nullptr); }
  ~CharacterPersistence() override { Preferences::Use(nullptr); }
};

TEST_F(CharacterPersistence, AFreshStoreReadsBackTheStartingNumbers) {
  // None of these equals a starting number, so loading must overwrite all four.
  hero->level = 7;
  hero->xp = 12;
  hero->gold = 99;
  hero->lives = 0;
  hero->Load(false);
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(hero->xp, 0);
  EXPECT_EQ(hero->gold, 0);
  EXPECT_EQ(hero->lives, 3);
}

TEST_F(CharacterPersistence, TheNumbersGoUnderTheSaveSlotKeysAndComeBack) {
  hero->savePosition = 1;
  hero->level = 12;
  hero->xp = 37.25f;
  hero->gold = 250.5f;
  hero->lives = 8;
  EXPECT_EQ(hero->GetSaveSlot(), "SaveSlot_1");
  hero->Save(false);
  EXPECT_EQ(Preferences::GetFloat("SaveSlot_1_gold"), 250.5f);
  EXPECT_EQ(Preferences::GetInt("SaveSlot_1_level"), 12);
  EXPECT_EQ(Preferences::GetFloat("SaveSlot_1_xp"), 37.25f);
  EXPECT_EQ(Preferences::GetInt("SaveSlot_1_lives"), 8);

  // Reset changes the hero in memory and leaves the store alone; otherwise level 12 could not come
  // back.
  hero->Reset();
  hero->Load(false);
  EXPECT_EQ(hero->level, 12);
  EXPECT_EQ(hero->gold, 250.5f);
  EXPECT_EQ(hero->lives, 8);
  hero->savePosition = 2;
  hero->Load(false);
  EXPECT_EQ(hero->level, 1) << "another slot is another hero";
}

TEST_F(CharacterPersistence, GoldChangesAreStoredAtOnce) {
  hero->AddGold(120);
  EXPECT_EQ(Preferences::GetFloat("SaveSlot_1_gold"), 120);
  // No Save call is needed: 120 - 20.5 is already stored as 99.5.
  hero->RemoveGold(20.5);
  EXPECT_EQ(Preferences::GetFloat("SaveSlot_1_gold"), 99.5f);
}

}  // namespace
}  // namespace combat
