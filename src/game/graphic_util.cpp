/*
 * Builds colour tags for label text; the Color overload formats its channels as hex and passes
 * them to the string overload.
 */
#include "game/graphic_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

// 0.5 scales to 127.5 and rounds to 128, printed as 80. The limit of 255 keeps two digits per
// channel, which hex[8] relies on.
int Channel(float value) {
  const float scaled = std::round(value * 255.0f);
  if (!(scaled >= 0.0f)) return 0;  // also NaN
  return static_cast<int>(std::min(scaled, 255.0f));
}

}  // namespace

std::string GraphicUtil::ColorText(const std::string& text, platform::Color baseColor) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", Channel(baseColor.r), Channel(baseColor.g),
                Channel(baseColor.b));
  return ColorText(text, std::string(hex));
}

std::string GraphicUtil::ColorText(const std::string& text, const std::string& baseColor) {
  return "<color=" + baseColor + ">" + text + "</color>";
}

}  // namespace game
