/*
 * Runs the steps of the return to the menu across combat, spells and interface, skipping those
 * whose object is absent.
 */
#include "game/reset_scene_logic.h"

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "spells/spell_logic.h"
#include "ui/scrolling_combat_text.h"
#include "ui/ui_handler.h"

namespace game {

void ResetSceneLogic::RetryGame() {
  if (combat::CharacterData* hero = Locator::GetPlayerCharacterData()) hero->ClearBuffsAndStats();
  // Kept for two uses: the enemies and camera, and the scene whose combat texts are cleared.
  Game* game = Locator::GetGame();
  if (game != nullptr) {
    game->RemoveAllEnemies();
    game->ResetPlayerAndCameraLocation();
  }
  if (spells::SpellLogic* spellLogic = Locator::GetSpellLogic()) spellLogic->ClearEffects();
  if (game != nullptr) ui::ScrollingCombatText::ClearAll(game->scene());
  if (ui::UIHandler* handler = Locator::GetUIHandler()) handler->ResetUI();
}

}  // namespace game
