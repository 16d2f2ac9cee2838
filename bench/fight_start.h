#pragma once

#include "content/scenes.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"

// The real fight scene after "New game", with the hero in position; the log is quiet.
inline void StartFight(platform::Runtime& runtime) {
  platform::Log::SetQuiet(true);
  platform::Preferences::Use(nullptr);
  platform::Random::Seed(1);
  content::RegisterScenes(runtime);
  runtime.LoadScene(content::kGameScene);
  runtime.Frame(1.0 / 60);
  game::Locator::GetGame()->NewGame();
  runtime.Advance(3.05);
}
