#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace platform {

// The name a player sees for a key and that settings store: "1", "Num 1", "A", "Space",
// "Up", "Esc", "F3".
std::string KeyName(Key key);
// The key of a name KeyName gives; nullopt for any other text.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace platform
