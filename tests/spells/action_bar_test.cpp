/*
 * Drives the action bar of a running fight scene by clicks, keys and drags, then checks the spell
 * records, slots, badges, messages and windows that result. The spell table holds the records,
 * each with its slot position, and AssignAllSpellsToSlots() carries those positions onto the bar.
 * The fixture's helpers reach the scene's live objects, so a change made through them is seen by
 * the game at once. Messages, casts and cooldowns run on scene time, which the tests move on
 * between steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/fight_scene.h"
#include "game/reset_scene_logic.h"
#include "items/ui_item_database.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"
#include "spells/custom_invoker.h"
#include "spells/spell_flags.h"
#include "spells/spell_generator.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/scrolling_combat_text.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"
#include "ui/ui_spell_slot.h"

namespace spells {
namespace {

using platform::SpellSlot;

// The real fight scene after its first start: a new game's spells are on the bar.
class ActionBarTest : public testing_support::FightScene {
 protected:
  SpellLogic& Logic() { return *game::Locator::GetSpellLogic(); }
  UISpellDatabase& Table() { return *UISpellDatabase::Instance(); }
  // at(0) throws if no slot has this id, so a wrong id fails the test instead of reading past the
  // list.
  SpellSlot& BarSlot(int id) { return *SpellSlot::GetSlotsWithId(id).at(0); }
  // Null when the slot's record is not a spell, so it may be dereferenced only for a slot known to
  // hold one.
  std::shared_ptr<UISpellInfo> Shown(int id) {
    return std::dynamic_pointer_cast<UISpellInfo>(BarSlot(id).record());
  }
  platform::Label& Badge(int id) {
    return *BarSlot(id).gameObject().Find("Hotkey")->GetComponentInChildren<platform::Label>();
  }
  // The plate and its text are separate components with their own enabled flags; tests check both,
  // since either could be left showing alone.
  platform::Image& BadgePlate(int id) {
    return *BarSlot(id).gameObject().Find("Hotkey")->GetComponent<platform::Image>();
  }
  platform::GameObject& Message() { return *Logic().spellCastingNotification; }
  // Text left in the label of a hidden message counts as no message.
  std::string MessageShown() {
    return Message().activeSelf() ? Message().GetComponentInChildren<platform::Label>()->text : "";
  }
  // A granted spell put on the bar, as loot does it.
  std::shared_ptr<UISpellInfo> Loot(const std::string& name) {
    // GenerateNewSpell() returns null for a spell owned already, so a test can loot each name
    // once. The record must be in the table before the slots are assigned, and the caller gets the
    // table's own record, which it can change in place.
    std::shared_ptr<UISpellInfo> spell = SpellGenerator::GenerateNewSpell(name);
    SpellGenerator::AddSpellToDatabase(spell);
    Logic().AssignAllSpellsToSlots();
    return spell;
  }
  platform::Window& Book() { return *game::Locator::GetUIHandler()->spellBookUIWindow; }
  // The rank-up buttons of the book's rows, in table order.
  std::vector<platform::Button*> RankUpButtons() {
    std::vector<platform::Button*> buttons;
    // Rows waiting to be destroyed can still be among the children after the book is rebuilt.
    // Counting them would shift the indices and hand out buttons of old rows.
    for (platform::GameObject* row : Logic().m_Container->children()) {
      if (!row->destroyPending())
        buttons.push_back(row->GetComponentInChildren<platform::Button>());
    }
    return buttons;
  }
  // Presses at the centre of one rectangle and releases at the centre of the other. Each drag has
  // its own WidgetInput, so no pointer state carries over from an earlier one.
  void Drag(const platform::Rect& from, const platform::Rect& to) {
    platform::WidgetInput input;
    input.PointerPressed(runtime.scene(), from.x + from.w / 2, from.y + from.h / 2);
    input.PointerMoved(runtime.scene(), to.x + to.w / 2, to.y + to.h / 2);
    input.PointerReleased(runtime.scene(), to.x + to.w / 2, to.y + to.h / 2);
  }
};

TEST_F(ActionBarTest, ANewGameHasThePotionOnSlotOneWithThreeAndBlastOnSlotTwo) {
  ASSERT_EQ(Table().spells.size(), 2u);
  EXPECT_EQ(Shown(1)->Name, "Potion");
  EXPECT_EQ(Shown(1)->ID, 1);
  EXPECT_EQ(Shown(2)->Name, "Blast");
  EXPECT_EQ(Shown(2)->ID, 2);
  EXPECT_EQ(Shown(2)->Rank, 1);
  EXPECT_FALSE(BarSlot(3).IsAssigned());
  // The badge shows the potion's stock, which is the Value of its record.
  EXPECT_EQ(Badge(1).text, "3");
  EXPECT_TRUE(Badge(1).enabled && BadgePlate(1).enabled);
  EXPECT_FALSE(Badge(2).enabled || BadgePlate(2).enabled);
  EXPECT_EQ(Badge(2).text, "");
}

TEST_F(ActionBarTest, ClicksAreRefusedInTheStatedOrder) {
  // No enemy: a spell that needs one says so for a second; one that does not, casts.
  BarSlot(2).Click();
  EXPECT_EQ(MessageShown(), "Need target");
  Advance(1.1);
  EXPECT_EQ(MessageShown(), "");
  const auto heal = Loot("Heal");
  // Slots 1 and 2 are taken in a new game, so a looted spell lands on slot 3.
  ASSERT_EQ(heal->SlotPosition, 3);
  BarSlot(3).Click();
  auto& castBar = *Logic().m_CastBar;
  EXPECT_TRUE(castBar.IsCasting());

  // While the cast bar runs every spell is refused, instant ones too.
  BarSlot(1).Click();
  EXPECT_EQ(MessageShown(), "Already casting");
  // The refused click took nothing from the stock.
  EXPECT_EQ(Badge(1).text, "3");
  Advance(1.5);
  EXPECT_FALSE(castBar.IsCasting());
  BarSlot(1).Click();
  EXPECT_FLOAT_EQ(Shown(1)->Value, 2);
  // The stock falls at the click itself, while the badge is read after a few frames have passed.
  Advance(0.3);
  EXPECT_EQ(Badge(1).text, "2");

  // On cooldown: silently nothing.
  Advance(1);
  EXPECT_EQ(MessageShown(), "");
  // Only 1.3 s of the potion's 10 s cooldown have passed, and the earlier message has had time to
  // vanish, so an empty message below means the click itself stayed silent.
  EXPECT_TRUE(BarSlot(1).Cooldown()->IsOnCooldown());
  BarSlot(1).Click();
  EXPECT_FLOAT_EQ(Shown(1)->Value, 2);
  EXPECT_EQ(MessageShown(), "");

  // A dead hero casts nothing and hears nothing.
  Hero().hp = 0;
  BarSlot(3).Click();
  EXPECT_FALSE(castBar.IsCasting());
  EXPECT_EQ(MessageShown(), "");
}

TEST_F(ActionBarTest, AnEmptyPotionIsNotDrunk) {
  Shown(1)->Value = 0;
  Hero().hp = 10;
  BarSlot(1).Click();
  EXPECT_FLOAT_EQ(Hero().hp, 10);
  // The refusal comes before the cooldown starts, so an empty potion does not block its slot.
  EXPECT_FALSE(BarSlot(1).Cooldown()->IsOnCooldown());
  EXPECT_FLOAT_EQ(Shown(1)->Value, 0);
}

TEST_F(ActionBarTest, AFightStartEndsTheCooldownsOfTheBar) {
  BarSlot(1).Click();
  ASSERT_TRUE(BarSlot(1).Cooldown()->IsOnCooldown());
  // No time passes between the click and this call, so the 10 s cooldown can only have been ended
  // by the fight's start.
  Game().GoToFight();
  EXPECT_FALSE(BarSlot(1).Cooldown()->IsOnCooldown());
}

TEST_F(ActionBarTest, SpellsAreFoundByNameAmongTheFirstSevenIdsOnly) {
  EXPECT_EQ(Logic().GetSpellByName("Potion"), Table().GetByID(1));
  EXPECT_EQ(Logic().GetSpellByName("potion"), nullptr);
  const auto rage = Loot("Rage");
  // The same record is found with id 6 and not with id 7, which pins the upper bound of the
  // search. The lookup is also case-sensitive, as "potion" shows.
  rage->ID = 7;
  EXPECT_EQ(Logic().GetSpellByName("Rage"), nullptr);
  rage->ID = 6;
  EXPECT_EQ(Logic().GetSpellByName("Rage"), rage);
}

TEST_F(ActionBarTest, DraggingBlastFromTheBookOntoSlotOneMovesTheSlotPositions) {
  Game().hud->SetOn(true);
  Book().Show();
  SpellSlot* blastInBook = nullptr;
  // The slots of the book share the id 100, so the one for Blast has to be picked by the record it
  // holds.
  for (SpellSlot* slot : SpellSlot::GetSlotsWithId(100)) {
    if (slot->GetSpellInfo() == Table().GetByID(2)) blastInBook = slot;
  }
  ASSERT_NE(blastInBook, nullptr);
  Drag(blastInBook->rect, BarSlot(1).rect);
  // The two spells do not swap: Blast takes slot 1 and the potion is left with -1, which means no
  // slot.
  EXPECT_EQ(Table().GetByID(1)->SlotPosition, -1);
  EXPECT_EQ(Table().GetByID(2)->SlotPosition, 1);
  // Filling the bar again from the table proves that the drag changed the stored positions and not
  // just the picture on the slot.
  Logic().AssignAllSpellsToSlots();
  EXPECT_EQ(Shown(1)->Name, "Blast");
  EXPECT_FALSE(BarSlot(2).IsAssigned());
}

TEST_F(ActionBarTest, OnlyASlotHoldingThePotionShowsABadgeAfterMovesAndClears) {
  Game().hud->SetOn(true);
  // Looks the slot up afresh for each drag and gives null if the book has none for the spell,
  // which is why each step asserts on it before dragging.
  const auto inBook = [this](int spellId) {
    for (SpellSlot* slot : SpellSlot::GetSlotsWithId(100)) {
      if (slot->GetSpellInfo() == Table().GetByID(spellId)) return slot;
    }
    return static_cast<SpellSlot*>(nullptr);
  };
  const auto potionInBook = [&inBook] { return inBook(1); };
  ui::UIHandler& handler = *game::Locator::GetUIHandler();
  // The steps form one story: each starts from the bar the step before left behind, so their order
  // matters.
  const struct {
    const char* step;
    // An ASSERT inside one of these functions leaves only that function. The badge checks after
    // the step still run and name it in their output.
    std::function<void()> run;
    int badged;  // the one slot whose plate shows, 0 for none
  } steps[] = {
      {"a new game", [] {}, 1},
      // The open book pauses the game: the bar shows each drop before any time passes.
      {"the potion dragged onto slot 5 in the open book",
       [&] {
         handler.SpellBookButtonPressed();
         ASSERT_TRUE(Game().paused);
         ASSERT_NE(potionInBook(), nullptr);
         Drag(potionInBook()->rect, BarSlot(5).rect);
       },
       5},
      {"Blast dragged over the potion on slot 5",
       [&] {
         // Blast pushes the potion off slot 5 and the potion gets no other slot, so no plate may
         // show, not even on the slot it has just left.
         ASSERT_NE(inBook(2), nullptr);
         Drag(inBook(2)->rect, BarSlot(5).rect);
         handler.SpellBookButtonPressed();
       },
       0},
      {"the potion dragged onto slot 4",
       [&] {
         Book().Show();
         ASSERT_NE(potionInBook(), nullptr);
         Drag(potionInBook()->rect, BarSlot(4).rect);
         Book().Hide();
         Advance(0.5);
       },
       4},
      {"the spells cleared", [&] { Logic().ClearSpells(); }, 0},
  };
  for (const auto& step : steps) {
    step.run();
    // The whole bar is checked after each step, so a badge left behind on the old slot fails as
    // surely as one missing from the new slot.
    for (int id = 1; id <= SpellLogic::TOTAL_SPELLS; ++id) {
      EXPECT_EQ(BadgePlate(id).enabled, id == step.badged) << step.step << ", slot " << id;
      EXPECT_EQ(Badge(id).enabled, id == step.badged) << step.step << ", slot " << id;
    }
  }
}

// Effects of a fight's casts, shown or still waiting for their delay, and its floating
// numbers end when the hero leaves the fight, instead of hanging in the air over the
// town and the next fight.
TEST_F(ActionBarTest, LeavingTheFightEndsItsSpellEffectsAndFloatingNumbers) {
  // Counts the live spell effects and floating numbers. Objects waiting for destruction are
  // skipped because they are already on their way out, and a look is asked for its shape only if
  // it is an object with named fields.
  const auto left = [this] {
    int effects = 0;
    int numbers = 0;
    for (const platform::GameObject* object : runtime.scene().Objects()) {
      if (object->destroyPending()) continue;
      if (object->look.is_object() && object->look.value("shape", "") == "spell_effect") {
        ++effects;
      }
      if (object->GetComponent<ui::ScrollingCombatText>() != nullptr) ++numbers;
    }
    return std::pair{effects, numbers};
  };
  Game().NewGame();
  Advance(3.1);
  Logic().SpellEffect("Shield Wall", game::Locator::GetPlayer());
  Logic().SpellEffect("Fireball", game::Locator::GetPlayer());
  Hero().TakeDamage(5, false, 2, 0, game::Locator::GetPlayer());
  Advance(0.2);
  // Something must be there to end; without these two checks the zeros below could pass in a scene
  // that never showed an effect or a number.
  ASSERT_GT(left().first, 0);
  ASSERT_GT(left().second, 0);
  game::ResetSceneLogic().RetryGame();
  Advance(0.1);
  EXPECT_EQ(left(), std::pair(0, 0));
  // Waiting longer gives a delayed part that had survived the reset time to appear.
  Advance(3);
  EXPECT_EQ(left().first, 0) << "the fireball's later parts never come";
}

TEST_F(ActionBarTest, RankUpButtonsAreEnabledByGold) {
  // A rank-up costs 20 at rank 1, so 40 gold is enough and 19 is one short. The caption is white
  // when the rank can be bought and black when it cannot.
  const struct {
    float gold;
    bool enabled;
    platform::Color text;
  } cases[] = {{40, true, {1, 1, 1, 1}}, {19, false, {0, 0, 0, 1}}};
  for (const auto& c : cases) {
    Hero().gold = c.gold;
    // Closing and opening the book makes its rows show the gold that has just been set.
    Book().Hide();
    Book().Show();
    const std::vector<platform::Button*> buttons = RankUpButtons();
    ASSERT_EQ(buttons.size(), 2u);
    for (platform::Button* button : buttons) {
      EXPECT_EQ(button->interactable, c.enabled) << c.gold;
      auto* caption = button->gameObject().GetComponentInChildren<platform::Label>();
      EXPECT_EQ(caption->text, "Rank up\ncost\n20c");
      EXPECT_EQ(caption->color, c.text) << c.gold;
    }
  }
  Hero().gold = 40;
  Book().Hide();
  Book().Show();
  // Index 1 is Blast, the second spell in the table. The price of 20 leaves 20 of the 40 gold, and
  // as the next rank costs 30 the button must turn itself off.
  ASSERT_TRUE(RankUpButtons()[1]->Press());
  EXPECT_EQ(Table().GetByID(2)->Rank, 2);
  EXPECT_FLOAT_EQ(Hero().gold, 20);
  // The buttons are fetched again because the press rebuilds the rows; the pointers from before it
  // may belong to rows being destroyed.
  const std::vector<platform::Button*> rebuilt = RankUpButtons();
  EXPECT_FALSE(rebuilt[1]->interactable);
  EXPECT_EQ(rebuilt[1]->gameObject().GetComponentInChildren<platform::Label>()->text,
            "Rank up\ncost\n30c");
}

TEST_F(ActionBarTest, NumberKeysCastFromTheirSlotAndReleasingRResets) {
  platform::Input& input = runtime.input();
  Hero().hp = 10;
  input.KeyPressed(platform::Key::kKeypad1);
  runtime.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(Shown(1)->Value, 2);
  // Two number keys in one frame: only the lower slot acts.
  for (const char* name : {"Rejuvination", "Rage", "Infusion"}) Loot(name);
  // The three looted spells fill slots 3, 4 and 5 in order, so key 5 does have a spell that could
  // have been cast.
  input.KeyPressed(platform::Key::kAlpha3);
  input.KeyPressed(platform::Key::kAlpha5);
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(BarSlot(3).Cooldown()->IsOnCooldown());
  EXPECT_FALSE(BarSlot(5).Cooldown()->IsOnCooldown());

  // The reset is seen through its log line. Holding R down for a frame must not write it; letting
  // go must.
  platform::Log::BeginCapture();
  input.KeyPressed(platform::Key::kR);
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(platform::Log::Contains("Reset called"));
  input.KeyReleased(platform::Key::kR);
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(platform::Log::Contains("Reset called"));
  platform::Log::EndCapture();
}

TEST_F(ActionBarTest, WhileAWindowPausesTheGameTheBarAndItsKeysDoNothing) {
  Hero().hp = 10;
  lootWindowCloser->enabled = false;
  game::Locator::GetTooltip()->ShowItem(items::UIItemDatabase::Instance().Get(0));
  Game().PauseGame();
  // Both ways to cast are tried during the pause, the key by way of a frame and then the slot's
  // click handler called directly, so a check in the key handling alone would not be enough.
  runtime.input().KeyPressed(platform::Key::kAlpha1);
  runtime.Frame(1.0 / 60);
  Logic().OnSpellClick(BarSlot(1));
  EXPECT_FLOAT_EQ(Shown(1)->Value, 3) << "no potion drunk behind the window";
  EXPECT_FALSE(BarSlot(1).Cooldown()->IsOnCooldown());
  EXPECT_FLOAT_EQ(Hero().hp, 10);

  Game().ResumeGame();
  // The same call works once the game runs again, which shows that the pause was what held it back
  // and not the stock or a cooldown.
  Logic().OnSpellClick(BarSlot(1));
  EXPECT_FLOAT_EQ(Shown(1)->Value, 2);
}

// Flattens a tooltip into strings so that one comparison covers its order, text and styles: "--"
// for a spacer, "left | right" for columns and "text (style)" for other rows. The styles of column
// rows are not included.
std::vector<std::string> Lines(const platform::TooltipPanel& panel) {
  std::vector<std::string> lines;
  for (const platform::TooltipRow& row : panel.Rows()) {
    switch (row.kind) {
      case platform::TooltipRowKind::kSpacer:
        lines.push_back("--");
        break;
      case platform::TooltipRowKind::kColumns:
        lines.push_back(row.left + " | " + row.right);
        break;
      default:
        lines.push_back(row.left + " (" + row.leftStyle + ")");
    }
  }
  return lines;
}

TEST_F(ActionBarTest, HoverTooltipsDescribePassiveInstantAndCastTimeSpells) {
  platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
  const auto fireball = Loot("Fireball");
  ui::UISpellSlot::PrepareTooltip(panel, *fireball);
  // The columns come from the record: power cost and value first, then cast time and cooldown.
  EXPECT_EQ(Lines(panel),
            (std::vector<std::string>{"Fireball (SpellTitle)", "--", "5 Energy | 30 Damage",
                                      "1.9 sec cast | 5.0 sec cooldown", "--",
                                      fireball->Description + " (SpellDescription)"}));

  // A bare record that was never put in the table is enough for a tooltip. Being passive, it shows
  // neither its value of 10 nor any cost, cast time or cooldown.
  UISpellInfo passive;
  passive.Name = "Thick Skin";
  passive.Flags = UISpellInfo_Flags::Passive;
  passive.Value = 10;
  // The panel still holds the Fireball's rows, which would otherwise stand in front of the new
  // ones.
  panel.Clear();
  ui::UISpellSlot::PrepareTooltip(panel, passive);
  EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Thick Skin (SpellTitle)", "--",
                                                    "Passive (SpellAttribute)"}));

  // The bar slot's own hover: the potion is instant, its stock is its value.
  Game().hud->SetOn(true);
  platform::WidgetInput input;
  const platform::Rect& potion = BarSlot(1).rect;
  input.PointerMoved(runtime.scene(), potion.x + 10, potion.y + 10);
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_EQ(Lines(panel),
            (std::vector<std::string>{"Potion (SpellTitle)", "--", "5 Energy | 3 Damage",
                                      "Instant | 10.0 sec cooldown", "--",
                                      "Drink a potion to restore health (SpellDescription)"}));
  // This point lies off the slot, and leaving the slot is what closes the panel.
  input.PointerMoved(runtime.scene(), 5, 5);
  EXPECT_FALSE(panel.IsOpen());
}

TEST_F(ActionBarTest, TheNewSpellWindowShowsTheSpellAndHowToUseIt) {
  ui::SpellTooltipManager& manager = *game::Locator::GetSpellTooltip();
  const auto heal = Loot("Heal");
  manager.ShowSpell(heal);
  EXPECT_TRUE(manager.window->IsOpen());
  EXPECT_EQ(manager.title->text, "Heal");
  // The window adds the same advice on equipping and upgrading after the spell's own description,
  // so the text is longer than the record's.
  EXPECT_EQ(manager.description->text,
            heal->Description +
                "\n\nEquip this spell by opening the spellbook and dragging it out to the "
                "actionbar. In the spellbook you can also upgrade it.\n\n");
  manager.HideToolTip();
  EXPECT_FALSE(manager.window->IsOpen());
  // Hiding also empties the texts, so nothing of the old spell is left in the closed window.
  EXPECT_EQ(manager.title->text, "");
  EXPECT_EQ(manager.description->text, "");

  // Its close button resumes the game that the loot paused.
  Game().PauseGame();
  manager.ShowSpell(heal);
  ASSERT_TRUE(ButtonNamed("CloseButton").Press());
  EXPECT_FALSE(manager.window->IsOpen());
  EXPECT_FLOAT_EQ(runtime.clock().TimeScale(), 1);
}

}  // namespace
}  // namespace spells
