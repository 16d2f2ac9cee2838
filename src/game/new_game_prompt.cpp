/*
 * Decides from the FIRST_TIME preference whether NewGame runs at once or waits for the player's
 * consent.
 */
#include "game/new_game_prompt.h"

#include "game/game.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/widgets/modal_box.h"

namespace game {

void PromptNewGame(Game& game) {
  if (platform::Preferences::GetInt(Game::FIRST_TIME, 1) == 1) {
    game.NewGame();
    return;
  }
  platform::ModalBox* box = platform::ModalBox::Find(game.scene());
  // Without a box nobody can be asked, so the save is left untouched.
  if (box == nullptr) {
    platform::Log::Write("Could not load the modal box manager while creating a modal box.");
    return;
  }
  // The box may be answered after the Game is destroyed; the weak handle then turns the answer
  // into nothing.
  const platform::Handle<Game> target(&game);
  box->Open(
      {0, 0, 0, 0}, "Start over? Your hero, items and spells will be lost.", "", "Start over",
      [target] {
        if (Game* g = target.Get()) g->NewGame();
      },
      "Cancel");
}

}  // namespace game
