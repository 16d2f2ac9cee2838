/*
 * Draws the lasting boss fight effects of a scene from polygons, glows and arc bands, with no
 * state kept between calls. DrawBossEffects walks the scene's objects in draw order, checks each
 * matching JSON look and turns it into an Effect already measured in canvas pixels. That Effect
 * goes to FireFloor or Bubble, which compute their shapes from its game time, so the motion needs
 * no per-object timers.
 */
#include "frontend/boss_effect_drawing.h"

#include <algorithm>
#include <cmath>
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
constexpr const char* kShape = "boss_effect";

struct Effect {
  SDL_FPoint at;
  float width;    // canvas pixels
  float height;   // canvas pixels
  float seconds;  // game time
  SDL_Color color;
  SDL_Color second;
};

// A flame tongue rising from `base`: a curved triangle that sways with the time.
CanvasPolygon Tongue(SDL_FPoint base, float half, float height, float sway) {
  // The points run from the left foot over the tip to the right foot. The feet ignore the sway,
  // the middle points take 0.5 and 0.4 of it and the tip takes all, so the flame bends instead of
  // sliding sideways.
  return {{base.x - half, base.y},
          {base.x - half * 0.45f + sway * 0.5f, base.y - height * 0.55f},
          {base.x + sway, base.y - height},
          {base.x + half * 0.55f + sway * 0.4f, base.y - height * 0.5f},
          {base.x + half, base.y}};
}

// Embers glow on the ground; three rows of tongues (dark red, orange, yellow) flicker
// over them, the front ones shorter, so the floor reads as fire from afar.
void FireFloor(SDL_Renderer* r, const Effect& e) {
  const SDL_FRect embers{e.at.x - e.width / 2, e.at.y - e.height * 0.12f, e.width,
                         e.height * 0.12f};
  // The glow and the embers come first because later fills cover earlier ones and the tongues must
  // stand in front.
  FillGlow(r, {e.at.x, e.at.y - e.height * 0.2f}, e.width * 0.75f, e.color, 0.55f);
  FillRect(r, embers, Faded({120, 24, 8, 255}, 0.95f));
  const SDL_Color rows[] = {{150, 30, 10, 255}, e.color, e.second};
  const float heights[] = {1.0f, 0.78f, 0.5f};
  constexpr int kTongues = 7;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < kTongues; ++i) {
      // The middle row is shifted by half a tongue so its flames fill the gaps of its neighbours.
      // Here f runs from 0 to 6.5, which puts the centres between 0.5/7.5 and 7/7.5 of the width.
      const float f = static_cast<float>(i) + 0.5f * static_cast<float>(row % 2);
      const float x = e.at.x - e.width / 2 + e.width * (f + 0.5f) / (kTongues + 0.5f);
      // Speeds of 7, 8 or 9 radians a second and an offset by f keep adjacent tongues out of step.
      const float phase = e.seconds * (7.0f + static_cast<float>(i % 3)) + f * 1.7f;
      // Ranges from 0.44 to 1, so a tongue never rises above its row's share of the effect's
      // height.
      const float flicker = 0.72f + 0.28f * std::sin(phase);
      const float sway = std::sin(phase * 0.6f) * e.width * 0.03f;
      FillPolygon(
          r,
          Tongue({x, e.at.y}, e.width / kTongues * 0.75f, e.height * heights[row] * flicker, sway),
          Faded(rows[row], 0.92f));
    }
  }
}

// A translucent sphere with a bright rim and a highlight that slowly circles.
void Bubble(SDL_Renderer* r, const Effect& e) {
  // The radius breathes by 2.5 percent: a width of 200 gives 97.5 to 102.5 pixels. The height
  // plays no part in a bubble.
  const float radius = e.width / 2 * (1 + 0.025f * std::sin(e.seconds * 3));
  FillPolygon(r, Disc(e.at, radius), Faded(e.color, 0.2f));
  FillArcBand(r, e.at, radius, radius * 0.06f, 0, 2 * kPi, Faded(e.color, 0.75f));
  // The time term turns this band by 0.7 radians a second, a full circle in about nine seconds.
  FillArcBand(r, e.at, radius * 0.82f, radius * 0.05f, -kPi * 0.8f + e.seconds * 0.7f, kPi * 0.3f,
              Faded(e.second, 0.7f));
  FillPolygon(r,
              Oval({e.at.x - radius * 0.4f, e.at.y - radius * 0.45f}, radius * 0.16f,
                   radius * 0.08f, -0.6f),
              Faded(e.second, 0.6f));
}

}  // namespace

bool IsBossEffectLook(const nlohmann::json& look) {
  return HasShape(look, kShape);
}

void DrawBossEffects(SDL_Renderer* renderer, const platform::Scene& scene) {
  const Projection projection(scene);
  const float pixels = projection.PixelsPerUnit();
  const auto seconds = static_cast<float>(scene.clock().GameTime());
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const platform::GameObject* object : ObjectsInDrawOrder(scene)) {
    const nlohmann::json& look = object->look;
    if (!IsBossEffectLook(look)) continue;
    auto kind = look.find("kind");
    auto size = look.find("size");
    // The order matters: each iterator is compared with end() before it is dereferenced, and the
    // elements are read only once the array is known to hold two. A malformed look is skipped
    // without a message.
    if (kind == look.end() || !kind->is_string() || size == look.end() || !size->is_array() ||
        size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number()) {
      continue;
    }
    const Effect effect{projection.ToCanvas(object->Position()),
                        (*size)[0].get<float>() * pixels,
                        (*size)[1].get<float>() * pixels,
                        seconds,
                        HexColorOr(look, "color", {255, 120, 24, 255}),
                        HexColorOr(look, "second", {255, 220, 80, 255})};
    // Any other kind matches neither test and draws nothing.
    if (*kind == "fire_floor") FireFloor(renderer, effect);
    if (*kind == "bubble") Bubble(renderer, effect);
  }
}

}  // namespace frontend
