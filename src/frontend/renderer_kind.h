#pragma once

#include <optional>
#include <string_view>

namespace frontend {

// Which SDL renderer draws the window: the accelerated one (falling back to software when
// the machine has none), or SDL's software renderer, which never loads a GL driver.
enum class RendererKind { kAccelerated, kSoftware };

// The preference that keeps the player's choice, as "accelerated" or "software"; the
// command line's --renderer wins over it.
inline constexpr std::string_view kRendererSetting = "RENDERER";

// "accelerated" or "software"; nullopt for any other text.
inline std::optional<RendererKind> ReadRendererKind(std::string_view text) {
  if (text == "accelerated") return RendererKind::kAccelerated;
  if (text == "software") return RendererKind::kSoftware;
  return std::nullopt;
}

inline std::string_view RendererKindName(RendererKind kind) {
  return kind == RendererKind::kSoftware ? "software" : "accelerated";
}

}  // namespace frontend
