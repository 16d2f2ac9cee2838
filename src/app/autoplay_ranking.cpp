/*
 * Spends gold on the favourite spell by working the spell book as a player would. The cast tally
 * names the spell, the spell table gives its record and rank, and the price is checked before the
 * book is touched. The book is then opened, the matching row's button pressed and the book closed,
 * all within one call.
 */
#include "app/autoplay_ranking.h"

#include <cmath>
#include <memory>

#include "combat/character_data.h"
#include "game/calculation_util.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/widgets/button.h"
#include "platform/widgets/spell_slot.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/ui_handler.h"

namespace app {
namespace {

// Gives an empty name when nothing was cast. The map runs in name order and only a higher count
// replaces the best, so counts of A 3, B 5 and C 5 give B.
std::string MostCast(const std::map<std::string, int>& casts) {
  std::string best;
  int most = 0;
  for (const auto& [name, count] : casts) {
    if (count > most) {
      best = name;
      most = count;
    }
  }
  return best;
}

// The rank-up button of the book's row for the spell `id`, among the rows that stay.
platform::Button* RankUpButton(const platform::GameObject& list, int id) {
  for (const platform::GameObject* row : list.children()) {
    // Rows waiting to be destroyed can still be among the children after a rebuild; pressing a
    // button there would act on an outdated row.
    if (row->destroyPending()) continue;
    const auto* slot = row->GetComponentInChildren<platform::SpellSlot>();
    const auto shown =
        slot != nullptr ? std::dynamic_pointer_cast<spells::UISpellInfo>(slot->record()) : nullptr;
    if (shown != nullptr && shown->ID == id) {
      return row->GetComponentInChildren<platform::Button>();
    }
  }
  return nullptr;
}

}  // namespace

// Does nothing while the game is paused: the book's button works as a toggle here, so the two
// presses below must start from a closed book.
void AutoplayRanking::AfterFrame(const std::map<std::string, int>& casts) {
  const std::string name = MostCast(casts);
  const game::Game* game = game::Locator::GetGame();
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  spells::SpellLogic* logic = game::Locator::GetSpellLogic();
  ui::UIHandler* hud = game::Locator::GetUIHandler();
  const spells::UISpellDatabase* table = spells::UISpellDatabase::Instance();
  if (name.empty() || game == nullptr || hero == nullptr || logic == nullptr || hud == nullptr ||
      table == nullptr || !logic->m_Container || game->paused || !hero->IsAlive()) {
    return;
  }
  std::shared_ptr<spells::UISpellInfo> spell;
  for (const auto& record : table->spells) {
    if (record != nullptr && record->Name == name) {
      spell = record;
      break;
    }
  }
  // The price the book asks: whole copper, halves to the even neighbour.
  if (spell == nullptr ||
      !hero->CanAfford(std::nearbyint(game::CalculationUtil::GetRankUpCost(spell->Rank)))) {
    return;
  }
  hud->SpellBookButtonPressed();  // opens the book, which rebuilds its rows
  // Looked up only after opening, since the rebuild replaces the rows; a button found earlier
  // could belong to a discarded one.
  platform::Button* button = RankUpButton(*logic->m_Container, spell->ID);
  const bool bought = button != nullptr && button->Press();
  // Runs even when no button was found or the press was refused, or the book would stay open and
  // hold up the fight.
  hud->SpellBookButtonPressed();  // closes it and lets the game run on
  if (bought) out_ << "spell ranked up " << name << " to rank " << spell->Rank << std::endl;
}

}  // namespace app
