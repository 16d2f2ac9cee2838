/*
 * Maps buff type ids to a colour and a glyph through a constant table, and paints the result as a
 * framed square. DrawBuffIcon gets its entry from BuffIconOf, so an id without an entry still
 * draws as the fallback icon.
 */
#include "frontend/buff_icons.h"

#include <algorithm>
#include <cmath>

#include "combat/buff.h"
#include "frontend/paint.h"

namespace frontend {
namespace {

using combat::Buff;

constexpr platform::Color kGlyph{0.98f, 0.97f, 0.92f, 1};
constexpr SDL_Color kGlyphOutline{0, 0, 0, 150};
constexpr float kFrameShade = 0.45f;
constexpr float kFrameShare = 0.08f;
constexpr float kGlyphShare = 0.7f;

// The type is the search key; the glyph pointers in the icons refer to string literals, so copies
// of an icon stay valid for the whole run.
struct TypedIcon {
  int type;
  BuffIcon icon;
};

constexpr TypedIcon kIcons[] = {
    {Buff::BUFF_INT, {{63, 111, 216, 255}, "\u2726"}},           // four-pointed star
    {Buff::BUFF_STR, {{200, 64, 47, 255}, "\u2694"}},            // crossed swords
    {Buff::BUFF_SHIELD, {{124, 141, 166, 255}, "\u25C8"}},       // diamond in a diamond
    {Buff::BUFF_REJUVINATION, {{61, 170, 79, 255}, "\u271A"}},   // heavy cross
    {Buff::BUFF_MAGIC_SHIELD, {{47, 181, 200, 255}, "\u25CE"}},  // bullseye
    {Buff::BUFF_MAGIC_WEAPON, {{138, 79, 208, 255}, "\u26A1"}},  // lightning
    {Buff::BUFF_CRIT_ALL_DAY, {{217, 166, 42, 255}, "\u2605"}},  // star
    {Buff::BUFF_FLURRY, {{224, 120, 42, 255}, "\u00BB"}},        // double chevron
    {Buff::BUFF_SHIELD_WALL, {{79, 94, 115, 255}, "\u25A3"}},    // square in a square
    {Buff::BUFF_RETALLIATION, {{168, 38, 58, 255}, "\u2739"}},   // spiked star
    {Buff::BUFF_ARMOR, {{138, 106, 69, 255}, "\u2B22"}},         // hexagon
    {Buff::DEBUFF_BURN, {{226, 70, 42, 255}, "\u2668"}},         // rising heat
};
constexpr BuffIcon kUnknown{{120, 120, 126, 255}, "?"};

}  // namespace

BuffIcon BuffIconOf(int buffType) {
  // A linear search in which the first match wins, so a second entry for the same type would have
  // no effect.
  for (const TypedIcon& entry : kIcons) {
    if (entry.type == buffType) return entry.icon;
  }
  return kUnknown;
}

void DrawBuffIcon(SDL_Renderer* renderer, TextPainter& text, int buffType, const SDL_FRect& square,
                  float opacity) {
  const BuffIcon icon = BuffIconOf(buffType);
  FillRect(renderer, square, Faded(icon.color, opacity));
  // Whole pixels, at least one: a side of 40 gives 3.2, rounded to 3, while a side of 5 gives 0.4,
  // which rounds to 0 and is raised to 1.
  const float frame = std::max(1.0f, std::round(square.w * kFrameShare));
  OutlineRect(renderer, square, Faded(Shade(icon.color, kFrameShade), opacity), frame);
  const platform::TextRun glyph{icon.glyph, {.color = kGlyph, .bold = true}};
  // Drawn last so that the glyph lies over the fill and the frame.
  text.Draw({glyph}, square.h * kGlyphShare, platform::TextAlign::kCenter, square,
            {.opacity = opacity, .outline = kGlyphOutline, .outlinePixels = 1});
}

}  // namespace frontend
