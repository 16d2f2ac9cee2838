/*
 * Plays the real fight scene from an empty install, then loads the same scene again within one
 * process to stand in for a restart. Progress lives in two places, the save file and the
 * preference keys, and the tests check both. A snapshot taken before the reload is compared with
 * one built afterwards from the reloaded hero and tables, so a field lost on either path shows up
 * as a difference. The base fixture supplies the runtime, the hero and the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "game/fight_scene.h"
#include "items/ui_item_database.h"
#include "persistence/saved_records.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/widgets/spell_slot.h"
#include "spells/ui_spell_database.h"

namespace persistence {
namespace {

using platform::Preferences;

// The real scene on a fresh install: no preferences, no save file.
class RestartTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    platform::Log::BeginCapture();
    // Must come before the base SetUp, which starts the scene: a save left by an earlier test
    // would be loaded and this would no longer be a first run.
    std::filesystem::remove(SaveFile());
    FightScene::SetUp();
  }
  void TearDown() override {
    // The scene goes first and the file second, so that nothing the scene writes while it is torn
    // down stays behind for the next test.
    FightScene::TearDown();
    std::filesystem::remove(SaveFile());
    platform::Log::EndCapture();
  }
  static std::filesystem::path SaveFile() { return platform::DataDirectory::File("save_slot.sav"); }

  // Everything that must survive, as the save file and the preference keys hold it.
  static nlohmann::json Survivors(const combat::CharacterData& hero) {
    // The highest wave comes from the preferences and not from the hero, so one comparison covers
    // both stores.
    nlohmann::json state = {{"level", hero.level},
                            {"xp", hero.xp},
                            {"gold", hero.gold},
                            {"lives", hero.lives},
                            {"highest", Preferences::GetInt(game::Game::HIGHEST_LEVEL)}};
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
      // push_back turns the missing key into an array; an empty table leaves the key out, which
      // still compares equal on both sides.
      state["items"].push_back(SavedFields(*item));
    }
    for (const auto& spell : spells::UISpellDatabase::Instance()->spells) {
      state["spells"].push_back(SavedFields(*spell));
    }
    return state;
  }
  void Restart() {
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(runtime.LoadScene(content::kGameScene));
    runtime.Frame(1.0 / 60);
  }
};

TEST_F(RestartTest, AFirstRunResetsTheHeroAndWritesTheStartingSave) {
  EXPECT_EQ(Preferences::GetInt(game::Game::FIRST_TIME, 1), 1) << "until the first fight";
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt(game::Game::HIGHEST_LEVEL, -1), 0);
  EXPECT_EQ(Preferences::GetInt(game::Game::TUTORIAL_SPELL, -1), 0);
  const std::optional<std::string> text = platform::ReadFile(SaveFile());
  ASSERT_TRUE(text);
  const auto save = nlohmann::json::parse(*text);
  std::vector<std::string> names;
  for (const auto& item : save["items"]) names.push_back(item["Name"]);
  for (const auto& spell : save["spells"]) names.push_back(spell["Name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"FamilySword", "PeasantClothing", "Potion", "Blast"}));
}

TEST_F(RestartTest, ARestartBringsBackTheHeroTheTablesAndTheWave) {
  Game().NewGame();
  Advance(3.1);
  for (int wave = 1; wave <= 3; ++wave) {
    // Full health before each kill keeps the damage of one wave from carrying over into the next.
    Hero().hp = Hero().maxHp;
    KillEnemy();
    Advance(2.1);
  }
  Hero().AddGold(250.5f);
  // Set straight in the table, so the rank reaches the file only through the save that Continue
  // makes below.
  spells::UISpellDatabase::Instance()->spells.back()->Rank = 9;
  Game().Continue();  // spends a life and writes everything
  // Taken after Continue, because the life it spends would otherwise make the two snapshots
  // differ.
  const nlohmann::json before = Survivors(Hero());
  ASSERT_EQ(before["highest"], 3);
  ASSERT_EQ(before["spells"].back()["Rank"], 9);

  Restart();
  EXPECT_EQ(Survivors(Hero()), before);
  EXPECT_EQ(Preferences::GetFloat("SaveSlot_1_gold"), Hero().gold);
  Game().Continue();
  EXPECT_EQ(Game().level, 0) << "the highest wave 3 brought down to ten";
}

TEST_F(RestartTest, PlacingASpellOnTheBarWritesTheSaveFile) {
  // With the starting save gone, a file found after Assign can only come from the assignment.
  std::filesystem::remove(SaveFile());
  const auto blast = spells::UISpellDatabase::Instance()->spells.back();
  ASSERT_EQ(blast->Name, "Blast");
  std::vector<platform::SpellSlot*> slots = platform::SpellSlot::GetSlotsWithId(1);
  ASSERT_FALSE(slots.empty());
  slots.front()->Assign(blast);
  const std::optional<std::string> text = platform::ReadFile(SaveFile());
  ASSERT_TRUE(text);
  const auto save = nlohmann::json::parse(*text);
  EXPECT_EQ(save["spells"][0]["Name"], "Potion");
  EXPECT_EQ(save["spells"][0]["SlotPosition"], -1);
  EXPECT_EQ(save["spells"][1]["SlotPosition"], 1);
}

}  // namespace
}  // namespace persistence
