/*
 * Turns the command line into one run: it parses the options, prepares the process-wide state,
 * builds the runtime with its scenes and drives it through the windowed or the headless loop. The
 * built-in player, when asked for, hooks into that loop through a callback and ends the run by
 * asking the runtime to quit. The order of the setup matters, because later steps read preferences
 * and files from the data directory.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplayer.h"
#include "app/bundle_setup.h"
#include "app/data_directory_setup.h"
#include "app/headless_loop.h"
#include "app/interrupt.h"
#include "app/leaderboard_setup.h"
#include "app/options.h"
#include "app/windowed_loop.h"
#include "content/lives_ui.h"
#include "content/scenes.h"
#include "frontend/audio_output.h"
#include "frontend/gl_driver_warmup.h"
#include "frontend/screenshot.h"
#include "frontend/window.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/version.h"

// Returns 2 for a bad command line, 1 when the window cannot open or the final screenshot cannot
// be saved, and 0 otherwise.
int main(int argc, char** argv) {
  const app::ParsedOptions parsed =
      app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "wavebound: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "wavebound " << platform::Version() << "\n";
    return 0;
  }
  // From here on Ctrl-C only sets a flag, so one pressed during the setup below takes effect when
  // the loop first tests it.
  app::CatchInterrupts();

  // The data directory comes first: its preferences hold the renderer setting.
  app::SetUpDataDirectory(options);
  // Declared outside the runtime's block so that it outlives the runtime. It stays null in a
  // headless run, which is how the loop is chosen further down.
  std::unique_ptr<frontend::Window> window;
  if (!options.headless) {
    const frontend::RendererKind renderer = app::ChosenRenderer(options);
    // Lives to the end of this block, so it spans Window::Open and is gone before the loop starts.
    std::optional<frontend::GlDriverWarmup> warmup;
    if (renderer == frontend::RendererKind::kAccelerated) warmup.emplace();
    std::string failure;
    window = frontend::Window::Open(renderer, failure);
    if (!window) {
      std::cerr << "wavebound: " << failure << "\n";
      return 1;
    }
  }
  // The first line of every run's log names the release that wrote it.
  platform::Log::Write("Wavebound " + std::string(platform::Version()) + " starting");
  // Comes before the first scene is loaded, so random draws made during loading would follow the
  // seed too.
  if (options.seed) platform::Random::Seed(*options.seed);
  app::SetUpBundles(options);
  app::SetUpLeaderboard(options);
  if (options.adGameId) content::SetAdGameId(*options.adGameId);

  int status = 0;
  {
    // The inner block destroys the runtime and the player while the preference store is still
    // open; the store is closed only after it.
    platform::Runtime runtime;
    content::RegisterScenes(runtime);
    runtime.LoadScene(content::kLoadingScene);
    app::FrameHook afterFrame;
    std::optional<app::Autoplayer> autoplayer;
    if (options.autoplay) {
      autoplayer.emplace(std::cout, options.waves, options.watchAds, app::AutoplayPolicy{},
                         options.name);
      // The hook holds a reference, so autoplayer is declared outside this if and stays alive
      // through the loop.
      afterFrame = [&autoplayer](platform::Runtime& r) {
        if (autoplayer->AfterFrame(r)) r.Quit();
      };
    }
    // The sounds render in the background once the device is open.
    const auto openAudio = [] {
      std::string failure;
      std::unique_ptr<frontend::AudioOutput> audio =
          frontend::AudioOutput::Open(platform::DataDirectory::Get(), failure);
      // A null result is not fatal: RunWindowed asks once and then runs its frames without sound.
      if (!audio) platform::Log::Write(failure + "; the game plays silent.");
      return audio;
    };
    if (window)
      app::RunWindowed(runtime, options, *window, afterFrame, openAudio);
    else
      app::RunHeadless(runtime, options, afterFrame);
    // Has to happen inside this block, while the runtime still owns the scene being saved.
    if (options.screenshot && !frontend::SaveScreenshot(runtime.scene(), *options.screenshot)) {
      status = 1;
    }
  }
  // Closing the store ends its database cleanly before the process exits.
  platform::Preferences::Use(nullptr);
  return status;
}
