#pragma once

#include <optional>
#include <string_view>

#include "platform/color.h"

namespace platform {

// Reads a colour written as hexadecimal digits, without a leading '#': six digits are
// RRGGBB with full opacity, eight are RRGGBBAA; either case. Null for anything else.
std::optional<Color> ParseHexColor(std::string_view digits);

}  // namespace platform
