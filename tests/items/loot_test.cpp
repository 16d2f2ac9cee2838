/*
 * Rolls loot through Game().TestButton2 in the full scene and reads the outcome from the item
 * table, the spell list, the potion's Value and the text in LootTable::loot. A drop can open a
 * window that pauses the game, so Roll closes them and resumes; the tutorial test presses the
 * button directly to see those windows. Loops that wait for a drop have a limit and an assertion
 * after them, so they fail instead of hanging.
 */
#include <gtest/gtest.h>

#include "game/graphic_util.h"
#include "item_scene.h"
#include "items/loot_table.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace testing_support {
namespace {

using items::LootTable;

// Loot rolls in the real scene after a first start (spells "Potion" and "Blast").
class LootTest : public ItemScene {
 protected:
  std::size_t Spells() { return spells::UISpellDatabase::Instance()->spells.size(); }
  std::shared_ptr<spells::UISpellInfo> Potion() {
    return game::Locator::GetSpellLogic()->GetSpellByName("Potion");
  }
  // Rolls, with every window the loot opens closed again.
  void Roll() {
    Game().TestButton2();
    Tooltip().HideToolTip();
    game::Locator::GetSpellTooltip()->HideToolTip();
    game::Locator::GetUIHandler()->tutorialSpellUIWindow->Hide();
    Game().ResumeGame();
  }
};

TEST_F(LootTest, AKillThatDropsAnItemNeverDropsASpell) {
  int items = 0;
  int spellDrops = 0;
  platform::Log::BeginCapture();
  for (int i = 0; i < 200; ++i) {
    // With the table emptied, any record found afterwards comes from this roll. Spells pile up
    // instead, so they are compared by count.
    Table().DeleteAll();
    const std::size_t spellsBefore = Spells();
    Roll();
    const bool item = !Table().items.empty();
    const bool spell = Spells() > spellsBefore;
    EXPECT_FALSE(item && spell) << "roll " << i;
    items += item ? 1 : 0;
    spellDrops += spell ? 1 : 0;
  }
  platform::Log::EndCapture();
  EXPECT_GT(items, 40);
  EXPECT_GT(spellDrops, 5);
}

TEST_F(LootTest, PotionChargesComeUpToTen) {
  Potion()->Value = 9;
  for (int i = 0; i < 60 && Potion()->Value < 10; ++i) Roll();
  ASSERT_EQ(Potion()->Value, 10);
  // At ten, potions must also vanish from the loot text, not just stop adding charges.
  for (int i = 0; i < 60; ++i) {
    Roll();
    EXPECT_EQ(LootTable::loot.find("Potion"), std::string::npos);
  }
  EXPECT_EQ(Potion()->Value, 10);
  int potions = 0;
  for (int i = 0; i < 300; ++i) {
    // Starting from 0 keeps clear of the limit and makes Value the gain of this one roll. About 90
    // of 300 means three in ten.
    Potion()->Value = 0;
    Roll();
    EXPECT_EQ(Potion()->Value, LootTable::loot.starts_with("\nPotion") ? 1 : 0);
    potions += static_cast<int>(Potion()->Value);
  }
  EXPECT_NEAR(potions, 90, 25);
}

TEST_F(LootTest, TheFirstSpellPausesForItsTutorialAndLaterOnesShowAfterASecond) {
  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  // A full potion leaves new spells as the spell drops to wait for.
  Potion()->Value = 10;
  std::size_t spellsBefore = Spells();
  for (int i = 0; i < 200 && Spells() == spellsBefore; ++i) {
    Table().DeleteAll();
    Game().TestButton2();
    // Closes the item window alone, so that a pause seen below belongs to the spell's tutorial.
    Tooltip().HideToolTip();
  }
  ASSERT_GT(Spells(), spellsBefore);
  const auto first = spells::UISpellDatabase::Instance()->spells.back();
  EXPECT_TRUE(Game().paused);
  EXPECT_TRUE(hud.tutorialSpellUIWindow->IsOpen());
  EXPECT_EQ(hud.spellForToolTip, first);
  EXPECT_EQ(platform::Preferences::GetInt(game::Game::TUTORIAL_SPELL), 1);
  EXPECT_EQ(LootTable::loot, "\n " + game::GraphicUtil::ColorText(first->Name, hud.spellColor));
  hud.tutorialSpellUIWindow->Hide();
  EXPECT_FALSE(Game().paused) << "closing the last loot window lets the game go on";

  spellsBefore = Spells();
  for (int i = 0; i < 200 && Spells() == spellsBefore; ++i) {
    Table().DeleteAll();
    Game().TestButton2();
    Tooltip().HideToolTip();
  }
  ASSERT_GT(Spells(), spellsBefore);
  EXPECT_FALSE(Game().paused);
  EXPECT_FALSE(hud.tutorialSpellUIWindow->IsOpen());
  // The window comes with a delay of about a second, and the pause comes with it.
  Advance(1.1);
  ui::SpellTooltipManager& window = *game::Locator::GetSpellTooltip();
  EXPECT_TRUE(window.window->IsOpen());
  EXPECT_EQ(window.currentSpell, spells::UISpellDatabase::Instance()->spells.back());
  EXPECT_TRUE(Game().paused);
}

}  // namespace
}  // namespace testing_support
