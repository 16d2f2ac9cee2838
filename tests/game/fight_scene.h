#pragma once

#include <gtest/gtest.h>

#include "combat/character_data.h"
#include "content/scenes.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/tooltip_manager.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace testing_support {

// Stands in for a player who closes the windows of loot at once (they pause the game),
// so that the wave timeline runs on through drops of items and spells.
class LootWindowCloser : public platform::Component {
 public:
  void Update() override {
    bool closed = false;
    const auto close = [&closed](platform::Window* window) {
      if (window == nullptr || !window->IsOpen()) return;
      window->Hide();
      closed = true;
    };
    if (items::TooltipManager* items = game::Locator::GetTooltip()) close(items->window.Get());
    if (ui::SpellTooltipManager* spells = game::Locator::GetSpellTooltip()) {
      close(spells->window.Get());
    }
    if (ui::UIHandler* hud = game::Locator::GetUIHandler()) close(hud->tutorialSpellUIWindow.Get());
    if (closed) game::Locator::GetGame()->ResumeGame();
  }
};

// The real game scene, built headless on a virtual clock with a fixed seed and a fresh
// in-memory preference store. `Advance` runs frames of 1/60 s.
class FightScene : public testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::Use(nullptr);
    platform::Random::Seed(7);
    content::RegisterScenes(runtime);
    ASSERT_TRUE(runtime.LoadScene(content::kGameScene));
    lootWindowCloser =
        &runtime.scene().CreateObject("LootWindowCloser").AddComponent<LootWindowCloser>();
    // Every component has started, and those of the playfield, which the first frame
    // places, in the second.
    runtime.Frame(1.0 / 60);
    runtime.Frame(1.0 / 60);
  }
  void TearDown() override { platform::Preferences::Use(nullptr); }

  void Advance(double seconds) { runtime.Advance(seconds); }
  game::Game& Game() { return *game::Locator::GetGame(); }
  combat::CharacterData& Hero() { return *game::Locator::GetPlayerCharacterData(); }
  combat::CharacterData* Enemy() {
    platform::GameObject* enemy = game::Locator::GetEnemy();
    return enemy != nullptr ? enemy->GetComponent<combat::CharacterData>() : nullptr;
  }
  platform::Button& ButtonNamed(const char* name) {
    return *runtime.scene().FindByName(name)->GetComponent<platform::Button>();
  }
  // Kills the current enemy at once and lets its removal and the next spawn pass.
  void KillEnemy() {
    combat::CharacterData* enemy = Enemy();
    ASSERT_NE(enemy, nullptr);
    enemy->TakeDamage(1e6f, false, 1, 0, game::Locator::GetPlayer());
  }

  platform::Runtime runtime;
  LootWindowCloser* lootWindowCloser = nullptr;
};

}  // namespace testing_support
