/*
 * Decides each frame whether the run is fighting, between fights or over, and presses the menu or
 * dialog button that moves it on. Open dialogs are looked at before the start menu, and an ad on
 * screen suspends all of it. Presses go through Settled, which holds a button back until it has
 * been visible for a while, and then Press, which logs and resets that wait.
 */
#include "app/autoplay_lives.h"

#include "app/autoplay_state.h"

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/ads/ad_service.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"

namespace app {
namespace {

platform::Button* ShownButton(platform::Scene& scene, const char* name) {
  platform::GameObject* object = scene.FindByName(name);
  auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->IsShown() ? button : nullptr;
}

bool IsOpen(const platform::Handle<platform::Window>& window) {
  return window && window->IsOpen();
}

}  // namespace

AutoplayLives::Phase AutoplayLives::AfterFrame(platform::Runtime& runtime) {
  game::Game* game = game::Locator::GetGame();
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (game == nullptr || hero == nullptr) return Phase::kBetween;
  if (platform::AdService::Shared().IsShowing()) return Phase::kBetween;
  const std::string lives = std::to_string(hero->lives);
  if (IsOpen(game->retryDialog)) {
    if (hero->lives <= 0) return WatchAdOrStop(runtime, "RetryAdButton");
    Press(Settled(runtime, "RetryButton"), "retry with " + lives + " lives");
    return Phase::kBetween;
  }
  if (IsOpen(game->noLivesLeftDialog)) return WatchAdOrStop(runtime, "AdButton");
  if (game->gameMenu && game->gameMenu->IsOn()) {
    const bool saved = ShownButton(runtime.scene(), "ContinueButton") != nullptr;
    platform::Button* start = Settled(runtime, saved ? "ContinueButton" : "NewGameButton");
    // Waits for the settled button, so the line is written once, just before the first press.
    if (start != nullptr && !stateShown_) {
      out_ << StateLine() << std::endl;
      stateShown_ = true;
    }
    Press(start, saved ? "continue with " + lives + " lives" : "new game");
    return Phase::kBetween;
  }
  return Phase::kFighting;
}

AutoplayLives::Phase AutoplayLives::WatchAdOrStop(platform::Runtime& runtime, const char* name) {
  // An ad button that is not shown ends the run at once, without the pause that a press needs.
  if (!watchAds_ || ShownButton(runtime.scene(), name) == nullptr) {
    out_ << "no lives left" << std::endl;
    return Phase::kOver;
  }
  Press(Settled(runtime, name), "watch an ad for a life");
  return Phase::kBetween;
}

// Called every frame with the wanted name; returns null until the wait is over. A button first
// seen at 10.0 s is handed out from 10.5 s on.
platform::Button* AutoplayLives::Settled(platform::Runtime& runtime, const char* name) {
  platform::Button* button = ShownButton(runtime.scene(), name);
  const double now = runtime.clock().RealTime();
  // A different name or a vanished button starts the wait again, so time spent on one button never
  // counts for another.
  if (button == nullptr || waitingFor_ != name) {
    waitingFor_ = button != nullptr ? name : "";
    shownAt_ = now;
    return nullptr;
  }
  return now - shownAt_ >= kPause ? button : nullptr;
}

// Accepts null, so callers can pass on what Settled returned. The wait is cleared even if the
// button refuses the press, so another try comes only after a new pause.
void AutoplayLives::Press(platform::Button* button, const std::string& line) {
  if (button == nullptr) return;
  if (button->Press()) out_ << line << std::endl;
  waitingFor_.clear();
}

}  // namespace app
