/*
 * Settles on one folder for what the run keeps, then prepares it in a fixed order: the folder is
 * registered first, leftovers are removed, the preference store is opened, and lost keys are
 * restored last, when there is a store to hold them.
 */
#include "app/data_directory_setup.h"

#include <filesystem>
#include <string>

#include <SDL2/SDL.h>

#include "persistence/database_storage.h"
#include "persistence/preference_recovery.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace app {

void SetUpDataDirectory(const Options& options) {
  std::filesystem::path dir;
  if (options.dataDir) {
    dir = *options.dataDir;
  } else if (char* prefPath = SDL_GetPrefPath("wavebound", "wavebound")) {
    dir = prefPath;
    // SDL leaves this string to the caller to free; dir already has its own copy.
    SDL_free(prefPath);
  } else {
    platform::Log::Write(std::string("There is no per-user data folder (") + SDL_GetError() +
                         "), so nothing of this run is kept.");
    return;
  }
  platform::DataDirectory::Set(dir);
  persistence::DatabaseStorage().RemoveUnfinishedSaves();
  platform::Preferences::Use(
      platform::PreferenceStore::OpenKeepingDamagedAside(dir / "preferences.db"));
  persistence::RestoreKeysFromSave();
}

}  // namespace app
