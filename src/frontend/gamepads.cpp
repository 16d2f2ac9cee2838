/*
 * Turns SDL controller events into key presses and releases on the game's input. Handle opens and
 * closes pads as they come and go, maps buttons directly, and passes stick and trigger movement to
 * Axis, which remembers for each pad what counts as pushed. The left stick reports the same keys
 * as the directional pad, so code reading the input cannot tell them apart.
 */
#include "frontend/gamepads.h"

#include <optional>
#include <string>

#include "platform/log.h"

namespace frontend {
namespace {

using platform::Key;

// Past this share of its range a stick counts as pushed, and back below half of it as
// released, so a stick resting near the threshold does not flicker.
constexpr Sint16 kPushed = 16000;
constexpr Sint16 kReleased = 8000;

// Buttons without a key give nothing; Handle still takes their events.
std::optional<Key> KeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::kPadA;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::kPadB;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::kPadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::kPadY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::kPadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::kPadRightShoulder;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::kPadStart;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::kPadBack;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::kPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::kPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::kPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::kPadRight;
    default:
      return std::nullopt;
  }
}

// Reports a change of a pushed direction as a press or a release.
void Report(platform::Input& input, bool& pushed, bool now, Key key) {
  // Axis events arrive for every small movement, so only a change of state gets through; otherwise
  // a held stick would press its key again and again.
  if (pushed == now) return;
  pushed = now;
  if (now) {
    input.KeyPressed(key);
  } else {
    input.KeyReleased(key);
  }
}

// `sign` picks the direction looked at, and the state so far picks the threshold. A value of 12000
// keeps a pushed stick pushed but does not push a released one. The sum is done in int because -1
// times -32768 does not fit in Sint16.
bool Past(Sint16 value, bool pushed, int sign) {
  const int v = sign * static_cast<int>(value);
  return pushed ? v > kReleased : v > kPushed;
}

}  // namespace

Gamepads::Gamepads() {
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) {
    platform::Log::Write(std::string("Gamepads are not available: ") + SDL_GetError());
  }
}

Gamepads::~Gamepads() {
  // Controllers have to be closed while the subsystem is still running.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Handle(const SDL_Event& event, platform::Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In this event `which` is a device index, while in the removal and input events it is an
      // instance id. The id is therefore looked up from the opened controller and used as the key.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (controller == nullptr) {
        platform::Log::Write(std::string("Could not open a gamepad: ") + SDL_GetError());
        return true;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (open_.count(id) != 0) {
        // SDL counts opens of the same controller, so this close only undoes the extra one and the
        // stored pointer stays valid.
        SDL_GameControllerClose(controller);  // already open: SDL reports a pad once more
      } else {
        open_[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        platform::Log::Write(std::string("Gamepad connected: ") + (name != nullptr ? name : "?"));
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(event.cdevice.which);
      if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        pushed_.erase(event.cdevice.which);
        platform::Log::Write("Gamepad disconnected");
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const std::optional<Key> key = KeyOf(event.cbutton.button)) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          input.KeyPressed(*key);
        } else {
          input.KeyReleased(*key);
        }
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Axis(event.caxis, input);
      return true;
    default:
      return false;
  }
}

void Gamepads::Axis(const SDL_ControllerAxisEvent& event, platform::Input& input) {
  // A pad's first axis event creates its entry here.
  Pushed& p = pushed_[event.which];
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Left goes before right, so a stick thrown from -20000 to 20000 in one event releases left
      // and then presses right.
      Report(input, p.left, Past(event.value, p.left, -1), Key::kPadLeft);
      Report(input, p.right, Past(event.value, p.right, 1), Key::kPadRight);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's vertical axis grows downward, so up is the negative side.
      Report(input, p.up, Past(event.value, p.up, -1), Key::kPadUp);
      Report(input, p.down, Past(event.value, p.down, 1), Key::kPadDown);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      // A trigger rests at 0 and only goes up, so one direction is enough.
      Report(input, p.trigger, Past(event.value, p.trigger, 1), Key::kPadRightTrigger);
      break;
    default:
      break;
  }
}

}  // namespace frontend
