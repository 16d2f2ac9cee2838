/*
 * Stamps key and focus events with the number of the coming frame, so that the per-frame queries
 * just compare a stamp with the clock's count. An event reported at count 41 is stamped 42 and
 * reads true while the count is 42.
 */
#include "platform/input.h"

#include "platform/clock.h"

namespace platform {

void Input::KeyPressed(Key key) {
  if (key >= Key::kCount) return;
  State& state = keys_[Index(key)];
  // Key repeat reports a held key again; that is no new press.
  if (state.held) return;
  state.held = true;
  state.downFrame = clock_.FrameCount() + 1;
}

void Input::KeyReleased(Key key) {
  if (key >= Key::kCount) return;
  State& state = keys_[Index(key)];
  state.held = false;
  state.upFrame = clock_.FrameCount() + 1;
}

bool Input::GetKeyDown(Key key) const {
  return key < Key::kCount && keys_[Index(key)].downFrame == clock_.FrameCount();
}

bool Input::GetKeyUp(Key key) const {
  return key < Key::kCount && keys_[Index(key)].upFrame == clock_.FrameCount();
}

void Input::FocusLost() {
  focusLostFrame_ = clock_.FrameCount() + 1;
}

bool Input::LostFocus() const {
  return focusLostFrame_ == clock_.FrameCount();
}

// Reads the live flag, not a stamp: a key pressed and released between two frames gives both
// GetKeyDown and GetKeyUp in the next one, yet is not held.
bool Input::GetKey(Key key) const {
  return key < Key::kCount && keys_[Index(key)].held;
}

}  // namespace platform
