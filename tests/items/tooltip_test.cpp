/*
 * Checks the two descriptions of an item, the item window and the hover tooltip, both of which
 * compare it with the worn item of its type. SetUp leaves one helmet worn and another in the bag;
 * a test sets stats on these records directly and then calls Window or Hover, which build the text
 * anew, so changes made after a call show up in the next one. The expected strings include colour
 * tags, because gain, loss and equality differ in colour as well as in wording. Display options
 * are shared, so the test that changes them puts the defaults back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_scene.h"
#include "items/tool_tip_handler.h"
#include "items/ui_item_slot.h"
#include "platform/display_options.h"
#include "platform/widgets/tooltip_panel.h"

namespace testing_support {
namespace {

using items::ItemRef;
using items::UIEquipmentType;

// White, green and red stand for neutral, gain and loss. The window writes the value in white and
// colours the difference; the hover tooltip colours the value and writes the difference in white.
const std::string kWhite = "<color=#d9d7d7>";
const std::string kGreen = "<color=#009e47>";
const std::string kRed = "<color=#c40c31>";
const std::string kEnd = "</color>";

// The item window's body and the hover tooltip's lines, for one item against the worn
// one of its type.
class TooltipTest : public ItemScene {
 protected:
  // A worn helmet and a bag helmet to compare with it.
  void SetUp() override {
    // The base set-up must come first, as it builds the inventory used here. The first helmet is
    // equipped before the second is added, so the comparison has a worn side.
    ItemScene::SetUp();
    worn = Loot(UIEquipmentType::Head, "IronHelm");
    Inventory().EquipItem(worn);
    shown = Loot(UIEquipmentType::Head, "GreatHelm", 1234);
  }
  std::string Window() {
    Tooltip().ShowItem(shown);
    return Tooltip().description->text;
  }
  std::vector<std::string> Hover() {
    platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
    // The scene's panel is shared, so rows of an earlier hover must go before new ones are added.
    panel.Clear();
    items::UIItemSlot::PrepareTooltip(panel, shown.get());
    std::vector<std::string> lines;
    for (const platform::TooltipRow& row : panel.Rows()) {
      // Keeps the left text of plain lines; titles and other kinds of row are left out and are
      // checked through panel.Rows() instead.
      if (row.kind == platform::TooltipRowKind::kLine) lines.push_back(row.left);
    }
    return lines;
  }
  static bool Has(const std::string& text, const std::string& line) {
    // The line break after the text matters: finding "4 Strength" this way also proves that no
    // difference was written behind it. The start of the line is not checked.
    return text.find(line + "\n") != std::string::npos;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  ItemRef worn;
  ItemRef shown;
};

TEST_F(TooltipTest, GainLossMissingAndEqualInBothFormats) {
  // One stat for each case: Stamina 12 against 8 is +4, LifeSteal 0 against 5 is a loss though the
  // shown item has none, Agility 3 against 7 is -4, and equal Strength gets no difference. Stats
  // that are 0 on both sides, such as Intelligence, must not appear.
  shown->Stamina = 12;
  worn->Stamina = 8;
  worn->LifeSteal = 5;
  shown->Agility = 3;
  worn->Agility = 7;
  shown->Strength = 4;
  worn->Strength = 4;
  const std::string window = Window();
  EXPECT_TRUE(Has(window, kWhite + "12" + kEnd + " Stamina" + kGreen + " (+4)" + kEnd));
  EXPECT_TRUE(Has(window, kWhite + "0" + kEnd + "% Lifesteal" + kRed + " (-5%)" + kEnd));
  EXPECT_TRUE(Has(window, kWhite + "3" + kEnd + " Agility" + kRed + " (-4)" + kEnd));
  EXPECT_TRUE(Has(window, kWhite + "4" + kEnd + " Strength"));
  EXPECT_EQ(window.find("Intelligence"), std::string::npos);
  EXPECT_EQ(window.find("Thorns"), std::string::npos);

  const std::vector<std::string> hover = Hover();
  EXPECT_TRUE(Has(hover, kGreen + "12 Stamina" + kEnd + kWhite + " (+4)" + kEnd));
  EXPECT_TRUE(Has(hover, kRed + "- 5 Lifesteal" + kEnd));
  EXPECT_TRUE(Has(hover, kRed + "3 Agility" + kEnd + kWhite + " (-4)" + kEnd));
  EXPECT_TRUE(Has(hover, kWhite + "4 Strength" + kEnd));
  for (const std::string& line : hover) EXPECT_EQ(line.find("Intelligence"), std::string::npos);
}

TEST_F(TooltipTest, TheWindowsHeaderTitleAndPrice) {
  shown->Quality = items::UIItemQuality::Rare;
  shown->Armor = 6;
  worn->Armor = 2;
  const std::string window = Window();
  // The window splits the name into words, while the hover title keeps "GreatHelm" as it is
  // stored.
  EXPECT_EQ(Tooltip().title->text, "<color=#0070ddff>Great helm</color>");
  // The price of 1234 reads as 1 gold, 2 silver and 34 copper.
  EXPECT_EQ(
      window.substr(0, window.find('\n')),
      "<color=#0070ddff>Rare</color> Helmet      <color=#ff8000ff> Sells for 1g, 2s, 34c</color>");
  EXPECT_TRUE(Has(window, kWhite + "6" + kEnd + " Armor" + kGreen + " (+4)" + kEnd));
  EXPECT_EQ(window.find("Requires Level"), std::string::npos);
  shown->RequiredLevel = 3;
  shown->Description = "Heavy.";
  const std::string more = Window();
  EXPECT_TRUE(Has(more, "Requires Level 3"));
  // With the break in front and the one Has adds, the description must fill a line of its own.
  EXPECT_TRUE(Has(more, "\nHeavy."));
  EXPECT_TRUE(Has(Hover(), "<color=#ff8000ff>1g, 2s, 34c Sell value</color>"));
}

TEST_F(TooltipTest, AWeaponComparesByDamagePerSecond) {
  shown = Loot(UIEquipmentType::Weapon_MainHand, "WarAxe");
  shown->Damage = 10;
  shown->AttackSpeed = 2;
  shown->Type = "Axe";
  const std::string window = Window();  // the worn FamilySword: 8 / 1.6 = 5 per second
  EXPECT_TRUE(Has(window, "10 Damage"));
  EXPECT_TRUE(Has(window, "2.0 Attack speed"));
  // 10 / 2 = 5 equals the worn sword's rate, so no difference follows, although damage and speed
  // both differ. With Damage 9 the rate is 4.5, a loss of 0.5.
  EXPECT_TRUE(Has(window, kWhite + "5" + kEnd + " Dps"));
  shown->Damage = 9;
  EXPECT_TRUE(Has(Window(), kWhite + "4.5" + kEnd + " Dps" + kRed + " (-0.5)" + kEnd));

  platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
  panel.Clear();
  items::UIItemSlot::PrepareTooltip(panel, shown.get());
  const auto& rows = panel.Rows();
  EXPECT_EQ(rows[0].left, "<color=#9d9d9dff>WarAxe</color>");
  // Row 0 is the title, and the item's kind shares row 2 with its damage.
  EXPECT_EQ(rows[2].left, "Axe");
  EXPECT_EQ(rows[2].right, "9 Damage");
  EXPECT_EQ(rows[3].left, "2.0 Attack speed");
  EXPECT_EQ(rows[4].left, "(4.5 damage per second)");
  EXPECT_EQ(panel.rect.w, panel.itemTooltipWidth);
}

// The hover tooltip's first row names the item's kind beside its first stat; loot has no
// kind text, so its slot's word stands in, and a ring, which has no word, starts with
// its stats.
TEST_F(TooltipTest, TheHoverTooltipsFirstRowNamesTheKindBesideTheFirstStat) {
  const struct {
    UIEquipmentType type;
    const char* kindText;
    const char* left;
    const char* right;
  } cases[] = {
      {UIEquipmentType::Weapon_MainHand, "", "Weapon", "0 Damage"},
      {UIEquipmentType::Head, "", "Helmet", "0 Armor"},
      {UIEquipmentType::Head, "Cap", "Cap", "0 Armor"},
      {UIEquipmentType::Finger, "", "0 Armor", "0 Magic resistance"},
  };
  platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
  for (const auto& c : cases) {
    shown = Loot(c.type, "Piece");
    shown->ItemType = static_cast<int>(c.type);
    shown->Type = c.kindText;
    panel.Clear();
    items::UIItemSlot::PrepareTooltip(panel, shown.get());
    // Stops here if the row is missing, since indexing past the end would be undefined.
    ASSERT_GT(panel.Rows().size(), 2u);
    EXPECT_EQ(panel.Rows()[2].left, c.left) << c.left;
    EXPECT_EQ(panel.Rows()[2].right, c.right) << c.left;
  }
}

TEST_F(TooltipTest, WithNothingWornEveryStatIsAGainAndTheWornItemIsNeutralAgainstItself) {
  shown = Loot(UIEquipmentType::Back, "RedCape");
  shown->Thorns = 2;
  // No cape is worn, so the other side counts as 0 and the whole value is the gain. The window
  // adds a percent sign to Thorns; the hover tooltip does not.
  EXPECT_TRUE(Has(Window(), kWhite + "2" + kEnd + "% Thorns" + kGreen + " (+2%)" + kEnd));
  EXPECT_TRUE(Has(Hover(), kGreen + "2 Thorns" + kEnd + kWhite + " (+2)" + kEnd));
  worn->Stamina = 5;
  // The item is now its own comparison, so the difference is 0 and none is written.
  shown = worn;
  EXPECT_TRUE(Has(Window(), kWhite + "5" + kEnd + " Stamina"));
  EXPECT_TRUE(Has(Hover(), kWhite + "5 Stamina" + kEnd));
}

TEST_F(TooltipTest, HidingEmptiesTheWindowAndKeepsTheItem) {
  Window();
  Tooltip().HideToolTip();
  EXPECT_FALSE(Tooltip().window->IsOpen());
  EXPECT_EQ(Tooltip().title->text, "");
  EXPECT_EQ(Tooltip().description->text, "");
  EXPECT_EQ(Tooltip().currentItem, shown);
  // Halves go to the even neighbour.
  EXPECT_FLOAT_EQ(items::TooltipManager::TwoDecimal(0.125f), 0.12f);
  // 0.125 and 0.375 are exact in binary, so both are true ties: one goes down to 0.12, the other
  // up to 0.38.
  EXPECT_FLOAT_EQ(items::TooltipManager::TwoDecimal(0.375f), 0.38f);
  EXPECT_FLOAT_EQ(items::TooltipManager::TwoDecimal(4.5678f), 4.57f);
}

TEST_F(TooltipTest, HoverTooltipsFollowTheSettingsForLettersAndForShowingAtAll) {
  platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
  auto title = [&panel] {
    for (const platform::TooltipRow& row : panel.Rows()) {
      if (row.kind == platform::TooltipRowKind::kTitle) return row.left;
    }
    // An empty text means that the panel has no title row.
    return std::string();
  };
  shown->Quality = items::UIItemQuality::Rare;
  platform::DisplayOptions::Current().qualityMarks = true;
  Hover();
  EXPECT_EQ(title(), "<color=#0070ddff>[R] GreatHelm</color>");
  platform::DisplayOptions::Current().qualityMarks = false;
  Hover();
  EXPECT_EQ(title(), "<color=#0070ddff>GreatHelm</color>");

  auto& slot = runtime.scene().CreateObject("Slot").AddComponent<items::UIItemSlot>();
  slot.Assign(shown);
  platform::DisplayOptions::Current().hoverTooltips = false;
  // The panel was last filled by Hover and not cleared by hand since, so those rows must be gone
  // too.
  slot.PointerEntered();
  EXPECT_TRUE(panel.Rows().empty()) << "turned off: nothing under the pointer";
  // Restores the defaults, under which hover tooltips are on and the quality letter is off, as the
  // title below shows.
  platform::DisplayOptions::Current() = {};
  slot.PointerEntered();
  EXPECT_EQ(title(), "<color=#0070ddff>GreatHelm</color>");

  // A worn item describes itself on hover as a bag item does, by the same setting.
  platform::EquipSlot& head = EquipSlot(UIEquipmentType::Head);
  panel.Clear();
  head.PointerEntered();
  EXPECT_EQ(title(), "<color=#9d9d9dff>IronHelm</color>");
  // Cleared by hand this time, so the check shows that the worn item's slot adds nothing while the
  // setting is off.
  panel.Clear();
  platform::DisplayOptions::Current().hoverTooltips = false;
  head.PointerEntered();
  EXPECT_TRUE(panel.Rows().empty());
  platform::DisplayOptions::Current() = {};
}

TEST_F(TooltipTest, TypedAndColumnLinesWriteThePlainLineAndDescReturnsItsText) {
  items::TooltipManager& tooltip = Tooltip();
  // Showing an item is not needed: the lines are appended to whatever text is there, so it is
  // emptied first.
  tooltip.description->text.clear();
  tooltip.AddLine("a", "ItemStat");
  tooltip.AddLineColumn("b", "ItemAttribute");
  tooltip.AddLine("c");
  EXPECT_EQ(tooltip.description->text, "a\nb\nc\n");
  EXPECT_EQ(tooltip.Desc("Sharp"), "Sharp");
}

TEST_F(TooltipTest, ToolTipHandlerShowsAndHidesItsObject) {
  platform::GameObject& object = runtime.scene().CreateObject("Tip");
  auto& handler = object.AddComponent<items::ToolTipHandler>();
  // The handler controls the very object it sits on, so it must still accept SetItem after hiding
  // it.
  handler.tooltip = &object;
  handler.HideToolTip();
  EXPECT_FALSE(object.activeSelf());
  handler.SetItem(shown);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(handler.itemSelected, shown);
  handler.UpdateItemInfo();
  EXPECT_TRUE(object.activeSelf());
}

}  // namespace
}  // namespace testing_support
