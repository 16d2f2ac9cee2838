/*
 * Attaches a ScaleGroup component to named objects under "HUD", driven by a table with one row per
 * part of the HUD. The builder walks the rows, resolves each path of names and copies the row's
 * settings to the object it finds. Objects in one row share a group name, and other rows use that
 * name to say what they keep clear of. The HUD must be complete before the call, because a name
 * that is not found is logged and skipped.
 */
#include "content/hud_scale_groups.h"

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/widgets/ui_scale.h"

namespace content {
namespace {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::Rect;
using platform::ScaleGroup;
using Pivot = ScaleGroup::Pivot;

// The top row of the HUD: a column in the middle for the wave, the corners beside it.
constexpr float kTopRowHeight = 260;
constexpr float kMiddleWidth = 376;
// The sides split what the middle column leaves, so the three top rooms fill the width without gap
// or overlap whatever kMiddleWidth is.
constexpr float kSideWidth = (kCanvasWidth - kMiddleWidth) / 2;
constexpr Rect kTopLeft{0, 0, kSideWidth, kTopRowHeight};
constexpr Rect kTopMiddle{kSideWidth, 0, kMiddleWidth, kTopRowHeight};
constexpr Rect kTopRight{kSideWidth + kMiddleWidth, 0, kSideWidth, kTopRowHeight};
constexpr Rect kOverFighters{0, 0, kCanvasWidth, kFightersTop};
constexpr Rect kRoad{0, kRoadTop, kCanvasWidth, kCanvasHeight - kRoadTop};
constexpr Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

struct HudPart {
  const char* group;
  // The objects below the HUD that make it up, by their path of names.
  std::vector<std::vector<const char*>> objects;
  Pivot pivot;
  platform::Vec2 anchor;
  Rect room;
  // Group names, matched by spelling, so renaming a group means changing it here too. In the table
  // each name refers to a row further up.
  std::vector<std::string> clearOf;
  // Set for the cast bar alone, which sits over the action bar; the other parts with a clearOf
  // list lie below what they avoid.
  bool clearUpward = false;
  bool keepsClose = false;
};

// The table holds vectors, so it is built once on the first call and then lives until the program
// ends, which keeps the returned reference valid.
const std::vector<HudPart>& HudParts() {
  static const std::vector<HudPart> parts = {
      {"HudStatus",
       {{"HpBar"}, {"HpText"}, {"XpBar"}, {"LevelLabel"}, {"BuffBar"}},
       Pivot::kAnchor,
       {0, 0},
       kTopLeft,
       {}},
      {"HudWave", {{"WaveLabel"}}, Pivot::kAnchor, {0.5f, 0}, kTopMiddle, {}},
      {"HudButtons", {{"MenuButton"}, {"CharacterButton"}}, Pivot::kAnchor, {1, 0}, kTopRight, {}},
      {"HudPurse",
       {{"CharacterButton", "GoldCoin"},
        {"CharacterButton", "Gold"},
        {"CharacterButton", "SilverCoin"},
        {"CharacterButton", "Silver"},
        {"CharacterButton", "CopperCoin"},
        {"CharacterButton", "Copper"}},
       Pivot::kAnchor,
       {1, 0},
       kTopRight,
       {"HudButtons"},
       false,
       true},
      {"HudBossBar", {{"BossBar"}}, Pivot::kAnchor, {0.5f, 0}, kTopMiddle, {"HudWave"}},
      {"HudMessages",
       {{"LevelUpText"}, {"LootText"}, {"SpellCastMessage"}},
       Pivot::kAnchor,
       {0.5f, 0},
       kOverFighters,
       {"HudStatus", "HudWave", "HudButtons", "HudPurse", "HudBossBar"}},
      {"HudBar",
       {{"ActionBar"}, {"SpellBookButton"}, {"JumpButton"}},
       Pivot::kKeepPlace,
       {},
       kRoad,
       {}},
      {"HudCastBar", {{"CastBar"}}, Pivot::kAnchor, {0.5f, 1}, kCanvas, {"HudBar"}, true},
  };
  return parts;
}

// Follows the names one level at a time: {"CharacterButton", "Gold"} finds the button first, then
// the label inside it. A miss at any step gives null.
platform::GameObject* Below(platform::GameObject* root, const std::vector<const char*>& path) {
  for (const char* name : path) {
    if (root == nullptr) return nullptr;
    root = root->Find(name);
  }
  return root;
}

}  // namespace

void BuildHudScaleGroups(platform::Scene& scene) {
  platform::GameObject* hud = scene.FindByName("HUD");
  if (hud == nullptr) {
    platform::Log::Write("No HUD to scale with the interface.");
    return;
  }
  for (const HudPart& part : HudParts()) {
    for (const std::vector<const char*>& path : part.objects) {
      platform::GameObject* object = Below(hud, path);
      // The log names the last step of the path even if an earlier one failed: without
      // "CharacterButton", the message is about "GoldCoin". The remaining objects are still
      // handled.
      if (object == nullptr) {
        platform::Log::Write(std::string("No ") + path.back() + " in the HUD to scale.");
        continue;
      }
      // The component sits on each object, not on a common parent. CharacterButton therefore
      // belongs to "HudButtons" while the coins and labels inside it belong to "HudPurse".
      auto& group = object->AddComponent<ScaleGroup>();
      group.shared = part.group;
      group.pivot = part.pivot;
      group.anchor = part.anchor;
      group.room = part.room;
      group.clearOf = part.clearOf;
      group.clearUpward = part.clearUpward;
      group.keepsClose = part.keepsClose;
      group.stepsBackForWindows = true;
    }
  }
}

}  // namespace content
