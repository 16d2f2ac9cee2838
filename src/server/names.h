#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kMaxNameCharacters = 32;

// One path segment with its percent escapes decoded; nothing when an escape is
// malformed. "+" stays "+": it is not a space in a path.
std::optional<std::string> DecodeSegment(std::string_view segment);

// Whether a decoded name may go on the board without breaking its line format: valid
// UTF-8 of 1 to 32 characters with no "|" and no control character (C0, DEL, C1).
bool IsValidName(std::string_view name);

// A score in plain decimal digits, 0 … 2^31 − 1; nothing otherwise.
std::optional<std::int32_t> ParseScore(std::string_view text);

// A paging number in plain decimal digits, 0 … 2^31 − 1; nothing otherwise.
std::optional<std::int64_t> ParseCount(std::string_view text);

}  // namespace server
