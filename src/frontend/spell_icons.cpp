/*
 * Paints spell icons from flat polygons, arc bands and glows. A lookup table pairs an icon name
 * with two background colours and a glyph function, and the glyph functions draw through a pen
 * that maps unit-square coordinates to pixels and applies the opacity. DrawSpellIcon picks the
 * table entry or a fallback, then runs one painting lambda either straight on the renderer or
 * through the texture cache. DrawSpellBookIcon uses the same pen without a table entry and goes
 * through the cache each time. Later shapes cover earlier ones, so the order of calls in a glyph
 * is its layering.
 */
#include "frontend/spell_icons.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <numbers>
#include <string>

#include "frontend/paint.h"
#include "frontend/polygon_paint.h"
#include "frontend/spell_paint.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draws in the unit square of the icon: (0, 0) top left, (1, 1) bottom right.
class Pen {
 public:
  // Copies the square but only borrows the renderer, so a pen must not outlive the renderer it
  // draws to.
  Pen(SDL_Renderer* renderer, const SDL_FRect& square, float opacity)
      : renderer_(renderer), square_(square), opacity_(opacity) {}

  // Scales across by the width and down by the height, then shifts by the corner. In a 64 by 64
  // square at (100, 200), At(0.5, 0.25) is (132, 216). Values outside 0 … 1 are not clamped and
  // land outside the square.
  SDL_FPoint At(float u, float v) const {
    return {square_.x + u * square_.w, square_.y + v * square_.h};
  }
  // Lengths follow the width alone, so discs stay round even when the height differs. At a width
  // of 64 a radius of 0.25 is 16 pixels.
  float Size(float s) const { return s * square_.w; }
  // Opacity goes into each shape's colour, not into the finished icon, so a new drawing method has
  // to pass its colour through here or it will not fade with the rest.
  SDL_Color Ink(SDL_Color color) const { return Faded(color, opacity_); }

  void Shape(const CanvasPolygon& polygon, SDL_Color color) const {
    FillPolygon(renderer_, polygon, Ink(color));
  }
  // The corners are joined in the order given, so they must run around the outline.
  void Poly(std::initializer_list<SDL_FPoint> unitPoints, SDL_Color color) const {
    CanvasPolygon polygon;
    for (const SDL_FPoint& p : unitPoints) polygon.push_back(At(p.x, p.y));
    Shape(polygon, color);
  }
  void Dot(float u, float v, float r, SDL_Color color) const {
    Shape(Disc(At(u, v), Size(r)), color);
  }
  void Oval(float u, float v, float rx, float ry, float angle, SDL_Color color) const {
    // The namespace is needed: inside the class the bare name would find this method instead of
    // the free function.
    Shape(frontend::Oval(At(u, v), Size(rx), Size(ry), angle), color);
  }
  void Line(float u1, float v1, float u2, float v2, float width, SDL_Color color) const {
    Shape(Stroke(At(u1, v1), At(u2, v2), Size(width)), color);
  }
  // Angle 0 points the first tip straight up, and the rest follow clockwise at equal steps.
  void Spiky(float u, float v, float outer, float inner, int points, float angle,
             SDL_Color color) const {
    Shape(Star(At(u, v), Size(outer), Size(inner), points, angle), color);
  }
  // The radius runs to the middle of the band: 0.32 with a width of 0.07 covers 0.285 to 0.355
  // from the centre.
  void Ring(float u, float v, float r, float width, SDL_Color color) const {
    FillArcBand(renderer_, At(u, v), Size(r), Size(width), 0, 2 * kPi, Ink(color));
  }
  void Glow(float u, float v, float r, SDL_Color color, float strength) const {
    FillGlow(renderer_, At(u, v), Size(r), Ink(color), strength);
  }

 private:
  SDL_Renderer* renderer_;
  // In the coordinates of the render target, which for a cached icon need not be those of the
  // canvas.
  SDL_FRect square_;
  float opacity_;
};

// The two colours are the ends of the background gradient, which is laid down before the glyph
// runs over it.
struct Recipe {
  SDL_Color top;
  SDL_Color bottom;
  std::function<void(const Pen&)> glyph;
};

constexpr SDL_Color kWhite{250, 250, 245, 255};
constexpr SDL_Color kDark{20, 18, 24, 255};

void Flask(const Pen& p) {
  p.Dot(0.5f, 0.62f, 0.27f, {235, 230, 240, 255});
  p.Dot(0.5f, 0.64f, 0.22f, {214, 30, 52, 255});
  p.Poly({{0.42f, 0.16f}, {0.58f, 0.16f}, {0.58f, 0.40f}, {0.42f, 0.40f}}, {235, 230, 240, 255});
  p.Poly({{0.39f, 0.10f}, {0.61f, 0.10f}, {0.61f, 0.18f}, {0.39f, 0.18f}}, {150, 96, 50, 255});
  p.Dot(0.42f, 0.56f, 0.05f, {255, 170, 180, 255});
}

// The tails come first so that the head hides their wide ends. The head's discs move 0.02 up and
// right as they shrink, which pushes the hot core towards the leading side.
void Fireball(const Pen& p) {
  p.Poly({{0.16f, 0.86f}, {0.44f, 0.40f}, {0.62f, 0.58f}}, {255, 120, 20, 255});
  p.Poly({{0.08f, 0.70f}, {0.40f, 0.46f}, {0.52f, 0.62f}}, {255, 70, 10, 230});
  p.Dot(0.60f, 0.42f, 0.25f, {255, 110, 16, 255});
  p.Dot(0.62f, 0.40f, 0.17f, {255, 200, 40, 255});
  p.Dot(0.64f, 0.38f, 0.08f, {255, 250, 200, 255});
}

// The green bars are 0.04 smaller than the white ones on every side, which makes the outline. Both
// white bars must precede both green ones, or the second white bar would cut across the first
// green one.
void Cross(const Pen& p) {
  p.Glow(0.5f, 0.5f, 0.45f, {150, 255, 160, 255}, 0.5f);
  p.Poly({{0.40f, 0.16f}, {0.60f, 0.16f}, {0.60f, 0.84f}, {0.40f, 0.84f}}, kWhite);
  p.Poly({{0.16f, 0.40f}, {0.84f, 0.40f}, {0.84f, 0.60f}, {0.16f, 0.60f}}, kWhite);
  p.Poly({{0.44f, 0.20f}, {0.56f, 0.20f}, {0.56f, 0.80f}, {0.44f, 0.80f}}, {60, 200, 90, 255});
  p.Poly({{0.20f, 0.44f}, {0.80f, 0.44f}, {0.80f, 0.56f}, {0.20f, 0.56f}}, {60, 200, 90, 255});
}

void Axe(const Pen& p) {
  p.Line(0.22f, 0.86f, 0.70f, 0.18f, 0.08f, {130, 84, 44, 255});
  p.Poly({{0.50f, 0.20f}, {0.82f, 0.12f}, {0.90f, 0.36f}, {0.86f, 0.54f}, {0.62f, 0.42f}},
         {210, 216, 228, 255});
  p.Line(0.84f, 0.14f, 0.88f, 0.52f, 0.03f, kWhite);
}

// The triangle and the disc share one colour and overlap, so they read as a single drop; the two
// white wedges over them point downwards.
void Drop(const Pen& p) {
  p.Poly({{0.5f, 0.12f}, {0.70f, 0.48f}, {0.30f, 0.48f}}, {200, 20, 50, 255});
  p.Dot(0.5f, 0.60f, 0.22f, {200, 20, 50, 255});
  p.Poly({{0.36f, 0.52f}, {0.42f, 0.52f}, {0.39f, 0.70f}}, kWhite);
  p.Poly({{0.58f, 0.52f}, {0.64f, 0.52f}, {0.61f, 0.70f}}, kWhite);
  p.Dot(0.44f, 0.38f, 0.04f, {255, 140, 160, 255});
}

void Flame(const Pen& p) {
  p.Poly({{0.5f, 0.08f}, {0.80f, 0.60f}, {0.70f, 0.86f}, {0.30f, 0.86f}, {0.20f, 0.60f}},
         {230, 60, 16, 255});
  p.Poly({{0.52f, 0.30f}, {0.68f, 0.66f}, {0.60f, 0.84f}, {0.40f, 0.84f}, {0.34f, 0.66f}},
         {255, 160, 30, 255});
  p.Poly({{0.50f, 0.52f}, {0.58f, 0.72f}, {0.50f, 0.84f}, {0.42f, 0.72f}}, {255, 240, 150, 255});
}

void Book(const Pen& p) {
  p.Glow(0.5f, 0.3f, 0.35f, {120, 180, 255, 255}, 0.6f);
  p.Poly({{0.12f, 0.36f}, {0.48f, 0.44f}, {0.48f, 0.84f}, {0.12f, 0.76f}}, {220, 230, 255, 255});
  p.Poly({{0.52f, 0.44f}, {0.88f, 0.36f}, {0.88f, 0.76f}, {0.52f, 0.84f}}, {200, 214, 250, 255});
  for (float v : {0.52f, 0.60f, 0.68f}) {
    p.Line(0.18f, v, 0.42f, v + 0.05f, 0.02f, {70, 100, 170, 255});
    p.Line(0.58f, v + 0.05f, 0.82f, v, 0.02f, {70, 100, 170, 255});
  }
}

void Fury(const Pen& p) {
  p.Spiky(0.5f, 0.52f, 0.40f, 0.22f, 9, 0, {255, 90, 20, 255});
  // Nine tips are about 0.70 radians apart, so a turn of 0.3 puts the inner tips close to the
  // notches of the outer star.
  p.Spiky(0.5f, 0.52f, 0.26f, 0.16f, 9, 0.3f, {255, 200, 60, 255});
  p.Poly({{0.30f, 0.40f}, {0.46f, 0.48f}, {0.44f, 0.54f}, {0.30f, 0.48f}}, kDark);
  p.Poly({{0.70f, 0.40f}, {0.54f, 0.48f}, {0.56f, 0.54f}, {0.70f, 0.48f}}, kDark);
  p.Line(0.38f, 0.68f, 0.62f, 0.68f, 0.05f, kDark);
}

void Bubble(const Pen& p) {
  p.Glow(0.5f, 0.5f, 0.45f, {90, 170, 255, 255}, 0.7f);
  p.Ring(0.5f, 0.5f, 0.32f, 0.07f, {140, 210, 255, 255});
  // A negative angle turns the oval anticlockwise, here by about 40 degrees, so that the highlight
  // follows the curve of the ring at its upper left.
  p.Oval(0.38f, 0.36f, 0.09f, 0.05f, -0.7f, kWhite);
}

void Sword(const Pen& p) {
  p.Glow(0.5f, 0.40f, 0.42f, {190, 90, 255, 255}, 0.8f);
  p.Poly({{0.46f, 0.10f}, {0.54f, 0.10f}, {0.55f, 0.62f}, {0.45f, 0.62f}}, {236, 226, 255, 255});
  p.Poly({{0.30f, 0.62f}, {0.70f, 0.62f}, {0.70f, 0.68f}, {0.30f, 0.68f}}, {200, 160, 60, 255});
  p.Poly({{0.46f, 0.68f}, {0.54f, 0.68f}, {0.54f, 0.84f}, {0.46f, 0.84f}}, {110, 60, 140, 255});
  p.Dot(0.5f, 0.88f, 0.05f, {200, 160, 60, 255});
}

void Burst(const Pen& p) {
  p.Glow(0.5f, 0.5f, 0.48f, {120, 240, 255, 255}, 0.8f);
  p.Spiky(0.5f, 0.5f, 0.42f, 0.14f, 8, 0, {140, 80, 255, 255});
  // Eight tips are kPi / 4 apart, so half of that sets these tips exactly in the notches of the
  // star below.
  p.Spiky(0.5f, 0.5f, 0.26f, 0.10f, 8, kPi / 8, {130, 240, 255, 255});
  p.Dot(0.5f, 0.5f, 0.08f, kWhite);
}

void Target(const Pen& p) {
  p.Ring(0.5f, 0.5f, 0.32f, 0.07f, {255, 214, 60, 255});
  p.Ring(0.5f, 0.5f, 0.16f, 0.06f, {255, 214, 60, 255});
  // The four hairs cross the outer ring and stop 0.20 from the centre, just clear of the inner
  // ring, whose outer edge is at 0.16 + 0.03 = 0.19.
  p.Line(0.5f, 0.08f, 0.5f, 0.30f, 0.05f, {255, 240, 170, 255});
  p.Line(0.5f, 0.70f, 0.5f, 0.92f, 0.05f, {255, 240, 170, 255});
  p.Line(0.08f, 0.5f, 0.30f, 0.5f, 0.05f, {255, 240, 170, 255});
  p.Line(0.70f, 0.5f, 0.92f, 0.5f, 0.05f, {255, 240, 170, 255});
  p.Dot(0.5f, 0.5f, 0.05f, {230, 40, 30, 255});
}

void Bolt(const Pen& p) {
  // The offset applies to both axes, so the second streak lies lower and further right, from
  // (0.26, 0.46) to (0.56, 0.46).
  for (float d : {0.0f, 0.16f}) {
    p.Line(0.10f + d, 0.30f + d, 0.40f + d, 0.30f + d, 0.04f, {255, 250, 190, 200});
  }
  // The two halves of the zigzag overlap between 0.46 and 0.52 of the height, so no seam shows
  // where they meet.
  p.Poly({{0.62f, 0.08f}, {0.36f, 0.52f}, {0.52f, 0.52f}}, {255, 236, 60, 255});
  p.Poly({{0.52f, 0.46f}, {0.66f, 0.46f}, {0.40f, 0.92f}}, {255, 236, 60, 255});
}

void Sun(const Pen& p) {
  p.Glow(0.5f, 0.5f, 0.5f, {255, 230, 140, 255}, 0.9f);
  p.Spiky(0.5f, 0.5f, 0.44f, 0.26f, 12, 0, {255, 200, 70, 255});
  p.Dot(0.5f, 0.5f, 0.22f, {255, 244, 190, 255});
  p.Poly({{0.5f, 0.30f}, {0.62f, 0.52f}, {0.38f, 0.52f}}, {255, 150, 40, 255});
}

void Spikes(const Pen& p) {
  // The star has to lie under the plate: its notches, 0.30 from the centre, reach further than the
  // plate's lower point at 0.28.
  p.Spiky(0.5f, 0.5f, 0.44f, 0.30f, 10, 0, {255, 140, 30, 255});
  p.Poly({{0.30f, 0.26f}, {0.70f, 0.26f}, {0.70f, 0.56f}, {0.5f, 0.78f}, {0.30f, 0.56f}},
         {120, 74, 40, 255});
  p.Poly({{0.36f, 0.32f}, {0.64f, 0.32f}, {0.64f, 0.54f}, {0.5f, 0.70f}, {0.36f, 0.54f}},
         {200, 120, 50, 255});
  p.Line(0.5f, 0.36f, 0.5f, 0.64f, 0.05f, {255, 220, 150, 255});
}

void Leaf(const Pen& p) {
  p.Oval(0.40f, 0.54f, 0.30f, 0.13f, -0.8f, {70, 190, 70, 255});
  p.Oval(0.64f, 0.44f, 0.26f, 0.11f, 0.9f, {150, 220, 80, 255});
  p.Line(0.20f, 0.76f, 0.60f, 0.32f, 0.03f, {30, 100, 40, 255});
  p.Line(0.46f, 0.62f, 0.80f, 0.26f, 0.03f, {70, 130, 40, 255});
}

void Buckler(const Pen& p) {
  // The streaks end just outside the disc's rim of 0.32, so they trail behind the shield without
  // touching it.
  p.Line(0.08f, 0.30f, 0.24f, 0.38f, 0.04f, kWhite);
  p.Line(0.08f, 0.56f, 0.24f, 0.52f, 0.04f, kWhite);
  p.Line(0.12f, 0.78f, 0.26f, 0.66f, 0.04f, kWhite);
  p.Dot(0.58f, 0.52f, 0.32f, {120, 130, 150, 255});
  p.Dot(0.58f, 0.52f, 0.26f, {170, 178, 196, 255});
  p.Dot(0.58f, 0.52f, 0.08f, {230, 200, 90, 255});
}

// The lighter plate is inset by 0.06 at the top and sides and by 0.08 at the point, which leaves
// the darker one as a rim.
void KiteShield(const Pen& p) {
  p.Poly({{0.22f, 0.16f}, {0.78f, 0.16f}, {0.78f, 0.50f}, {0.5f, 0.90f}, {0.22f, 0.50f}},
         {80, 90, 110, 255});
  p.Poly({{0.28f, 0.22f}, {0.72f, 0.22f}, {0.72f, 0.48f}, {0.5f, 0.82f}, {0.28f, 0.48f}},
         {176, 186, 204, 255});
  p.Line(0.5f, 0.24f, 0.5f, 0.78f, 0.06f, {90, 100, 126, 255});
  p.Line(0.30f, 0.40f, 0.70f, 0.40f, 0.06f, {90, 100, 126, 255});
}

void Unknown(const Pen& p) {
  p.Dot(0.5f, 0.40f, 0.18f, {190, 190, 196, 255});
  // The dark shapes act as holes: the fallback background is around 66 at this height (84 less 0.4
  // of the 44 it drops), close to their 70. The disc opens the loop and the polygon cuts away its
  // lower left, leaving the hook.
  p.Dot(0.5f, 0.40f, 0.09f, {70, 70, 78, 255});
  p.Poly({{0.30f, 0.40f}, {0.50f, 0.40f}, {0.50f, 0.62f}, {0.44f, 0.62f}}, {70, 70, 78, 255});
  p.Dot(0.5f, 0.78f, 0.06f, {190, 190, 196, 255});
}

// Built on the first call and kept until the program ends, so references into it stay valid. Keys
// are matched exactly, including case and unusual spellings, and a name that differs in one letter
// gets the fallback plate.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"hp", {{112, 20, 34, 255}, {50, 8, 16, 255}, Flask}},
      {"Icon_Fireball_128", {{150, 60, 10, 255}, {60, 18, 6, 255}, Fireball}},
      {"Heal_128", {{40, 120, 60, 255}, {14, 50, 24, 255}, Cross}},
      {"Weapon_21", {{70, 84, 104, 255}, {28, 34, 44, 255}, Axe}},
      {"Icon_Deathkiss_128", {{70, 14, 50, 255}, {24, 4, 18, 255}, Drop}},
      {"Burn_128", {{96, 30, 10, 255}, {36, 10, 6, 255}, Flame}},
      {"Icon_Book_128", {{30, 50, 120, 255}, {10, 16, 50, 255}, Book}},
      {"Rage_128", {{150, 16, 16, 255}, {60, 4, 4, 255}, Fury}},
      {"magic_shield_128", {{20, 46, 110, 255}, {6, 14, 44, 255}, Bubble}},
      {"magic_weapon_128", {{74, 26, 110, 255}, {28, 8, 44, 255}, Sword}},
      {"blast_128", {{60, 24, 120, 255}, {20, 8, 50, 255}, Burst}},
      {"crit_all_day_128", {{110, 80, 20, 255}, {44, 30, 6, 255}, Target}},
      {"Flurry_128", {{110, 110, 30, 255}, {40, 40, 10, 255}, Bolt}},
      {"Rebirth_128", {{170, 120, 40, 255}, {80, 50, 14, 255}, Sun}},
      {"Retalliation_128", {{120, 60, 20, 255}, {44, 20, 6, 255}, Spikes}},
      {"Icon_Leafs_128", {{30, 90, 40, 255}, {10, 36, 16, 255}, Leaf}},
      {"shield_bash_128", {{60, 66, 80, 255}, {24, 26, 34, 255}, Buckler}},
      {"ShieldWall_128", {{90, 100, 118, 255}, {36, 40, 50, 255}, KiteShield}},
  };
  return recipes;
}

}  // namespace

void DrawSpellIcon(SDL_Renderer* renderer, const std::string& icon, const SDL_FRect& square,
                   float opacity) {
  // Static like the table, so the reference below can bind to either without copying a recipe.
  static const Recipe unknown{{84, 84, 90, 255}, {40, 40, 46, 255}, Unknown};
  auto it = Recipes().find(icon);
  const Recipe& recipe = it != Recipes().end() ? it->second : unknown;
  // Takes its target and origin as arguments so that one body serves direct drawing and cached
  // drawing; only the width and height of the square are used inside. The recipe and the square
  // are held by reference, so the lambda must not be kept beyond this call.
  const auto paint = [&recipe, &square, opacity](SDL_Renderer* target, SDL_FPoint origin) {
    const SDL_FRect at{origin.x, origin.y, square.w, square.h};
    FillVerticalGradient(target, at, Faded(recipe.top, opacity), Faded(recipe.bottom, opacity));
    recipe.glyph(Pen(target, at, opacity));
  };
  // Fading icons change every frame, so only whole ones are kept.
  if (opacity < 1) {
    paint(renderer, {square.x, square.y});
    return;
  }
  // Opacity is missing from the key because icons below 1 have already returned. Anything else
  // that comes to affect the picture must be added here, or an old picture would be reused.
  DrawCached(renderer, "spell icon " + icon + " " + SizeKey(square), square, paint);
}

void DrawSpellBookIcon(SDL_Renderer* renderer, const SDL_FRect& square, SDL_Color rune) {
  const auto paint = [&square, rune](SDL_Renderer* target, SDL_FPoint origin) {
    // Drawn at full opacity and with no background fill, so the space around the book stays clear.
    const Pen p(target, {origin.x, origin.y, square.w, square.h}, 1);
    constexpr SDL_Color kPages{238, 228, 200, 255};
    constexpr SDL_Color kCover{88, 46, 120, 255};
    constexpr SDL_Color kSpine{58, 28, 84, 255};
    constexpr SDL_Color kGoldTrim{226, 182, 82, 255};
    // The pages go under the cover and stick out about 0.06 beyond its right edge; drawn later
    // they would hide it.
    p.Poly({{0.26f, 0.14f}, {0.86f, 0.10f}, {0.90f, 0.84f}, {0.30f, 0.90f}}, kPages);
    p.Poly({{0.14f, 0.12f}, {0.80f, 0.08f}, {0.84f, 0.86f}, {0.18f, 0.92f}}, kCover);
    p.Poly({{0.14f, 0.12f}, {0.26f, 0.11f}, {0.30f, 0.91f}, {0.18f, 0.92f}}, kSpine);
    for (const SDL_FPoint corner : {SDL_FPoint{0.78f, 0.13f}, SDL_FPoint{0.81f, 0.81f}}) {
      p.Dot(corner.x, corner.y, 0.06f, kGoldTrim);
    }
    p.Line(0.20f, 0.30f, 0.28f, 0.30f, 0.035f, kGoldTrim);
    p.Line(0.21f, 0.72f, 0.29f, 0.72f, 0.035f, kGoldTrim);
    // The glow, the star and the white centre share one middle point and shrink in turn, so each
    // leaves the one before it visible around it.
    p.Glow(0.54f, 0.48f, 0.26f, rune, 0.7f);
    p.Spiky(0.54f, 0.48f, 0.17f, 0.07f, 4, 0, rune);
    p.Dot(0.54f, 0.48f, 0.045f, kWhite);
  };
  // The rune's colour is part of the key so that a lit book and an unlit one keep separate
  // pictures. The commas keep values such as 1,23 and 12,3 apart.
  const std::string key = "spell book icon " + std::to_string(rune.r) + "," +
                          std::to_string(rune.g) + "," + std::to_string(rune.b) + " " +
                          SizeKey(square);
  DrawCached(renderer, key, square, paint);
}

}  // namespace frontend
