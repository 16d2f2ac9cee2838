/*
 * Converts between keys and their display names; KeyNamed searches by calling KeyName, so a name
 * is spelled in one place.
 */
#include "platform/key_names.h"

namespace platform {

std::string KeyName(Key key) {
  const int k = static_cast<int>(key);
  // The range tests need the enumerators of a group to stay consecutive in Key: kKeypad3 is 13,
  // less 10 for kKeypad0 leaves 3, hence "Num 3".
  if (key >= Key::kAlpha0 && key <= Key::kAlpha9) {
    return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::kAlpha0)));
  }
  if (key >= Key::kKeypad0 && key <= Key::kKeypad9) {
    return "Num " + std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::kKeypad0)));
  }
  if (key >= Key::kA && key <= Key::kZ) {
    return std::string(1, static_cast<char>('A' + k - static_cast<int>(Key::kA)));
  }
  switch (key) {
    case Key::kSpace:
      return "Space";
    case Key::kUpArrow:
      return "Up";
    case Key::kEscape:
      return "Esc";
    case Key::kF3:
      return "F3";
    default:
      return "";
  }
}

std::optional<Key> KeyNamed(std::string_view name) {
  for (int k = 0; k < static_cast<int>(Key::kCount); ++k) {
    const Key key = static_cast<Key>(k);
    // The match is exact, so "a" does not find kA.
    if (KeyName(key) == name) return key;
  }
  return std::nullopt;
}

}  // namespace platform
