/*
 * Shows a boss's name and health while it lives and hides the bar otherwise. Update looks the boss
 * up afresh each time and keeps no pointer to it between calls.
 */
#include "ui/boss_health_bar.h"

#include <algorithm>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"

namespace ui {
namespace {

// The boss of the wave, while it lives: the first enemy on a boss wave.
const combat::CharacterData* FightingBoss() {
  const game::Game* game = game::Locator::GetGame();
  // Levels 10, 20, 30 and so on are boss waves. Level 0 needs its own test, since 0 % 10 is also
  // 0.
  if (game == nullptr || game->level <= 0 || game->level % 10 != 0) return nullptr;
  const platform::GameObject* first = game::Locator::GetFirstEnemy();
  const auto* boss = first != nullptr ? first->GetComponent<combat::CharacterData>() : nullptr;
  return boss != nullptr && boss->IsAlive() ? boss : nullptr;
}

}  // namespace

void BossHealthBar::Update() {
  const combat::CharacterData* boss = FightingBoss();
  if (platform::GameObject* shown = root.Get()) {
    if (shown->activeSelf() != (boss != nullptr)) shown->SetActive(boss != nullptr);
  }
  if (boss == nullptr) return;
  if (platform::ProgressBar* fill = bar.Get()) {
    // 50 of 200 hp fills 0.25. Health below zero gives 0, and a maxHp of 0 skips the division.
    fill->fillAmount = boss->maxHp > 0 ? std::clamp(boss->hp / boss->maxHp, 0.0f, 1.0f) : 0;
  }
  if (platform::Label* label = name.Get()) label->text = boss->gameObject().name();
}

}  // namespace ui
