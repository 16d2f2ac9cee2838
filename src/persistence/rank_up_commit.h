#pragma once

#include <memory>
#include <vector>

#include "persistence/pending_changes.h"
#include "spells/ui_spell_info.h"

namespace combat {
class CharacterData;
}

namespace persistence {

// Ranks `spell` (a record of the spell table) up for `cost` so that a kill at any moment
// neither takes the gold without the rank nor gives the rank without the gold: the hero's
// new gold and the spell's new rank (PENDING_RANK_UP) are committed together, then the
// save file is written with the new rank. A start that finds a rank-up cut short raises
// the loaded spell to the rank it was paid for (FinishCutRankUp).
void RankUpSpell(combat::CharacterData& hero, spells::UISpellInfo& spell, double cost);

// Raises the loaded spells to the ranks that rank-ups cut short had already been paid
// for (a rank the file already holds, or passed, stays); true when there was such a
// rank-up.
bool FinishCutRankUp(const std::vector<std::shared_ptr<spells::UISpellInfo>>& spells);

}  // namespace persistence
