#pragma once

#include "app/options.h"

namespace app {

// Chooses the persistent data directory (--data-dir, else SDL's per-user pref path),
// makes it the game's data directory and opens the preference store in it. Without
// any such folder (logged) the game runs on the temporary folder and in-memory
// preferences, keeping nothing after the run.
void SetUpDataDirectory(const Options& options);

}  // namespace app
