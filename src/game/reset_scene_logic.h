#pragma once

namespace game {

// The return-to-menu sequence after a death: fresh hero, enemy gone, hero and camera
// back at the menu view, retry dialog closed and the start menu shown.
class ResetSceneLogic {
 public:
  void RetryGame();
};

}  // namespace game
