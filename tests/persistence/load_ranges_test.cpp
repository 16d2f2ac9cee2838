/*
 * Loads saves and stored preferences holding values that play cannot produce and checks that they
 * are brought into range. The fixture takes the scene's starting tables as JSON; a case edits one
 * value, writes the slot file, loads the hero and compares the live tables or a number with what
 * is expected. A captured log shows whether the load reported a correction. The last test spoils
 * several values at once and plays the fight until someone dies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fight_scene.h"
#include "items/inventory.h"
#include "items/ui_item_database.h"
#include "persistence/database_storage.h"
#include "persistence/saved_records.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace persistence {
namespace {

using nlohmann::json;
using platform::Log;
using platform::Preferences;

// The real scene with the starting save of a new game; each case changes one field of
// it, loads it as a returning player and reads the field back.
class LoadRangesTest : public testing_support::FightScene {
 protected:
  // The scene has to be set up first: it fills the tables that are copied here as the base of each
  // case.
  void SetUp() override {
    FightScene::SetUp();
    save = Tables();
  }
  void TearDown() override {
    FightScene::TearDown();
    std::filesystem::remove(platform::DataDirectory::File("save_slot.sav"));
    Log::EndCapture();
  }
  // Reads the live tables rather than the file, so the same function gives the starting save and
  // what a load made of it.
  static json Tables() {
    json tables = {{"items", json::array()}, {"spells", json::array()}};
    for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
      tables["items"].push_back(SavedFields(*item));
    }
    for (const auto& spell : spells::UISpellDatabase::Instance()->spells) {
      tables["spells"].push_back(SavedFields(*spell));
    }
    return tables;
  }
  void Load(const json& tables) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below opens the file.
    std::ofstream(platform::DataDirectory::File("save_slot.sav"), std::ios::trunc) << tables.dump();
    Hero().Load(true);
  }

  json save;
};

TEST_F(LoadRangesTest, SavedFieldsOutsideWhatPlayReachesLoadAsTheNearestSoundValue) {
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* field;  // a JSON pointer into the save; item 0 is the sword, spell 0 the potion
    json stored;
    json loaded;
  };
  // Most fields go to the nearer end of their range, as Block 400 becomes 50. A slot position off
  // the bar becomes -1 instead, so 9 is not moved to a slot the player never chose. AttackSpeed
  // may be negative: -0.4 stays, while 1e-9 is lifted to 0.01.
  const std::vector<Case> cases = {
      {"/items/0/Quality", 9, 5},
      {"/items/0/Quality", -1, 0},
      {"/items/0/EquipType", 12, 8},
      {"/items/0/Damage", -5, 0},
      {"/items/1/Armor", kLeast, 0},
      {"/items/1/Stamina", -1, 0},
      {"/items/0/Block", 400, 50},
      {"/items/0/AttackSpeed", 1e-9, 0.01},
      {"/items/0/AttackSpeed", 1e9, 3},
      {"/items/0/Position", -7, -1},
      {"/items/0/SellValue", -10.0, 0.0},
      {"/spells/1/Rank", kLeast, 1},
      {"/spells/1/Rank", 0, 1},
      {"/spells/1/SlotPosition", 9, -1},
      {"/spells/1/SlotPosition", 0, -1},
      {"/spells/0/Value", 99.0, 10.0},
      // What play can reach loads as it is.
      {"/items/0/AttackSpeed", -0.4, -0.4},
      {"/items/0/Position", 25, 25},
      {"/items/0/Block", 50, 50},
      {"/spells/1/Rank", 40, 40},
      {"/spells/1/SlotPosition", 6, 6},
  };
  for (const Case& c : cases) {
    // Each case edits a fresh copy, so no earlier edit carries over.
    json tables = save;
    tables[json::json_pointer(c.field)] = c.stored;
    Log::BeginCapture();
    Load(tables);
    // Starts from the edited tables and replaces one field, so the comparison also fails if the
    // load changes something beside it.
    json expected = tables;
    expected[json::json_pointer(c.field)] = c.loaded;
    EXPECT_EQ(Tables(), expected) << c.field << " " << c.stored;
    // Works both ways: a corrected value must be reported, and one that was kept must not be.
    EXPECT_EQ(Log::Contains("which play cannot reach"), c.stored != c.loaded)
        << c.field << " " << c.stored;
    Log::EndCapture();
  }
}

TEST_F(LoadRangesTest, StoredNumbersOutsideWhatPlayReachesLoadAsTheNearestSoundValue) {
  struct Case {
    const char* key;
    // A float holds integer and real settings alike; the small whole numbers used here convert
    // exactly.
    float stored;
    float loaded;
    std::function<float()> read;
  };
  // highest_level is read with a default of -1, so a key that had vanished would not pass for the
  // expected 0.
  const std::vector<Case> cases = {
      {"SaveSlot_1_level", -3, 1, [this] { return static_cast<float>(Hero().level); }},
      {"SaveSlot_1_xp", -5, 0, [this] { return Hero().xp; }},
      {"SaveSlot_1_gold", -100, 0, [this] { return Hero().gold; }},
      {"SaveSlot_1_lives", 99, 10, [this] { return static_cast<float>(Hero().lives); }},
      {"SaveSlot_1_lives", -2, 0, [this] { return static_cast<float>(Hero().lives); }},
      {"highest_level", -30, 0,
       [] { return static_cast<float>(Preferences::GetInt("highest_level", -1)); }},
      {"ITEM_ID_INC", 0, 2,
       [] { return static_cast<float>(Preferences::GetInt(items::Inventory::ITEM_ID_INC)); }},
      {"SaveSlot_1_gold", 5.5f, 5.5f, [this] { return Hero().gold; }},
      {"SaveSlot_1_lives", 10, 10, [this] { return static_cast<float>(Hero().lives); }},
  };
  for (const Case& c : cases) {
    const std::string key = c.key;
    // Experience and gold are stored as floats and the other keys as ints, so the setter is picked
    // by the key's ending.
    if (key.ends_with("_xp") || key.ends_with("_gold")) {
      Preferences::SetFloat(key, c.stored);
    } else {
      Preferences::SetInt(key, static_cast<int>(c.stored));
    }
    Log::BeginCapture();
    // The tables are the untouched starting ones, leaving the number just stored as the value
    // under test.
    Load(save);
    EXPECT_EQ(c.read(), c.loaded) << c.key << " " << c.stored;
    EXPECT_EQ(Log::Contains("which play cannot reach"), c.stored != c.loaded) << c.key;
    Log::EndCapture();
    // Puts the numbers back so that the next case starts with only its own key out of range.
    Preferences::SetInt("SaveSlot_1_level", 1);
    Preferences::SetFloat("SaveSlot_1_xp", 0);
    Preferences::SetFloat("SaveSlot_1_gold", 0);
    Preferences::SetInt("SaveSlot_1_lives", 3);
    Preferences::SetInt("highest_level", 0);
  }
}

// The fight a save's values once stalled for good: spells of rank INT_MIN, a sword of
// negative damage and clothes of negative armour. Loaded, with every spell on the bar
// cast whenever it can be, the first wave's enemy or the hero dies in bounded game time.
TEST_F(LoadRangesTest, ASaveOfValuesNoPlayMakesStillLetsAFightEnd) {
  json tables = save;
  for (json& spell : tables["spells"]) spell["Rank"] = std::numeric_limits<std::int32_t>::min();
  // By the table of cases above, the ranks load as 1 and the damage and armour as 0.
  tables["items"][0]["Damage"] = -100000;
  tables["items"][1]["Armor"] = -100000;
  Load(tables);
  Game().Continue();
  spells::SpellLogic* logic = game::Locator::GetSpellLogic();
  bool fought = false;  // an enemy that has not started yet has no hit points
  bool ended = false;
  // Time advances by the frame step, not by a clock: at most about 6000 frames are run, so a
  // stalled fight fails the test instead of hanging it.
  for (double time = 0; time < 300 && !ended; time += 0.05) {
    runtime.Frame(0.05);
    // Bar positions count from 1; a saved position of 0 loads as -1, as the cases above show.
    for (int position = 1; position <= spells::SpellLogic::TOTAL_SPELLS; ++position) {
      for (platform::SpellSlot* slot : platform::SpellSlot::GetSlotsWithId(position)) {
        const platform::SlotCooldown* cooldown = slot->Cooldown();
        // An empty slot has no record, and a slot without a cooldown widget counts as ready; the
        // null test must come before IsOnCooldown.
        if (slot->record() != nullptr && (cooldown == nullptr || !cooldown->IsOnCooldown())) {
          logic->OnSpellClick(*slot);
        }
      }
    }
    // Stays true once a living enemy has been seen. Only from then on does a missing or dead enemy
    // end the fight; before that, the first frame without an enemy would end the loop at once. The
    // hero's death ends it in either case.
    fought = fought || (Enemy() != nullptr && Enemy()->IsAlive());
    ended = !Hero().IsAlive() || (fought && (Enemy() == nullptr || !Enemy()->IsAlive()));
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace persistence
