#pragma once

namespace persistence {

// Every game writes the item-id counter with its first save, so a preference store
// without it beside a save file has been lost (it was damaged and kept aside, or it was
// deleted) while the player's items and spells are still there. Then the keys the save
// file can tell are rebuilt: "FIRST_TIME" 0, so that the scene start loads the save
// instead of starting a new game over it; "ITEM_ID_INC" the highest saved item id, so
// new items get ids of their own; "tutorial_spell" 1 when a spell beyond the two a new
// game starts with was looted. Every other key reads its default. A save file that
// cannot be read is kept aside as a recovery copy first, so the new game that follows
// does not overwrite it. Runs once at start-up, after the store is opened.
void RestoreKeysFromSave();

}  // namespace persistence
