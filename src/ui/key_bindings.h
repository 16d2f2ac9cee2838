#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/input.h"

namespace ui {

// What a player can put on a key of their own choice.
enum class BoundAction : std::uint8_t {
  kCast1,
  kCast2,
  kCast3,
  kCast4,
  kCast5,
  kCast6,
  kJump,
  kMenu
};
inline constexpr std::size_t kBoundActionCount = 8;

// The player's keys for the six cast slots, the jump and the game menu, kept in the
// preference store ("KEY_CAST_1" … "KEY_CAST_6", "KEY_JUMP", "KEY_MENU", each a key name)
// and read at scene start. One key does one thing: binding a key that another action
// has swaps the two. Escape always opens and closes the menu, so it cannot be bound to
// anything else. While it listens for the key of an action, the next key pressed is
// taken for it (Escape gives up listening), and other keyboard readers keep off it.
class KeyBindings : public platform::Component {
 public:
  static constexpr std::array<platform::Key, kBoundActionCount> kDefaults{
      platform::Key::kAlpha1, platform::Key::kAlpha2, platform::Key::kAlpha3,
      platform::Key::kAlpha4, platform::Key::kAlpha5, platform::Key::kAlpha6,
      platform::Key::kSpace,  platform::Key::kM};

  // The preference key of an action's binding.
  static std::string StoreKey(BoundAction action);

  // Raised after any binding changed or listening ended.
  std::function<void()> onChanged;

  void Awake() override;
  void Update() override;

  platform::Key KeyFor(BoundAction action) const { return keys_[static_cast<std::size_t>(action)]; }
  bool IsBound(platform::Key key) const;
  // Binds and stores; false (nothing changes) for Escape.
  bool Bind(BoundAction action, platform::Key key);
  void Listen(BoundAction action);
  std::optional<BoundAction> listening() const { return listening_; }
  // Whether keys are the bindings' business this frame: listening, or a key was just
  // taken. Cast keys and the menu keys are then left alone.
  bool HoldsKeyboard() const;

 private:
  void Store(BoundAction action) const;

  std::array<platform::Key, kBoundActionCount> keys_ = kDefaults;
  std::optional<BoundAction> listening_;
  std::int64_t tookKeyInFrame_ = -1;
};

}  // namespace ui
