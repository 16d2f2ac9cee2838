/*
 * Keeps one key per action, loading the keys from preferences on waking and writing each changed
 * one back as it is bound. An action's enum value is its index in both keys_ and kDefaults, so
 * these must stay in the same order. Listen starts a capture that Update ends at the next key
 * press, passing the key to Bind.
 */
#include "ui/key_bindings.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/key_names.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace ui {
namespace {

std::size_t Index(BoundAction action) {
  return static_cast<std::size_t>(action);
}

}  // namespace

std::string KeyBindings::StoreKey(BoundAction action) {
  switch (action) {
    case BoundAction::kJump:
      return "KEY_JUMP";
    case BoundAction::kMenu:
      return "KEY_MENU";
    default:
      // The cast actions come first in the enum, so kCast1 with index 0 gives "KEY_CAST_1".
      return "KEY_CAST_" + std::to_string(Index(action) + 1);
  }
}

void KeyBindings::Awake() {
  for (std::size_t i = 0; i < kBoundActionCount; ++i) {
    const std::string stored =
        platform::Preferences::GetString(StoreKey(static_cast<BoundAction>(i)));
    if (stored.empty()) continue;
    const std::optional<platform::Key> key = platform::KeyNamed(stored);
    // A rejected entry leaves the default that keys_ already holds.
    if (!key || *key == platform::Key::kEscape) {
      platform::Log::Write("The stored key \"" + stored + "\" for " +
                           StoreKey(static_cast<BoundAction>(i)) +
                           " is not a key; the default is used");
      continue;
    }
    keys_[i] = *key;
  }
  // A damaged store could give one key to two actions: then every action gets its default.
  for (std::size_t i = 0; i < kBoundActionCount; ++i) {
    // The count includes the entry itself, so 2 means a clash. A stored kAlpha1 for the jump
    // clashes with cast 1 if that still has its default.
    if (std::count(keys_.begin(), keys_.end(), keys_[i]) > 1) {
      platform::Log::Write("Two actions were stored on one key; the default keys are used");
      // Only the keys in memory are reset; the stored entries stay as they are.
      keys_ = kDefaults;
      break;
    }
  }
}

bool KeyBindings::Bind(BoundAction action, platform::Key key) {
  if (key == platform::Key::kEscape) return false;
  // Taken before any change, since the other action receives it: with the defaults, binding kJump
  // to kAlpha1 moves kCast1 to kSpace.
  const platform::Key old = keys_[Index(action)];
  for (std::size_t i = 0; i < kBoundActionCount; ++i) {
    if (i != Index(action) && keys_[i] == key) {
      keys_[i] = old;
      Store(static_cast<BoundAction>(i));
    }
  }
  keys_[Index(action)] = key;
  Store(action);
  if (onChanged) onChanged();
  return true;
}

bool KeyBindings::IsBound(platform::Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void KeyBindings::Listen(BoundAction action) {
  listening_ = action;
  if (onChanged) onChanged();
}

bool KeyBindings::HoldsKeyboard() const {
  // The frame number keeps the keyboard held after listening has ended, for components that update
  // later in the same frame.
  return listening_.has_value() || tookKeyInFrame_ == clock().FrameCount();
}

void KeyBindings::Update() {
  if (!listening_) return;
  const platform::Input& input = scene().runtime().input();
  for (int k = 0; k < static_cast<int>(platform::Key::kCount); ++k) {
    const auto key = static_cast<platform::Key>(k);
    if (!input.GetKeyDown(key)) continue;
    const BoundAction action = *listening_;
    // Listening must end before Bind runs, because Bind raises onChanged and its handler would
    // otherwise still see a capture in progress.
    listening_.reset();
    tookKeyInFrame_ = clock().FrameCount();
    // Escape gives up; a key with no name cannot be shown, so it is not taken either.
    if (key == platform::Key::kEscape || platform::KeyName(key).empty() || !Bind(action, key)) {
      // A successful Bind has already raised onChanged, so only a refused key gets here.
      if (onChanged) onChanged();
    }
    return;
  }
}

void KeyBindings::Store(BoundAction action) const {
  platform::Preferences::SetString(StoreKey(action), platform::KeyName(KeyFor(action)));
}

}  // namespace ui
