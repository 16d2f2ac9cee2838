#include "app/autoplay_state.h"

#include <cstdio>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/preferences.h"

namespace app {

std::string StateLine() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return "state without a hero";
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, "state hero_level=%d xp=%g gold=%g lives=%d highest=%d",
                hero->level, hero->xp, hero->gold, hero->lives,
                platform::Preferences::GetInt(game::Game::HIGHEST_LEVEL, 0));
  return numbers;
}

}  // namespace app
