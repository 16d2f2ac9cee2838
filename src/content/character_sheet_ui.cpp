/*
 * Lays out the stats panel as a window nested in the character window, one row for each entry of a
 * table. The table ties a row's object name and caption to the field of CharacterStatsUpdater that
 * stands for it. One loop creates the row, its caption and an empty value label, then stores the
 * row object in that field. The numbers are not written here: the updater needs its window and row
 * fields set before it can fill them.
 */
#include "content/character_sheet_ui.h"

#include "content/widget_builders.h"
#include "platform/handle.h"
#include "ui/character_stats_updater.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Rect;
using StatsRow = Handle<GameObject> ui::CharacterStatsUpdater::*;

// The last member is a pointer to a data member, which lets a single loop fill differently named
// fields of the updater. A new stat needs only a new table line, and the panel grows with it.
struct Row {
  const char* name;
  const char* caption;
  StatsRow field;
};

// In the order the updater writes them.
constexpr Row kRows[] = {
    {"HpRow", "Hit points", &ui::CharacterStatsUpdater::hp},
    {"StaminaRow", "Stamina", &ui::CharacterStatsUpdater::stamina},
    {"StrengthRow", "Strength", &ui::CharacterStatsUpdater::strength},
    {"AgilityRow", "Agility", &ui::CharacterStatsUpdater::agility},
    {"IntelligenceRow", "Intelligence", &ui::CharacterStatsUpdater::intelligence},
    {"ArmorRow", "Armor", &ui::CharacterStatsUpdater::armor},
    {"MagicResistRow", "Magic resistance", &ui::CharacterStatsUpdater::magicResist},
    {"BlockRow", "Block chance", &ui::CharacterStatsUpdater::block},
    {"AttackSpeedRow", "Attack speed", &ui::CharacterStatsUpdater::attack_speed},
    {"DamageRow", "Attack damage", &ui::CharacterStatsUpdater::damageMin},
    {"CritChanceRow", "Crit chance", &ui::CharacterStatsUpdater::critChanse},
    {"CritDamageRow", "Crit damage", &ui::CharacterStatsUpdater::critDamage},
    {"LifeStealRow", "Life steal", &ui::CharacterStatsUpdater::lifeSteal},
    {"ThornsRow", "Thorns", &ui::CharacterStatsUpdater::thorns},
    {"XpRow", "Experience", &ui::CharacterStatsUpdater::xp},
    {"LevelRow", "Level", &ui::CharacterStatsUpdater::level},
};

// Used both for the step between rows and for the panel's height, so the two stay in line. The 72
// added to the rows is 56 above them for the heading and 16 below: 16 rows take 400, the panel is
// 472 high, and the last row ends at 566, 16 short of the panel's end at 582.
constexpr float kRowHeight = 25;
constexpr float kTextSize = 17;
// Between the equipment on the left and the bag on the right.
constexpr Rect kPanel{392, 110, 374, 72 + std::size(kRows) * kRowHeight};

}  // namespace

// The labels go on layer + 1, one above the panel's own background, so the caller should keep that
// layer free for them.
void BuildCharacterSheet(platform::Scene& scene, platform::Window& characterWindow, int layer) {
  GameObject& sheet =
      scene.CreateObject("CharacterSheet", "Untagged", &characterWindow.gameObject());
  auto& panel = sheet.AddComponent<platform::Window>();
  panel.rect = kPanel;
  panel.layer = layer;
  AddLabel(scene, &sheet, "Heading", {kPanel.x + 16, kPanel.y + 10, kPanel.w - 32, 36}, "Character",
           26, kGold, platform::TextAlign::kLeft, true)
      .layer = layer + 1;
  auto& updater = sheet.AddComponent<ui::CharacterStatsUpdater>();
  updater.characterWindow = &characterWindow;
  float y = kPanel.y + 56;
  for (const Row& row : kRows) {
    GameObject& object = scene.CreateObject(row.name, "Untagged", &sheet);
    // The caption spans 20 to 210 from the panel's left edge and the value starts at 210, so they
    // meet without overlapping. The value is 374 - 230 = 144 wide, which leaves the same margin of
    // 20 on the right.
    AddLabel(scene, &object, "Caption", {kPanel.x + 20, y, 190, kRowHeight}, row.caption, kTextSize,
             kParchment, platform::TextAlign::kLeft)
        .layer = layer + 1;
    AddLabel(scene, &object, "Value", {kPanel.x + 210, y, kPanel.w - 230, kRowHeight}, "",
             kTextSize, kGold, platform::TextAlign::kRight, true)
        .layer = layer + 1;
    // Reads as updater.*(row.field): for "HpRow" it sets updater.hp. The field receives the row
    // object, parent of both labels, and not the value label itself.
    updater.*row.field = &object;
    y += kRowHeight;
  }
}

}  // namespace content
