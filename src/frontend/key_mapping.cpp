/*
 * Translates SDL key codes into platform keys and forwards presses and releases, dropping keys
 * that have no counterpart.
 */
#include "frontend/key_mapping.h"

#include <optional>

namespace frontend {
namespace {

std::optional<platform::Key> KeyOf(SDL_Keycode key) {
  // Relies on the digits, letters and keypad digits each being numbered consecutively in
  // platform::Key, as they are in SDL: SDLK_c is 2 past SDLK_a and so gives kA + 2.
  auto offset = [](platform::Key first, int by) {
    return static_cast<platform::Key>(static_cast<int>(first) + by);
  };
  if (key >= SDLK_0 && key <= SDLK_9) return offset(platform::Key::kAlpha0, key - SDLK_0);
  if (key >= SDLK_a && key <= SDLK_z) return offset(platform::Key::kA, key - SDLK_a);
  if (key == SDLK_KP_0) return platform::Key::kKeypad0;
  if (key == SDLK_SPACE) return platform::Key::kSpace;
  if (key == SDLK_UP) return platform::Key::kUpArrow;
  if (key == SDLK_ESCAPE) return platform::Key::kEscape;
  if (key == SDLK_F3) return platform::Key::kF3;
  // Both Enter keys report as one key, so the game cannot tell them apart.
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return platform::Key::kReturn;
  if (key == SDLK_TAB) return platform::Key::kTab;
  if (key == SDLK_LEFT) return platform::Key::kLeftArrow;
  if (key == SDLK_RIGHT) return platform::Key::kRightArrow;
  // SDL numbers the keypad 1 … 9 apart from its 0.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return offset(platform::Key::kKeypad1, key - SDLK_KP_1);
  return std::nullopt;
}

}  // namespace

void ReportKey(platform::Input& input, const SDL_KeyboardEvent& event) {
  if (event.repeat != 0) return;
  const std::optional<platform::Key> key = KeyOf(event.keysym.sym);
  if (!key) return;
  // Whatever is not SDL_KEYDOWN counts as a release, so callers must pass only keyboard press and
  // release events.
  if (event.type == SDL_KEYDOWN) {
    input.KeyPressed(*key);
  } else {
    input.KeyReleased(*key);
  }
}

}  // namespace frontend
