#pragma once

#include <map>

#include <SDL2/SDL.h>

#include "platform/input.h"

namespace frontend {

// The game controllers through SDL's GameController API: every controller plugged in
// (also after start) is opened and closed again when it is pulled; its buttons, d-pad,
// left stick and right trigger are reported to the game as the gamepad keys of
// platform::Input (kPadA …), the stick as the d-pad and the trigger as kPadRightTrigger.
class Gamepads {
 public:
  // Opens the game-controller subsystem; without it no controller is reported.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Takes the controller events; false for any other event.
  bool Handle(const SDL_Event& event, platform::Input& input);
  int connected() const { return static_cast<int>(open_.size()); }

 private:
  // The stick or trigger of one controller pushed past its threshold, per direction.
  struct Pushed {
    bool left = false, right = false, up = false, down = false, trigger = false;
  };
  void Axis(const SDL_ControllerAxisEvent& event, platform::Input& input);

  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<SDL_JoystickID, Pushed> pushed_;
};

}  // namespace frontend
