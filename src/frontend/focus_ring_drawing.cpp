#include "frontend/focus_ring_drawing.h"

#include "frontend/paint.h"
#include "platform/widgets/ui_scale.h"
#include "ui/dialog_keys.h"
#include "ui/gamepad_logic.h"

namespace frontend {
namespace {

constexpr SDL_Color kRing{255, 214, 90, 255};
constexpr float kRingPixels = 3;
constexpr float kRingGap = 3;

}  // namespace

void DrawFocusRing(SDL_Renderer* renderer, const platform::Scene& scene,
                   const platform::UiScaling& scaling) {
  const platform::GameObject* logic = scene.FindWithTag("GameLogic");
  if (logic == nullptr) return;
  // A dialog's focus shows at all times (it is what Enter presses); the gamepad's only
  // once the gamepad was used, and never beside a dialog's.
  const platform::Widget* focused = nullptr;
  const auto* dialogs = logic->GetComponent<ui::DialogKeys>();
  if (dialogs != nullptr) focused = dialogs->ShownFocus();
  if (focused == nullptr && (dialogs == nullptr || dialogs->Dialog() == nullptr)) {
    const auto* gamepad = logic->GetComponent<ui::GamepadLogic>();
    focused = gamepad != nullptr ? gamepad->focused() : nullptr;
  }
  if (focused == nullptr || !focused->IsShown()) return;
  const platform::Rect r = scaling.ScreenRect(*focused);
  OutlineRect(renderer,
              {r.x - kRingGap - kRingPixels, r.y - kRingGap - kRingPixels,
               r.w + 2 * (kRingGap + kRingPixels), r.h + 2 * (kRingGap + kRingPixels)},
              kRing, kRingPixels);
}

}  // namespace frontend
