#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

class Clock;

// Keys the game reads: the digits of the main row and of the keypad, the letters, Space,
// the up arrow, Escape and F3.
enum class Key : std::uint8_t {
  kAlpha0,
  kAlpha1,
  kAlpha2,
  kAlpha3,
  kAlpha4,
  kAlpha5,
  kAlpha6,
  kAlpha7,
  kAlpha8,
  kAlpha9,
  kKeypad0,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  kSpace,
  kUpArrow,
  kEscape,
  kF3,
  // Enter (main or keypad), Tab and the side arrows: they answer dialogs and are never
  // bound to an action, so they have no key name.
  kReturn,
  kTab,
  kLeftArrow,
  kRightArrow,
  // A gamepad's buttons: the four face buttons, the shoulders, Start and Back, the d-pad
  // (the left stick reads as it) and the right trigger.
  kPadA,
  kPadB,
  kPadX,
  kPadY,
  kPadLeftShoulder,
  kPadRightShoulder,
  kPadStart,
  kPadBack,
  kPadUp,
  kPadDown,
  kPadLeft,
  kPadRight,
  kPadRightTrigger,
  kCount
};

// The keyboard as the game sees it, frame by frame. The frontend reports presses and
// releases between frames; a key pressed (or released) then reads as pressed (or
// released) during the whole next frame only, and as held from its press to its
// release. Tests report keys the same way.
class Input {
 public:
  explicit Input(const Clock& clock) : clock_(clock) {}

  void KeyPressed(Key key);
  void KeyReleased(Key key);

  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool GetKey(Key key) const;

  // The window lost the focus (the player switched away, or the phone sent the game to
  // the background); reads as true during the whole next frame.
  void FocusLost();
  bool LostFocus() const;

 private:
  struct State {
    std::int64_t downFrame = -1;
    std::int64_t upFrame = -1;
    bool held = false;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  const Clock& clock_;
  std::array<State, static_cast<std::size_t>(Key::kCount)> keys_{};
  std::int64_t focusLostFrame_ = -1;
};

}  // namespace platform
