/*
 * Draws spell slots, cooldowns, the cast bar, spell book rows, tooltips and the spell book image
 * at places the caller has worked out. DrawSpellWidget tests the widget's runtime type, hands it
 * to the matching helper and reports whether it knew the type. The helpers read the widget's
 * state, fade their colours by the placement's opacity and send text through Write, which gives it
 * a dark outline. DrawDraggedSpell works from the input state instead, and has to run after the
 * widgets for its icon to lie on top of them.
 */
#include "frontend/spell_widget_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "frontend/canvas.h"
#include "frontend/paint.h"
#include "frontend/spell_icons.h"
#include "frontend/spell_paint.h"
#include "platform/rich_text.h"
#include "platform/widgets/cast_bar.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_book_row.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/tooltip_panel.h"

namespace frontend {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr SDL_Color kSlotFace{18, 18, 26, 235};
constexpr SDL_Color kSlotEdge{120, 108, 84, 255};
constexpr SDL_Color kSlotEdgeHovered{236, 200, 110, 255};
// About 65 percent opaque, so the icon stays recognisable under the shade.
constexpr SDL_Color kCooldownShade{0, 0, 0, 165};
constexpr SDL_Color kCastBack{18, 18, 26, 225};
constexpr SDL_Color kCastFill{232, 170, 48, 255};
constexpr SDL_Color kRowFace{42, 44, 58, 235};
constexpr SDL_Color kRowEdge{88, 82, 70, 255};
// Solid, so that the text under a tooltip never shows through its own.
constexpr SDL_Color kTooltipFace{14, 14, 20, 255};
constexpr SDL_Color kTooltipEdge{176, 150, 96, 255};
constexpr SDL_Color kOutline{10, 10, 14, 230};
constexpr platform::Color kWhiteText{1, 1, 1, 1};
// In pixels and not scaled with the slot.
constexpr float kIconInset = 3;
// The dragged icon is drawn a little smaller than a slot, centred on the pointer.
constexpr float kDraggedSize = 56;

// Takes `by` off all four sides: a width of 40 inset by 3 becomes 34. Nothing is clamped, so both
// sides of the rectangle must be longer than twice `by`.
SDL_FRect Inset(const SDL_FRect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// The content is parsed as rich text, so markup inside a name or a row takes effect; colour and
// weight are only the style it starts from.
void Write(TextPainter& text, const std::string& content, float size, platform::Color color,
           bool bold, platform::TextAlign align, const SDL_FRect& box, float opacity = 1) {
  platform::TextStyle style{color, bold, false, 0};
  // The outline grows with the text, 2 pixels at size 28, and stays at 1 for sizes up to 14.
  text.Draw(platform::ParseRichText(content, style), size, align, box,
            {.opacity = opacity, .outline = kOutline, .outlinePixels = std::max(1.0f, size / 14)});
}

void DrawSlot(SDL_Renderer* renderer, TextPainter& text, const platform::SpellSlot& slot,
              const WidgetPlacement& at, bool hovered) {
  FillRect(renderer, at.area, Faded(kSlotFace, at.opacity));
  // An empty slot still gets its face and edge. The shared pointer keeps the record alive while
  // its icon is drawn.
  if (const std::shared_ptr<platform::SpellRecord> spell = slot.GetSpellInfo()) {
    DrawSpellIcon(renderer, spell->RecordIcon(), Inset(at.area, kIconInset), at.opacity);
  }
  OutlineRect(renderer, at.area, Faded(hovered ? kSlotEdgeHovered : kSlotEdge, at.opacity), 2);
  if (!slot.keyHint.empty()) {
    const float size = std::max(11.0f, at.area.h * 0.24f);
    // Places the hint at the lower left. For a slot 64 high the size is 15.36, so the box starts
    // 44.64 down, is 17.36 high and ends 2 pixels above the bottom edge. Slots less than about 46
    // high use the minimum size of 11.
    Write(text, slot.keyHint, size, kWhiteText, true, platform::TextAlign::kLeft,
          {at.area.x + 5, at.area.y + at.area.h - size - 4, at.area.w, size + 2}, at.opacity);
  }
}

// Whole seconds are rounded up, so 2.1 reads "3" and the count never shows less than is left.
// Below one second it switches to tenths, where 0.44 reads "0.4" and 0.97 reads "1.0".
std::string SecondsText(double seconds) {
  char buffer[16];
  if (seconds >= 1) {
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(std::ceil(seconds)));
  } else {
    std::snprintf(buffer, sizeof buffer, "%.1f", seconds);
  }
  return buffer;
}

void DrawCooldown(SDL_Renderer* renderer, TextPainter& text, const platform::SlotCooldown& cooldown,
                  const WidgetPlacement& at) {
  const float left = cooldown.RemainingFraction();
  if (left <= 0) return;
  // The wedge is a round shape big enough to reach the corners of the slot, so without this clip
  // it would spill over the sides.
  const SDL_Rect clip{
      static_cast<int>(std::floor(at.area.x)), static_cast<int>(std::floor(at.area.y)),
      static_cast<int>(std::ceil(at.area.w)), static_cast<int>(std::ceil(at.area.h))};
  SDL_RenderSetClipRect(renderer, &clip);
  // What is still to run: from the 12 o'clock line clockwise back round to it.
  const SDL_FPoint centre{at.area.x + at.area.w / 2, at.area.y + at.area.h / 2};
  // Half the diagonal is the distance from the centre to a corner, about 45 for a 64 by 64 slot.
  // With a quarter left the wedge starts at 9 o'clock and ends at 12, so the cleared part grows
  // clockwise from the top.
  FillWedge(renderer, centre, std::hypot(at.area.w, at.area.h) / 2, kTurn * (1 - left),
            kTurn * left, Faded(kCooldownShade, at.opacity));
  // Null turns clipping off altogether, for the text below and for whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
  Write(text, SecondsText(cooldown.RemainingSeconds()), at.area.h * 0.36f, kWhiteText, true,
        platform::TextAlign::kCenter, at.area, at.opacity);
}

void DrawCastBar(SDL_Renderer* renderer, TextPainter& text, const platform::CastBar& bar,
                 const WidgetPlacement& at) {
  if (!bar.IsCasting()) return;
  FillRect(renderer, at.area, Faded(kCastBack, at.opacity));
  SDL_FRect filled = Inset(at.area, 2);
  // Scaled after the inset, so the fill keeps its margin and reaches the right end exactly when
  // progress is 1.
  filled.w *= bar.Progress();
  FillRect(renderer, filled, Faded(kCastFill, at.opacity));
  OutlineRect(renderer, at.area, Faded(kSlotEdge, at.opacity), 2);
  // The bar may be casting without a record to name, and is then drawn without text.
  if (const platform::SpellRecord* spell = bar.casting()) {
    Write(text, spell->RecordName(), at.area.h * 0.62f, kWhiteText, true,
          platform::TextAlign::kCenter, at.area, at.opacity);
  }
}

// The size is before the tooltip's text scale is applied.
struct RowLook {
  float size;
  platform::Color color;
  bool bold;
};

RowLook LookOf(const std::string& style) {
  static const std::map<std::string, RowLook> looks = {
      {"SpellTitle", {20, {0.96f, 0.80f, 0.36f, 1}, true}},
      {"SpellAttribute", {15, {0.95f, 0.95f, 0.92f, 1}, false}},
      {"SpellDescription", {14, {0.85f, 0.84f, 0.80f, 1}, false}},
      {"ItemAttribute", {15, {0.95f, 0.95f, 0.92f, 1}, false}},
      {"ItemStat", {15, {0.95f, 0.95f, 0.92f, 1}, false}},
      {"ItemDescription", {14, {0.85f, 0.84f, 0.80f, 1}, false}},
  };
  auto it = looks.find(style);
  // Returned by value because the fallback is a temporary. A style that is not in the table looks
  // like a plain attribute row.
  return it != looks.end() ? it->second : RowLook{15, {0.95f, 0.95f, 0.92f, 1}, false};
}

// Measures all rows before painting, since the background must be drawn first and has to be tall
// enough for them.
void DrawTooltip(SDL_Renderer* renderer, TextPainter& text, const platform::TooltipPanel& panel,
                 const WidgetPlacement& at) {
  const float scale = at.textScale;
  float height = 2 * platform::TooltipPanel::kPadding * scale;
  for (const platform::TooltipRow& row : panel.Rows()) height += row.height * scale;
  SDL_FRect area = at.area;
  // The placed height is only ever raised, never cut. The panel then moves up just far enough for
  // its bottom to stay on the canvas.
  area.h = std::max(area.h, height);
  // Kept on the canvas when its lines need more room than the panel counted.
  area.y = std::min(area.y, static_cast<float>(kCanvasHeight) - area.h);
  FillRect(renderer, area, Faded(kTooltipFace, at.opacity));
  OutlineRect(renderer, area, Faded(kTooltipEdge, at.opacity), 2);
  const float pad = platform::TooltipPanel::kPadding * scale;
  float y = area.y + pad;
  for (const platform::TooltipRow& row : panel.Rows()) {
    const float h = row.height * scale;
    const SDL_FRect box{area.x + pad, y, area.w - 2 * pad, h};
    if (row.kind == platform::TooltipRowKind::kTitle) {
      // Title rows ignore their style names and their right text; size, weight and colour are
      // fixed here.
      Write(text, row.left, platform::TooltipPanel::kTitleFontSize * scale, {1, 1, 1, 1}, true,
            platform::TextAlign::kLeft, box, at.opacity);
    } else if (row.kind != platform::TooltipRowKind::kSpacer) {
      const RowLook left = LookOf(row.leftStyle);
      Write(text, row.left, left.size * scale, left.color, left.bold, platform::TextAlign::kLeft,
            box, at.opacity);
      // Both texts share one box and are aligned to its opposite edges, each in its own style.
      if (!row.right.empty()) {
        const RowLook right = LookOf(row.rightStyle);
        Write(text, row.right, right.size * scale, right.color, right.bold,
              platform::TextAlign::kRight, box, at.opacity);
      }
    }
    // Advances for spacers too, which draw nothing but keep their height. It must use the same
    // heights as the sum above, or the rows would not fit the background.
    y += h;
  }
}

}  // namespace

// True means the type was recognised, not that something was painted: a finished cooldown or an
// idle cast bar draws nothing and still returns true.
bool DrawSpellWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                     const WidgetPlacement& placement, bool hovered) {
  if (const auto* slot = dynamic_cast<const platform::SpellSlot*>(&widget)) {
    DrawSlot(renderer, text, *slot, placement, hovered);
  } else if (const auto* cooldown = dynamic_cast<const platform::SlotCooldown*>(&widget)) {
    DrawCooldown(renderer, text, *cooldown, placement);
  } else if (const auto* bar = dynamic_cast<const platform::CastBar*>(&widget)) {
    DrawCastBar(renderer, text, *bar, placement);
  } else if (dynamic_cast<const platform::SpellBookRow*>(&widget) != nullptr) {
    FillRect(renderer, placement.area, Faded(kRowFace, placement.opacity));
    OutlineRect(renderer, placement.area, Faded(kRowEdge, placement.opacity), 1);
  } else if (const auto* panel = dynamic_cast<const platform::TooltipPanel*>(&widget)) {
    DrawTooltip(renderer, text, *panel, placement);
  } else if (const auto* image = dynamic_cast<const platform::Image*>(&widget);
             image != nullptr && image->sprite == "spellbook") {
    // The image's own colour becomes the rune's. Images with another sprite fall through to the
    // false below.
    DrawSpellBookIcon(renderer, placement.area, ToSdlColor(image->color));
  } else {
    return false;
  }
  return true;
}

void DrawDraggedSpell(SDL_Renderer* renderer, const platform::WidgetInput& input,
                      const platform::UiScaling& scaling) {
  // The cast gives null both when nothing is dragged and when the dragged widget is not a spell
  // slot, so one test covers both.
  const auto* slot = dynamic_cast<const platform::SpellSlot*>(input.dragged());
  if (slot == nullptr) return;
  const std::shared_ptr<platform::SpellRecord> spell = slot->GetSpellInfo();
  if (spell == nullptr) return;
  const platform::Vec2 at = input.pointer();
  const float size = kDraggedSize * scaling.ScaleOf(*slot);
  // Shifted by half its size to centre it on the pointer: at scale 1.5 the icon is 84 wide, and a
  // pointer at (300, 200) puts its corner at (258, 158).
  const SDL_FRect square{at.x - size / 2, at.y - size / 2, size, size};
  // Below full opacity, so this icon is painted afresh on each call and bypasses the texture
  // cache.
  DrawSpellIcon(renderer, spell->RecordIcon(), square, 0.85f);
  OutlineRect(renderer, square, kSlotEdgeHovered, 2);
}

}  // namespace frontend
