#pragma once

#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"
#include "ui/buff_bar.h"

namespace content {

// Bands of the canvas where messages over the playfield stand, below the HUD and above
// the fighters, so that none covers another.
inline constexpr platform::Rect kLevelUpBand{340, 118, 600, 46};
inline constexpr platform::Rect kLootBand{310, 168, 660, 70};
inline constexpr platform::Rect kSpellMessageBand{440, 244, 400, 40};

// The widgets of the fight scene that the game's components are wired to.
struct FightUi {
  platform::UILayer* startMenu = nullptr;
  platform::Button* newGameButton = nullptr;
  platform::Button* continueButton = nullptr;
  platform::Label* livesInMenu = nullptr;

  platform::UILayer* hud = nullptr;
  platform::ProgressBar* hpBar = nullptr;
  platform::Label* hpText = nullptr;
  platform::ProgressBar* xpBar = nullptr;
  platform::Label* waveLabel = nullptr;
  platform::Label* levelLabel = nullptr;
  ui::BuffBar* buffBar = nullptr;
  platform::GameObject* levelUpText = nullptr;
  platform::GameObject* lootText = nullptr;
  // The boss's bar across the top, its fill and the boss's name on it.
  platform::GameObject* bossBar = nullptr;
  platform::ProgressBar* bossBarFill = nullptr;
  platform::Label* bossName = nullptr;

  platform::Window* retryDialog = nullptr;
  platform::Button* retryButton = nullptr;
  // Back to the start menu, offered while no life is left.
  platform::Button* townButton = nullptr;
  // The lives, the countdown and the question, kept by the lives logic.
  platform::Label* retryText = nullptr;
};

// Builds the start menu, the HUD and the retry dialog on the 1280 × 720 canvas.
FightUi BuildFightUi(platform::Scene& scene);

}  // namespace content
