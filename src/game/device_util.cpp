/*
 * Stateless helpers that read the clock, run an action after a delay and turn identifiers into
 * display text.
 */
#include "game/device_util.h"

#include <cctype>

#include "platform/clock.h"
#include "platform/scene.h"

namespace game {
namespace {

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold.
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::int64_t DeviceUtil::GetEpochTimeInSeconds() {
  if (platform::Scene* scene = platform::Scene::Current()) return scene->clock().EpochSeconds();
  return platform::Clock().EpochSeconds();
}

platform::Routine DeviceUtil::Timeout(std::function<void()> action, float time) {
  co_await platform::WaitRealSeconds{time};
  if (action) action();
}

std::optional<std::string> DeviceUtil::ToProperCase(const std::string& toBeProperCased) {
  // Short text ends here, so spaced[0] below has a character to work on. "FamilySword" becomes
  // "Family Sword", is lowered throughout and gets its first letter back; "HPBar" becomes "H p
  // bar", since each capital is split off.
  if (toBeProperCased.size() < 3) return std::nullopt;
  std::string spaced;
  spaced.reserve(toBeProperCased.size() * 2);
  for (std::size_t i = 0; i < toBeProperCased.size(); ++i) {
    const char c = toBeProperCased[i];
    // An upper-case letter not at a word boundary, i.e. right after a word character.
    if (c >= 'A' && c <= 'Z' && i > 0 && IsWordChar(toBeProperCased[i - 1])) spaced += ' ';
    spaced += c;
  }
  for (char& c : spaced) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  spaced[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spaced[0])));
  return spaced;
}

}  // namespace game
