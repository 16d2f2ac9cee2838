/*
 * Draws a scene's spell effects from simple shapes and glows. DrawSpellEffects walks the objects
 * in draw order, turns each matching look into an Effect, with sizes in canvas pixels and an age
 * from 0 to 1, and hands it to the painter its kind names. Painters keep nothing between frames:
 * each works out its picture from the Effect alone, with Scatter in place of random numbers, so
 * the same moment looks the same however often it is drawn.
 */
#include "frontend/spell_effect_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "frontend/draw_order.h"
#include "frontend/look.h"
#include "frontend/paint.h"
#include "frontend/polygon_paint.h"
#include "frontend/projection.h"
#include "frontend/spell_paint.h"

namespace frontend {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kShape = "spell_effect";

// One effect as it is drawn this frame.
struct Effect {
  SDL_FPoint at;   // canvas position of the object
  float scale;     // canvas pixels of one `size`
  float age;       // 0 … 1 over the lifetime
  float seconds;   // game seconds since the start
  float rotation;  // radians, clockwise on the canvas
  float travel;    // canvas pixels along x over the lifetime
  SDL_Color color;
  SDL_Color second;
};

// A value of another type, such as a number written as a string, counts as missing and gives the
// fallback.
float NumberOr(const nlohmann::json& look, const char* key, float fallback) {
  auto it = look.find(key);
  return it != look.end() && it->is_number() ? it->get<float>() : fallback;
}

// Fades in over the first tenth of the lifetime and out over the last one.
float Envelope(float age) {
  // The nearer end of the lifetime decides: ages 0.05 and 0.95 both give 0.5, and the clamp holds
  // 1 between 0.1 and 0.9.
  return std::clamp(std::min(age, 1 - age) * 10, 0.0f, 1.0f);
}

// A repeatable number in 0 … 1 for particle i.
float Scatter(int i, float salt) {
  // The large factor leaves only the fine digits of the sine in the fraction, so neighbouring
  // particles land far apart. floor keeps negative products in range, -2.3 giving 0.7. Each
  // property uses its own salt; sharing one would tie, say, a particle's height to its side
  // position.
  const float v = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
  return v - std::floor(v);
}

void Charge(SDL_Renderer* r, const Effect& e) {
  // The pulse runs on seconds rather than age, so it beats about 2.2 times a second (14 / 2π)
  // whatever the duration.
  const float pulse = 1 + 0.12f * std::sin(e.seconds * 14);
  const float radius = e.scale * (0.35f + 0.65f * e.age) * pulse;
  FillGlow(r, e.at, radius * 2.2f, e.color, 0.8f);
  FillPolygon(r, Disc(e.at, radius * 0.7f), Faded(e.color, 0.9f));
  FillPolygon(r, Disc(e.at, radius * 0.4f), e.second);
}

void Projectile(SDL_Renderer* r, const Effect& e) {
  const float x = e.at.x + e.travel * e.age;
  // Canvas y grows downwards, so subtracting lifts the path into an arc that peaks at 0.3 of the
  // scale at half the lifetime.
  const float y = e.at.y - std::sin(e.age * kPi) * e.scale * 0.3f;
  // The trail goes from the farthest disc to the nearest, so stronger ones cover weaker: i = 5
  // lies 0.25 of the lifetime back with size factor 0.375 and alpha 0.25, i = 1 has 0.875 and
  // 0.45. The max below keeps discs at the start until the shot has flown that far.
  for (int i = 5; i >= 1; --i) {
    const float back = static_cast<float>(i) * 0.05f;
    const float tx = e.at.x + e.travel * std::max(0.0f, e.age - back);
    const float ty = e.at.y - std::sin(std::max(0.0f, e.age - back) * kPi) * e.scale * 0.3f;
    FillPolygon(r, Disc({tx, ty}, e.scale * 0.5f * (1 - back * 2.5f)), Faded(e.color, 0.5f - back));
  }
  FillGlow(r, {x, y}, e.scale * 1.4f, e.color, 0.9f);
  FillPolygon(r, Disc({x, y}, e.scale * 0.5f), e.color);
  FillPolygon(r, Disc({x, y}, e.scale * 0.28f), e.second);
}

void Burst(SDL_Renderer* r, const Effect& e) {
  const float fade = 1 - e.age;
  const float radius = e.scale * (0.2f + 0.8f * e.age);
  FillGlow(r, e.at, radius * 1.6f, e.color, fade);
  FillArcBand(r, e.at, radius, e.scale * 0.25f * fade + 1, 0, 2 * kPi, Faded(e.second, fade));
  for (int i = 0; i < 10; ++i) {
    // Each spark has its own tenth of the circle and a scattered place within it, so they look
    // random but never bunch up: i = 3 with a scatter of 0.5 sits at 126 degrees.
    const float angle = 2 * kPi * (static_cast<float>(i) + Scatter(i, 1)) / 10;
    const SDL_FPoint spark = Around(e.at, radius * (0.8f + 0.5f * Scatter(i, 2)), angle);
    FillPolygon(r, Disc(spark, e.scale * 0.07f * fade + 1), Faded(e.color, fade));
  }
}

void Glow(SDL_Renderer* r, const Effect& e) {
  const float strength = std::sin(e.age * kPi);
  FillGlow(r, e.at, e.scale * (1 + 0.1f * std::sin(e.seconds * 9)), e.color, strength);
  FillGlow(r, e.at, e.scale * 0.5f, e.second, strength * 0.6f);
}

void Twinkle(SDL_Renderer* r, SDL_FPoint at, float size, float angle, SDL_Color color) {
  FillPolygon(r, Star(at, size, size * 0.25f, 4, angle), color);
}

void Sparkle(SDL_Renderer* r, const Effect& e) {
  for (int i = 0; i < 12; ++i) {
    const float phase = Scatter(i, 3);
    // The negative half of the sine is cut to darkness, which makes the blinking: with phase 0 a
    // spark shines until age 1/3, is dark until 2/3, then shines again.
    const float shine = std::max(0.0f, std::sin((e.age * 3 + phase) * kPi));
    const SDL_FPoint at{e.at.x + (Scatter(i, 4) - 0.5f) * e.scale * 1.6f,
                        e.at.y + (Scatter(i, 5) - 0.5f) * e.scale * 1.6f - e.age * e.scale * 0.4f};
    Twinkle(r, at, e.scale * 0.16f * shine + 1, e.seconds,
            Faded(i % 3 == 0 ? e.second : e.color, shine));
  }
}

void Slash(SDL_Renderer* r, const Effect& e) {
  const float fade = 1 - e.age * e.age;
  const float from = -kPi * 0.6f + e.rotation;
  // The arc opens to its full 198 degrees by age 0.625 and then stands still while it fades.
  const float sweep = kPi * 1.1f * std::min(1.0f, e.age * 1.6f);
  FillArcBand(r, e.at, e.scale * 0.8f, e.scale * 0.22f, from, sweep, Faded(e.color, fade * 0.8f));
  FillArcBand(r, e.at, e.scale * 0.8f, e.scale * 0.08f, from, sweep, Faded(e.second, fade));
}

void Flames(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  for (int i = 0; i < 6; ++i) {
    const float x = e.at.x + (static_cast<float>(i) - 2.5f) * e.scale * 0.22f;
    // Each flame has its own speed and phase, so they do not flicker in step; the factor stays
    // between 0.4 and 1.
    const float flicker =
        0.7f + 0.3f * std::sin(e.seconds * (9 + static_cast<float>(i)) + static_cast<float>(i));
    const float height = e.scale * (0.6f + 0.4f * Scatter(i, 6)) * flicker;
    const float half = e.scale * 0.14f;
    FillPolygon(r, {{x - half, e.at.y}, {x, e.at.y - height}, {x + half, e.at.y}},
                Faded(e.color, fade * 0.9f));
    FillPolygon(
        r, {{x - half * 0.5f, e.at.y}, {x, e.at.y - height * 0.55f}, {x + half * 0.5f, e.at.y}},
        Faded(e.second, fade));
  }
  FillGlow(r, {e.at.x, e.at.y - e.scale * 0.3f}, e.scale, e.color, fade * 0.6f);
}

void Rise(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  for (int i = 0; i < 10; ++i) {
    // Particles climb one and a half times per lifetime, each from its own starting height. The
    // jump from top to bottom goes unseen because the alpha reaches 0 at the top.
    const float climb = std::fmod(e.age * 1.5f + Scatter(i, 7), 1.0f);
    const SDL_FPoint at{e.at.x + (Scatter(i, 8) - 0.5f) * e.scale, e.at.y - climb * e.scale * 1.6f};
    const float alpha = fade * (1 - climb);
    FillPolygon(r, Disc(at, e.scale * 0.08f + 1), Faded(i % 2 == 0 ? e.color : e.second, alpha));
  }
}

void Shield(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  const float radius = e.scale * (1 + 0.03f * std::sin(e.seconds * 4));
  FillPolygon(r, Disc(e.at, radius), Faded(e.color, 0.22f * fade));
  FillArcBand(r, e.at, radius, e.scale * 0.07f, 0, 2 * kPi, Faded(e.color, 0.8f * fade));
  FillArcBand(r, e.at, radius * 0.8f, e.scale * 0.05f, -kPi * 0.45f + e.seconds * 0.6f, kPi * 0.35f,
              Faded(e.second, 0.7f * fade));
}

void Spikes(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  for (int i = 0; i < 12; ++i) {
    // Spikes stand 30 degrees apart and are about 14 wide at the base, so gaps show between them
    // as the ring turns.
    const float angle = 2 * kPi * static_cast<float>(i) / 12 + e.seconds * 0.8f;
    const SDL_FPoint base1 = Around(e.at, e.scale * 0.75f, angle - 0.12f);
    const SDL_FPoint base2 = Around(e.at, e.scale * 0.75f, angle + 0.12f);
    const SDL_FPoint tip = Around(e.at, e.scale * 1.05f, angle);
    FillPolygon(r, {base1, tip, base2}, Faded(i % 2 == 0 ? e.color : e.second, fade));
  }
  FillArcBand(r, e.at, e.scale * 0.75f, e.scale * 0.05f, 0, 2 * kPi, Faded(e.color, 0.6f * fade));
}

void Weapon(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  FillGlow(r, e.at, e.scale * (0.9f + 0.15f * std::sin(e.seconds * 7)), e.color, fade);
  for (int i = 0; i < 3; ++i) {
    // The three twinkles keep 120 degrees apart and circle once in about 2.1 seconds.
    const float angle = e.seconds * 3 + 2 * kPi * static_cast<float>(i) / 3;
    Twinkle(r, Around(e.at, e.scale * 0.5f, angle), e.scale * 0.14f, angle, Faded(e.second, fade));
  }
}

void Pillar(SDL_Renderer* r, const Effect& e) {
  const float strength = std::sin(e.age * kPi);
  const float width = e.scale * 0.6f * (0.6f + 0.4f * strength);
  const SDL_FRect beam{e.at.x - width / 2, e.at.y - e.scale * 3, width, e.scale * 3};
  FillVerticalGradient(r, beam, Faded(e.second, 0), Faded(e.color, strength * 0.85f));
  FillGlow(r, e.at, e.scale * 1.2f, e.color, strength);
  // Reuses Sparkle around a point one scale above the foot. The two zeros are rotation and travel,
  // which Sparkle does not read; the values follow the field order of Effect, so a change there
  // must be made here too.
  Sparkle(r, {{e.at.x, e.at.y - e.scale}, e.scale, e.age, e.seconds, 0, 0, e.color, e.second});
}

void Leaves(SDL_Renderer* r, const Effect& e) {
  const float fade = Envelope(e.age);
  for (int i = 0; i < 6; ++i) {
    const float angle = e.seconds * 2.2f + 2 * kPi * static_cast<float>(i) / 6;
    // The path is wider than it is high, 0.8 against 0.35 of the scale, so it looks like a circle
    // seen at a slant.
    const SDL_FPoint at{e.at.x + std::sin(angle) * e.scale * 0.8f,
                        e.at.y - std::cos(angle) * e.scale * 0.35f};
    FillPolygon(r, Oval(at, e.scale * 0.16f, e.scale * 0.07f, angle),
                Faded(i % 2 == 0 ? e.color : e.second, fade));
  }
}

void Streaks(SDL_Renderer* r, const Effect& e) {
  const float fade = std::sin(e.age * kPi);
  for (int i = 0; i < 8; ++i) {
    // Each streak runs three times per lifetime from right to left, from 0.8 to -1 of the scale,
    // and fades on the way so its return is not seen.
    const float run = std::fmod(e.age * 3 + Scatter(i, 9), 1.0f);
    const float y = e.at.y + (Scatter(i, 10) - 0.5f) * e.scale * 1.4f;
    const float x = e.at.x + e.scale * (0.8f - run * 1.8f);
    FillPolygon(r, Stroke({x, y}, {x + e.scale * 0.5f, y}, e.scale * 0.05f + 1),
                Faded(i % 2 == 0 ? e.color : e.second, fade * (1 - run)));
  }
}

using Painter = void (*)(SDL_Renderer*, const Effect&);

// Built on the first call and kept. A new painter must be listed here under its kind, or
// DrawSpellEffects passes its objects over.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> painters = {
      {"charge", Charge},   {"projectile", Projectile}, {"burst", Burst},   {"glow", Glow},
      {"sparkle", Sparkle}, {"slash", Slash},           {"flames", Flames}, {"rise", Rise},
      {"shield", Shield},   {"spikes", Spikes},         {"weapon", Weapon}, {"pillar", Pillar},
      {"leaves", Leaves},   {"streaks", Streaks},
  };
  return painters;
}

}  // namespace

bool IsSpellEffectLook(const nlohmann::json& look) {
  return HasShape(look, kShape);
}

void DrawSpellEffects(SDL_Renderer* renderer, const platform::Scene& scene) {
  const Projection projection(scene);
  const float pixels = projection.PixelsPerUnit();
  const double now = scene.clock().GameTime();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const platform::GameObject* object : ObjectsInDrawOrder(scene)) {
    const nlohmann::json& look = object->look;
    if (!IsSpellEffectLook(look)) continue;
    auto kind = look.find("kind");
    if (kind == look.end() || !kind->is_string()) continue;
    auto painter = Painters().find(kind->get<std::string>());
    if (painter == Painters().end()) continue;
    const float duration = NumberOr(look, "duration", 1);
    // Without a startTime the effect counts as starting now in every frame, so its age stays near
    // 0.
    const float seconds =
        static_cast<float>(now - NumberOr(look, "startTime", static_cast<float>(now)));
    float travel = 0;
    if (auto t = look.find("travel");
        t != look.end() && t->is_array() && !t->empty() && (*t)[0].is_number()) {
      // Only the first element counts: [3, 0] at 40 pixels a unit moves the effect 120 pixels.
      travel = (*t)[0].get<float>() * pixels;
    }
    // The age stops at 1 when the duration is over, and a duration of zero or less gives 1 at
    // once, where painters using Envelope are fully faded. The look's rotation is in degrees and
    // changes sign for the canvas, so 90 becomes -π/2.
    const Effect effect{projection.ToCanvas(object->Position()),
                        NumberOr(look, "size", 1) * pixels,
                        duration > 0 ? std::clamp(seconds / duration, 0.0f, 1.0f) : 1,
                        seconds,
                        -NumberOr(look, "rotation", 0) * kPi / 180,
                        travel,
                        HexColorOr(look, "color", {255, 255, 255, 255}),
                        HexColorOr(look, "second", {255, 255, 255, 255})};
    painter->second(renderer, effect);
  }
}

}  // namespace frontend
