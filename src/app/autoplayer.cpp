#include "app/autoplayer.h"

#include <cstdio>
#include <string>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/widgets/button.h"

namespace app {

Autoplayer::Autoplayer(std::ostream& out, std::optional<std::int64_t> waves)
    : out_(out), waves_(waves) {}

bool Autoplayer::AfterFrame(platform::Runtime& runtime) {
  platform::Scene& scene = runtime.scene();
  game::Game* game = game::Locator::GetGame();
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (game == nullptr || hero == nullptr) return false;  // still loading

  if (!started_) {
    platform::GameObject* object = scene.FindByName("NewGameButton");
    auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
    if (button != nullptr && button->IsShown()) started_ = button->Press();
    return false;
  }

  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    auto* data = enemy->GetComponent<combat::CharacterData>();
    if (data == nullptr || data->IsAlive() || !reported_.insert(enemy->InstanceId()).second) {
      continue;
    }
    const int wave = data->level;
    Report("wave " + std::to_string(wave) + (wave % 10 == 0 ? " boss cleared" : " cleared"),
           runtime);
    if (waves_ && wave >= *waves_) return true;
  }
  if (!hero->IsAlive()) {
    Report("hero died at wave " + std::to_string(game->level), runtime);
    return true;
  }
  return false;
}

void Autoplayer::Report(const std::string& headline, const platform::Runtime& runtime) {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  char details[160];
  std::snprintf(details, sizeof details, " t=%.2f hero_level=%d hp=%.1f/%.1f",
                runtime.clock().GameTime(), hero->level, hero->hp, hero->maxHp);
  out_ << headline << details << std::endl;
}

}  // namespace app
