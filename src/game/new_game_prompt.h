#pragma once

namespace game {

class Game;

// The start menu's New game: at once on a fresh install; with a saved hero it asks
// first in the modal box, Cancel keeping the hero, so one tap never wipes a save.
void PromptNewGame(Game& game);

}  // namespace game
