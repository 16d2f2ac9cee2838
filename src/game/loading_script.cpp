/*
 * Starts a scene load and copies its progress to the bar once per frame.
 */
#include "game/loading_script.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "ui/number_text.h"

namespace game {

void LoadingScript::Start() {
  if (sceneToLoad.empty()) return;
  StartRoutine(LoadScene(sceneToLoad));
}

// The name is taken by value because the routine outlives the call that starts it.
platform::Routine LoadingScript::LoadScene(std::string name) {
  std::shared_ptr<const platform::SceneLoad> load = scene().runtime().LoadSceneAsync(name);
  if (!load) co_return;
  while (load->progress() < 1.0f) {
    platform::Log::Write("Loading scene progres : " + ui::FormatNumber(load->progress(), ""));
    if (platform::ProgressBar* bar = progressbar.Get()) bar->fillAmount = load->progress();
    // Gives the frame back; without this the loop would block the game while it waits.
    co_await platform::EndOfFrame{};
  }
}

}  // namespace game
