#include "content/boss_ui.h"

#include "combat/bosses/fire_floor_spawner.h"
#include "combat/character_movement.h"
#include "content/widget_builders.h"
#include "game/locator.h"
#include "platform/widgets/button.h"
#include "ui/ui_handler.h"

namespace content {
namespace {

// Right of the action bar, as tall as its slots; the Spells button on its left makes the
// row even about the middle of the canvas.
constexpr platform::Rect kJumpButton{895, 628, 139, 72};

void PressJump() {
  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    if (auto* spawner = enemy->GetComponent<combat::FireFloorSpawner>()) {
      spawner->ButtonPressed();
      return;
    }
  }
  if (combat::CharacterMovement* movement = game::Locator::GetPlayerCharacterMovement()) {
    movement->Jump();
  }
}

}  // namespace

void BuildBossUi(platform::Scene& scene) {
  platform::GameObject* hud = scene.FindByName("HUD");
  platform::GameObject* logic = scene.FindWithTag("GameLogic");
  if (hud == nullptr || logic == nullptr) return;
  platform::Button& jump = AddButton(scene, hud, "JumpButton", kJumpButton, "JUMP \u25B2");
  jump.onClick.Add([] { PressJump(); });
  if (auto* handler = logic->GetComponent<ui::UIHandler>())
    handler->jumpButton = &jump.gameObject();
}

}  // namespace content
