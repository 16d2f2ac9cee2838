#pragma once

#include "app/options.h"

namespace app {

// Chooses the persistent data directory (--data-dir, else SDL's per-user pref path),
// makes it the game's data directory, removes what killed saves left there, opens the
// preference store in it (a damaged one is kept aside for a fresh one) and rebuilds the
// keys a lost store held from the save file (persistence::RestoreKeysFromSave). Without
// any such folder (logged) the game runs on the temporary folder and in-memory
// preferences, keeping nothing after the run.
void SetUpDataDirectory(const Options& options);

}  // namespace app
