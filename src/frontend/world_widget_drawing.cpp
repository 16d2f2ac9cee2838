/*
 * Draws the widgets that hang in the playfield, then the buff icons above health bars. Both passes
 * share one projection and size their areas through Place, so the icons line up with the bar as
 * drawn. The icons come last and therefore lie over the world widgets.
 */
#include "frontend/world_widget_drawing.h"

#include <algorithm>

#include "combat/character_data.h"
#include "frontend/buff_icons.h"
#include "frontend/projection.h"
#include "frontend/widget_drawing.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/world_space.h"
#include "ui/health_bar.h"

namespace frontend {
namespace {

// A character's buff icons over its health bar, in world units.
constexpr float kIconUnits = 0.3f;
constexpr float kIconGapUnits = 0.06f;

// Turns world units into canvas pixels, centred on the object; the rect's own x and y play no
// part. With a scale of 0.5 and 80 pixels per unit, one widget unit is 40 pixels, so a rect 2 wide
// covers 80 and starts 40 left of the centre.
WidgetPlacement Place(const Projection& projection, const platform::Widget& widget,
                      const platform::WorldSpace& marker) {
  const float pixels = marker.scale * projection.PixelsPerUnit();
  const SDL_FPoint centre = projection.ToCanvas(widget.gameObject().Position());
  const float w = widget.rect.w * pixels;
  const float h = widget.rect.h * pixels;
  return {.area = {centre.x - w / 2, centre.y - h / 2, w, h},
          .textScale = pixels,
          .opacity = std::clamp(marker.opacity, 0.0f, 1.0f),
          .outlinedText = true};
}

void DrawBuffsOverHealthBar(SDL_Renderer* renderer, TextPainter& text, const Projection& projection,
                            const platform::GameObject& character) {
  const auto* data = character.GetComponent<combat::CharacterData>();
  const auto* health = character.GetComponent<ui::HealthBar>();
  if (data == nullptr || data->buffs.empty() || health == nullptr || !health->healthBar) return;
  const auto* bar = health->healthBar->GetComponent<platform::ProgressBar>();
  // A missing bar also gives a null marker, so the test below covers both before `bar` is used.
  const platform::WorldSpace* marker = bar != nullptr ? platform::WorldSpace::Of(*bar) : nullptr;
  if (marker == nullptr || !bar->IsShown()) return;
  const WidgetPlacement under = Place(projection, *bar, *marker);
  const float side = kIconUnits * projection.PixelsPerUnit();
  const float gap = kIconGapUnits * projection.PixelsPerUnit();
  const float count = static_cast<float>(data->buffs.size());
  // Centres the row on the bar: `count` icons with one gap fewer between them. At 80 pixels per
  // unit a side is 24 and a gap 4.8, so three icons take 81.6 and start 40.8 left of the bar's
  // middle.
  float x = under.area.x + under.area.w / 2 - (count * side + (count - 1) * gap) / 2;
  const float y = under.area.y - gap - side;
  for (const auto& buff : data->buffs) {
    // An empty entry leaves no hole, as x moves on only after an icon is drawn.
    if (!buff) continue;
    DrawBuffIcon(renderer, text, buff->buffType, {x, y, side, side}, under.opacity);
    x += side + gap;
  }
}

}  // namespace

void DrawWorldWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text) {
  DrawWorldWidgets(renderer, scene, text, platform::ShownWidgets(scene));
}

void DrawWorldWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                      const std::vector<platform::Widget*>& shown) {
  const Projection projection(scene);
  for (const platform::Widget* widget : shown) {
    // Widgets without a marker are canvas widgets and are passed over here; those drawn are never
    // lit as hovered.
    if (const platform::WorldSpace* marker = platform::WorldSpace::Of(*widget)) {
      DrawWidget(renderer, text, *widget, Place(projection, *widget, *marker), false);
    }
  }
  for (const platform::GameObject* object : scene.Objects()) {
    if (object->ActiveInHierarchy()) DrawBuffsOverHealthBar(renderer, text, projection, *object);
  }
}

}  // namespace frontend
