/*
 * Lays out a buff bar by moving a cursor over the placement, handing each icon to DrawBuffIcon and
 * each countdown to the text painter.
 */
#include "frontend/buff_bar_drawing.h"

#include "frontend/buff_icons.h"

namespace frontend {
namespace {

constexpr float kCountdownHeight = 18;
constexpr float kCountdownSize = 15;
constexpr float kGap = 8;
constexpr platform::Color kCountdown{0.98f, 0.97f, 0.92f, 1};
constexpr SDL_Color kCountdownOutline{16, 14, 20, 230};

}  // namespace

void DrawBuffBar(SDL_Renderer* renderer, TextPainter& text, const ui::BuffBar& bar,
                 const WidgetPlacement& placement) {
  const ui::BuffUI* buffs = bar.buffs.Get();
  if (buffs == nullptr) return;
  const SDL_FRect& area = placement.area;
  const float side = area.h - kCountdownHeight;
  if (side <= 0) return;
  float x = area.x;
  float y = area.y;
  for (const ui::BuffUI::BuffGridHolder& holder : buffs->holders) {
    // An empty holder is passed over before the cursor moves, so it leaves no gap.
    if (!holder.buff) continue;
    // The first test keeps an icon wider than the placement from wrapping forever onto new rows.
    // In an area 100 wide and 58 high, icons of 40 start at 0 and 48; the third would end at 136,
    // so it wraps.
    if (x > area.x && x + side > area.x + area.w) {
      x = area.x;
      y += area.h;
    }
    DrawBuffIcon(renderer, text, holder.buff->buffType, {x, y, side, side}, placement.opacity);
    const platform::TextRun countdown{holder.durationText, {kCountdown}};
    text.Draw({countdown}, kCountdownSize, platform::TextAlign::kCenter,
              {x - kGap / 2, y + side, side + kGap, kCountdownHeight},
              {.opacity = placement.opacity, .outline = kCountdownOutline, .outlinePixels = 1});
    x += side + kGap;
  }
}

}  // namespace frontend
