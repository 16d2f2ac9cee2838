#include "frontend/widget_drawing.h"

#include <algorithm>
#include <vector>

#include "frontend/draw_order.h"
#include "frontend/paint.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"

namespace frontend {
namespace {

constexpr float kBarOutlineShade = 0.5f;

SDL_FRect ToSdlRect(const platform::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

void DrawProgressBar(SDL_Renderer* renderer, const platform::ProgressBar& bar) {
  const SDL_FRect area = ToSdlRect(bar.rect);
  const SDL_Color background = ToSdlColor(bar.background);
  FillRect(renderer, area, background);
  SDL_FRect filled = area;
  filled.w = area.w * std::clamp(bar.fillAmount, 0.0f, 1.0f);
  if (filled.w > 0) FillRect(renderer, filled, ToSdlColor(bar.fill));
  OutlineRect(renderer, area, Shade(background, kBarOutlineShade), 1.0f);
}

void DrawWidget(SDL_Renderer* renderer, const platform::Widget& widget) {
  if (const auto* bar = dynamic_cast<const platform::ProgressBar*>(&widget)) {
    DrawProgressBar(renderer, *bar);
  }
}

}  // namespace

void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene) {
  std::vector<const platform::Widget*> widgets;
  for (const platform::GameObject* object : ObjectsInDrawOrder(scene)) {
    for (const auto& component : object->components()) {
      const auto* widget = dynamic_cast<const platform::Widget*>(component.get());
      if (widget != nullptr && widget->enabled) widgets.push_back(widget);
    }
  }
  std::stable_sort(
      widgets.begin(), widgets.end(),
      [](const platform::Widget* a, const platform::Widget* b) { return a->layer < b->layer; });
  for (const platform::Widget* widget : widgets) DrawWidget(renderer, *widget);
}

}  // namespace frontend
