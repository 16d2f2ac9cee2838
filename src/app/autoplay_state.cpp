/*
 * Writes the hero's numbers, the item table and the spell table into a single line, so that states
 * can be compared as text.
 */
#include "app/autoplay_state.h"

#include <cstdio>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/ui_item_database.h"
#include "platform/preferences.h"
#include "spells/ui_spell_database.h"

namespace app {

std::string StateLine() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return "state without a hero";
  char numbers[160];
  // %g keeps six significant digits: gold of 1234567 prints as 1.23457e+06, so smaller differences
  // do not show.
  std::snprintf(numbers, sizeof numbers, "state hero_level=%d xp=%g gold=%g lives=%d highest=%d",
                hero->level, hero->xp, hero->gold, hero->lives,
                platform::Preferences::GetInt(game::Game::HIGHEST_LEVEL, 0));
  std::string line = std::string(numbers) + " items=";
  // Names are added to the string, outside the fixed buffer, so their length is not limited.
  // Entries follow table order and each ends in a comma.
  for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
    line += item->Name + "@" + std::to_string(item->Position) + ",";
  }
  line += " spells=";
  // Without a spell table the line ends in an empty spells field.
  if (const spells::UISpellDatabase* table = spells::UISpellDatabase::Instance()) {
    for (const auto& spell : table->spells) {
      line += spell->Name + ":" + std::to_string(spell->Rank) + "@" +
              std::to_string(spell->SlotPosition) + ",";
    }
  }
  return line;
}

}  // namespace app
