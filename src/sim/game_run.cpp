/*
 * Runs one game from its seed to its end and returns the recorder's wave rows. The process-wide
 * settings (seed, data folder, bundles, preferences) are in place before the runtime exists; after
 * that each frame is shown to the recorder first and to the built-in player second.
 */
#include "sim/game_run.h"

#include "app/autoplayer.h"
#include "content/playfield_loader.h"
#include "content/scenes.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "sim/wave_recorder.h"

namespace sim {

std::vector<WaveRow> PlayGame(const GameSettings& settings, std::ostream& playerLines) {
  constexpr double kFrameSeconds = 1.0 / 60;
  platform::Log::SetQuiet(true);
  platform::Random::Seed(settings.seed);
  platform::DataDirectory::Set(settings.dataDir);
  // Simulated games play offline, from the playfield installed with the programs.
  platform::SetBundleBaseUrl("");
  platform::InstalledBundles::FindForThisProgram(content::kPlayfieldAsset);
  platform::Preferences::Use(platform::PreferenceStore::Open(settings.dataDir / "preferences.db"));
  WaveRecorder recorder;
  {
    platform::Runtime runtime;
    runtime.clock().SetEpochSeconds(kStartEpochSeconds);
    content::RegisterScenes(runtime);
    runtime.LoadScene(content::kLoadingScene);
    app::Autoplayer player(playerLines, std::nullopt, false, settings.policy);
    // The tolerance keeps a rounding error in the clock from adding one more frame at the limit.
    while (runtime.clock().GameTime() < settings.seconds - 1e-9) {
      runtime.Frame(kFrameSeconds);
      recorder.AfterFrame(runtime, player.Casts());
      if (settings.waves && recorder.HighestCleared() >= *settings.waves) break;
      if (recorder.Deaths() > settings.lives) break;
      if (player.AfterFrame(runtime)) break;
      recorder.Settle();
    }
  }
  // The inner block ends first, so the runtime and the player are gone before the store is
  // detached.
  platform::Preferences::Use(nullptr);
  return recorder.Rows();
}

}  // namespace sim
