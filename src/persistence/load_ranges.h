#pragma once

#include <vector>

#include "items/ui_item_info.h"
#include "spells/ui_spell_info.h"

namespace combat {
class CharacterData;
}

namespace persistence {

// What a load takes from the save file and the preference store is brought into the
// ranges play can reach, so that no file (edited, damaged, or written by a faulty build)
// makes a fight that can never end. A value outside is logged with its field and set to
// the nearest sound value; a value the rules can reach loads as it is, and the rest of
// the record is kept.

// Quality and equipment type within their tables, stats not negative (block at most the
// generator's roof), a weapon's attack speed within the generator's bounds when it has
// one, a position no lower than worn, a price not negative.
void KeepInRange(items::UIItemInfo& item);
// Rank at least 1, an action-bar slot or none, numbers not negative, a potion stock
// within the most a drop gives.
void KeepInRange(spells::UISpellInfo& spell);
// The hero's stored numbers: level at least 1, experience and gold not negative, lives
// from 0 to the maximum; the highest wave not negative.
void KeepHeroInRange(combat::CharacterData& hero);
// The item-id counter at least the highest id in the loaded table, so that new items
// never take the id of one the player has.
void KeepItemIdsAhead(const std::vector<items::ItemRef>& items);

}  // namespace persistence
