/*
 * Checks the JSON text form of the item and spell tables in both directions. Records are filled
 * with known values, written with ToJson and read back with FromJson, and are compared through
 * SavedFields or by searching the text itself. The cases cover key order and number spelling,
 * exact round trips of floats, defaults for missing keys, and texts that must be refused with a
 * reason. Everything happens in memory; no save file is touched.
 */
#include "persistence/database_representation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "persistence/saved_records.h"

namespace persistence {
namespace {

// Drops the failure text, so an empty optional is the only sign of a refusal here; the last test
// calls FromJson directly to check the reason as well.
std::optional<DatabaseRepresentation> Read(const std::string& text) {
  std::string failure;
  return DatabaseRepresentation::FromJson(text, &failure);
}

// An ordered_json keeps keys in the order they were parsed, so this list shows the order in the
// text. A plain json object would sort them and hide a misplaced key.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

DatabaseRepresentation FullGame() {
  DatabaseRepresentation game;
  for (int id = 1; id <= 24; ++id) game.items.push_back(FullItem(id));
  game.spells.push_back(FullSpell(1, "Potion"));
  game.spells.push_back(FullSpell(2, "Blast"));
  return game;
}

TEST(DatabaseRepresentation, EveryFieldButTheIconReadsBackAsItWasWritten) {
  const DatabaseRepresentation written = FullGame();
  const std::optional<DatabaseRepresentation> read = Read(written.ToJson());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->items.size(), written.items.size());
  ASSERT_EQ(read->spells.size(), written.spells.size());
  for (std::size_t i = 0; i < written.items.size(); ++i) {
    EXPECT_EQ(SavedFields(*read->items[i]), SavedFields(*written.items[i])) << i;
    EXPECT_EQ(read->items[i]->Icon, nullptr) << "the stored icon is never read";
  }
  for (std::size_t i = 0; i < written.spells.size(); ++i) {
    EXPECT_EQ(SavedFields(*read->spells[i]), SavedFields(*written.spells[i])) << i;
    EXPECT_EQ(read->spells[i]->Icon, "");
  }
  // Index 2 is the item with ID 3, which carries both ends of the 32-bit range and a text with
  // quotes, a newline and a backslash that need escaping.
  EXPECT_EQ(read->items[2]->Armor, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would be a
  // negated wider type.
  EXPECT_EQ(read->items[2]->MagicResistance, -2147483647 - 1);
  EXPECT_EQ(read->items[2]->Description, "Forged \"cold\"\n\\ in the north");
}

TEST(DatabaseRepresentation, TheDocumentIsCompactWithKeysInDeclarationOrder) {
  DatabaseRepresentation game;
  game.items.push_back(FullItem(1));
  // 1.6f is really about 1.60000002, yet the text below must say 1.6: a float has to be written
  // with its own short digits, not those of the double it widens to.
  game.items[0]->AttackSpeed = 1.6f;
  game.spells.push_back(FullSpell(1, "Fireball"));
  const std::string text = game.ToJson();
  const auto document = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(document.dump(), text) << "no whitespace between tokens";
  EXPECT_EQ(Keys(document), (std::vector<std::string>{"items", "spells"}));
  EXPECT_EQ(Keys(document["items"][0]),
            (std::vector<std::string>{
                "ID",          "Name",         "Icon",       "Description",     "Quality",
                "EquipType",   "ItemType",     "Type",       "Subtype",         "Damage",
                "AttackSpeed", "Block",        "Armor",      "MagicResistance", "Stamina",
                "Strength",    "Intelligence", "Agility",    "CritChance",      "CritDamage",
                "LifeSteal",   "Thorns",       "Durability", "RequiredLevel",   "Position",
                "SellValue",   "EquipSprite"}));
  EXPECT_EQ(
      Keys(document["spells"][0]),
      (std::vector<std::string>{"ID", "SlotPosition", "Name", "Icon", "IconPath", "Description",
                                "Value", "Cooldown", "CastTime", "PowerCost", "Duration", "Rank",
                                "StatMulti", "Flags", "SpellType", "ScaleStat"}));
  // Both enums are stored as bare numbers, so renumbering their values would change what existing
  // saves mean.
  EXPECT_NE(text.find(R"("Quality":4,"EquipType":3,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Damage":-2,"AttackSpeed":1.6,"Block":50,)"), std::string::npos);
}

TEST(DatabaseRepresentation, EmptyTablesAndASevenChargePotion) {
  EXPECT_EQ(DatabaseRepresentation().ToJson(), R"({"items":[],"spells":[]})");
  DatabaseRepresentation game;
  game.spells.push_back(FullSpell(1, "Potion"));
  // The search includes the key that follows, so 70 or 7.5 would not match.
  game.spells[0]->Value = 7;
  EXPECT_NE(game.ToJson().find(R"("Value":7,"Cooldown")"), std::string::npos) << game.ToJson();
}

TEST(DatabaseRepresentation, RealsReadBackToTheSameSinglePrecisionValue) {
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937 bits(12345);
  DatabaseRepresentation game;
  // Edges of single precision: the largest finite value, the smallest normal and subnormal ones,
  // and 16777217, which needs 25 bits and is already rounded to 16777216 by the compiler.
  std::vector<float> values = {0.1f,     1.6f,        1e-7f,        3.4028235e38f, 1.17549435e-38f,
                               1.4e-45f, 16777217.0f, 123456792.0f, -0.0f,         250.5f};
  while (values.size() < 4000) {
    // Random bit patterns spread over all exponents, where a uniform range would give hardly any
    // tiny values. About one in 256 is an infinity or a NaN; those are dropped because JSON has no
    // number for them.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const float value : values) {
    auto item = std::make_shared<items::UIItemInfo>();
    item->SellValue = value;
    game.items.push_back(item);
  }
  const std::optional<DatabaseRepresentation> read = Read(game.ToJson());
  ASSERT_TRUE(read);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Compares exactly; EXPECT_FLOAT_EQ would let a value that is off by a few last bits pass.
    EXPECT_EQ(read->items[i]->SellValue, values[i]) << values[i];
  }
}

TEST(DatabaseRepresentation, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // The unknown key holds a nested array and object, which must be skipped whole for the following
  // keys to be read. A null Position counts as a missing one and keeps the default.
  const auto read = Read(R"({"items":[{"ID":3,"Bogus":[1,{"x":2}],"Icon":"Weapon/Axe",
                          "Position":null}],"later":{"version":2}})");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->spells.empty());
  ASSERT_EQ(read->items.size(), 1u);
  // The expected record is a default one with just the ID set, so a stray change to another saved
  // field fails too.
  EXPECT_EQ(SavedFields(*read->items[0]), SavedFields([] {
              items::UIItemInfo expected;
              expected.ID = 3;
              return expected;
            }()));
  const auto spell = Read(R"({"spells":[{"Name":"Heal"}]})");
  ASSERT_TRUE(spell);
  // These defaults are not zero, so a record that was merely zeroed would be caught.
  EXPECT_EQ(spell->spells[0]->SlotPosition, -1);
  EXPECT_EQ(spell->spells[0]->StatMulti, 1.0f);
  EXPECT_EQ(spell->spells[0]->ScaleStat, 4);
  EXPECT_TRUE(Read("{}"));
}

TEST(DatabaseRepresentation, TextThatIsNotASaveGivesNothing) {
  // A parser that recursed once per bracket could exhaust the stack on this depth; the text has to
  // be refused without a crash.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Runs from broken syntax through wrong container types to wrong field values. 4294967296 is
  // 2^32 and would become 0 if cut to 32 bits, -2147483649 is one below the least int, and 1e39
  // exceeds the largest float. The byte 0xff cannot occur in UTF-8. The explicit length 3 keeps
  // the zero byte in the string, which would otherwise end at "{" and repeat the second case.
  const std::vector<std::string> texts = {"",
                                          "{",
                                          R"({"items":[{"ID":1},)",
                                          "not json",
                                          "[]",
                                          "null",
                                          "17",
                                          R"({"items":5})",
                                          R"({"items":[1]})",
                                          R"({"items":[{"ID":"1"}]})",
                                          R"({"items":[{"ID":1.5}]})",
                                          R"({"items":[{"ID":4294967296}]})",
                                          R"({"items":[{"ID":-2147483649}]})",
                                          R"({"items":[{"Quality":1.5}]})",
                                          R"({"items":[{"EquipType":4294967296}]})",
                                          R"({"items":[{"Name":5}]})",
                                          R"({"items":[{"SellValue":"9"}]})",
                                          R"({"spells":[{"Value":1e39}]})",
                                          R"({"spells":{"ID":1}})",
                                          "{\"items\":[{\"Name\":\"\xff\"}]}",
                                          std::string("{\0}", 3),
                                          deep};
  for (const std::string& text : texts) {
    // Declared inside the loop so that a reason left by an earlier text cannot satisfy the check
    // below.
    std::string failure;
    EXPECT_FALSE(DatabaseRepresentation::FromJson(text, &failure)) << text.substr(0, 60);
    EXPECT_FALSE(failure.empty());
  }
}

}  // namespace
}  // namespace persistence
