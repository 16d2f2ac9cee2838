#include "game/game.h"

namespace game {

void Game::EnemyDied(combat::CharacterData&) {}

void Game::PlayerDied() {}

}  // namespace game
