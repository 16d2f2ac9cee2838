/*
 * Plays a short first game in a directory of its own, then starts the program again on what it
 * left, with the preference store either damaged or untouched. A restart is imitated by detaching
 * the preferences and calling StartGame a second time on the same runtime. The item and spell
 * tables, taken before and after as JSON, are compared, and captured log lines show which path the
 * start-up took.
 */
#include "app/data_directory_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/character_data.h"
#include "content/scenes.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "items/loot_table.h"
#include "items/ui_item_database.h"
#include "persistence/saved_records.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "spells/ui_spell_database.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::Preferences;

// The program's start-up on a data directory of the test's own, then the game scene.
class DataDirectorySetupTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir);
    platform::Random::Seed(7);
    content::RegisterScenes(runtime);
  }
  void TearDown() override {
    // The store is detached before its directory is deleted, and the shared data directory goes
    // back to where it was for the next test.
    Preferences::Use(nullptr);
    platform::DataDirectory::Set(previous);
    fs::remove_all(dir);
    // Also ends the capture that the sound-store test leaves open.
    Log::EndCapture();
  }

  void StartGame() {
    Options options;
    options.dataDir = dir;
    // The data directory comes first, as the scene reads stored preferences when it starts.
    SetUpDataDirectory(options);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(runtime.LoadScene(content::kGameScene));
    runtime.Frame(1.0 / 60);
  }
  // A returning player's data: a looted helmet beside the starting items, Blast at rank 5.
  void PlayAFirstGame() {
    StartGame();
    Preferences::SetInt(game::Game::FIRST_TIME, 0);
    game::Locator::GetInventory()->AddItemToLoot(
        items::LootTable::GenerateNewItemOfTypeAndName(3, "KnightHelm"));
    spells::UISpellDatabase::Instance()->spells.back()->Rank = 5;
    game::Locator::GetPlayerCharacterData()->Save(true);
    Preferences::Use(nullptr);  // the program ends
  }
  // The item and spell tables as the save file keeps them.
  static nlohmann::json Tables() {
    nlohmann::json tables = {{"items", nlohmann::json::array()},
                             {"spells", nlohmann::json::array()}};
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
      tables["items"].push_back(persistence::SavedFields(*item));
    }
    for (const auto& spell : spells::UISpellDatabase::Instance()->spells) {
      tables["spells"].push_back(persistence::SavedFields(*spell));
    }
    return tables;
  }
  // The contents of the stores kept aside as damaged.
  std::vector<std::string> KeptStores() const {
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // SQLite's side files can share the copy's prefix; counting them would make one kept store
      // look like several.
      const bool journal =
          name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("preferences.db.damaged-") && !journal) {
        kept.push_back(*platform::ReadFile(entry.path()));
      }
    }
    return kept;
  }

  // Members are initialised in this order, so previous must stay above dir, and dir above store.
  const fs::path previous = platform::DataDirectory::Get();
  const fs::path dir = previous / testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path store = dir / "preferences.db";
  platform::Runtime runtime;
};

TEST_F(DataDirectorySetupTest, ADamagedStoreIsKeptAsideAndTheIntactSaveIsPlayedOn) {
  struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
  };
  // Each function takes the good store's bytes and returns the damaged ones. The last needs a
  // store of at least 4096 bytes, as replace throws when its start lies past the end.
  const std::vector<Damage> damages = {
      {"zero length", [](const std::string&) { return std::string(); }},
      {"truncated", [](const std::string& db) { return db.substr(0, db.size() / 2); }},
      {"random bytes",
       [](const std::string& db) {
         // The fixed seed gives the same bytes in each run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(db.size(), '\0');
         for (char& byte : bytes) byte = static_cast<char>(random());
         return bytes;
       }},
      {"header zeroed", [](std::string db) { return db.replace(0, 100, 100, '\0'); }},
      {"a damaged page", [](std::string db) { return db.replace(4096, 4096, 4096, '\xa5'); }},
  };
  for (const Damage& damage : damages) {
    // A fresh directory per case, so KeptStores later finds this case's copy alone.
    fs::remove_all(dir);
    PlayAFirstGame();
    const nlohmann::json saved = Tables();
    const std::string damaged = damage.apply(*platform::ReadFile(store));
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the next start.
    std::ofstream(store, std::ios::binary | std::ios::trunc) << damaged;

    Log::BeginCapture();
    StartGame();
    EXPECT_TRUE(Log::Contains("is damaged")) << damage.name;
    EXPECT_TRUE(Log::Contains("the save file is intact")) << damage.name;
    Log::EndCapture();
    EXPECT_EQ(Tables(), saved) << damage.name;
    // The copy must hold the damaged bytes unchanged.
    EXPECT_EQ(KeptStores(), std::vector<std::string>{damaged}) << damage.name;
    // The counter is back at 3, in step with the three items in the save file: two starting ones
    // and the helmet.
    EXPECT_EQ(Preferences::GetInt(items::Inventory::ITEM_ID_INC), 3) << damage.name;
    const std::optional<std::string> file = platform::ReadFile(dir / "save_slot.sav");
    ASSERT_TRUE(file) << damage.name;
    EXPECT_EQ(nlohmann::json::parse(*file)["items"].size(), 3u) << damage.name;
  }
}

// The counterpart: with nothing damaged, neither message may appear and no copy may be set aside.
TEST_F(DataDirectorySetupTest, ASoundStoreIsUsedAsItIs) {
  PlayAFirstGame();
  const nlohmann::json saved = Tables();
  Log::BeginCapture();
  StartGame();
  EXPECT_FALSE(Log::Contains("is damaged"));
  EXPECT_FALSE(Log::Contains("the save file is intact"));
  EXPECT_EQ(Tables(), saved);
  EXPECT_TRUE(KeptStores().empty());
}

}  // namespace
}  // namespace app
