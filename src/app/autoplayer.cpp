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
    // Like a player, wait until the menu has been on screen for a moment (the scene has
    // started) before pressing.
    platform::GameObject* object = scene.FindByName("NewGameButton");
    auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
    if (button == nullptr || !button->IsShown()) return false;
    if (menuSeenAt_ < 0) menuSeenAt_ = runtime.clock().RealTime();
    if (runtime.clock().RealTime() - menuSeenAt_ >= kMenuPause) started_ = button->Press();
    return false;
  }

  for (platform::GameObject* enemy : game::Locator::GetEnemies()) {
    auto* data = enemy->GetComponent<combat::CharacterData>();
    if (data == nullptr) continue;
    // A new enemy has no hit points until it starts; only one seen alive can die.
    if (data->IsAlive()) {
      alive_.insert(enemy->InstanceId());
      continue;
    }
    if (alive_.erase(enemy->InstanceId()) == 0) continue;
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
