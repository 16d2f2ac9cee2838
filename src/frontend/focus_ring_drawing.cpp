#include "frontend/focus_ring_drawing.h"

#include "frontend/paint.h"
#include "ui/gamepad_logic.h"

namespace frontend {
namespace {

constexpr SDL_Color kRing{255, 214, 90, 255};
constexpr float kRingPixels = 3;
constexpr float kRingGap = 3;

}  // namespace

void DrawFocusRing(SDL_Renderer* renderer, const platform::Scene& scene) {
  const platform::GameObject* logic = scene.FindWithTag("GameLogic");
  const auto* gamepad = logic != nullptr ? logic->GetComponent<ui::GamepadLogic>() : nullptr;
  const platform::Widget* focused = gamepad != nullptr ? gamepad->focused() : nullptr;
  if (focused == nullptr || !focused->IsShown()) return;
  const platform::Rect& r = focused->rect;
  OutlineRect(renderer,
              {r.x - kRingGap - kRingPixels, r.y - kRingGap - kRingPixels,
               r.w + 2 * (kRingGap + kRingPixels), r.h + 2 * (kRingGap + kRingPixels)},
              kRing, kRingPixels);
}

}  // namespace frontend
