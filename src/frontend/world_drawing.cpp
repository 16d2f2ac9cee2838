/*
 * Paints the sky and then the scene's boxes and posed characters. DrawWorld gathers everything
 * drawable into one list, sorts it by look layer and paints it front to back of that list, so
 * later entries cover earlier ones. Boxes get their canvas rectangle while gathering; characters
 * are projected only when painted, through the toCanvas callback.
 */
#include "frontend/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/boss_effect_drawing.h"
#include "frontend/canvas.h"
#include "frontend/character_drawing.h"
#include "frontend/draw_order.h"
#include "frontend/look.h"
#include "frontend/paint.h"
#include "frontend/projection.h"
#include "frontend/road_drawing.h"
#include "frontend/spell_effect_drawing.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

constexpr float kOutlinePixels = 2.0f;
constexpr float kOutlineShade = 0.6f;

// One entry of the paint list. For a character, `rect` stays empty and `look` carries only the
// layer to sort by. `object` is borrowed from the scene, so the list must not outlive the call.
struct Placed {
  SDL_FRect rect;
  BoxLook look;
  const platform::GameObject* object = nullptr;
  std::optional<CharacterLook> character;
};

// Projects two opposite corners at the centre's depth. Taking the minimum and the absolute
// difference keeps width and height positive whichever way the canvas axes run. A 2 × 1 box at the
// origin uses (-1, 0.5) and (1, -0.5).
SDL_FRect CanvasRect(const Projection& projection, platform::Vec3 centre, const BoxLook& look) {
  const SDL_FPoint a =
      projection.ToCanvas(centre + platform::Vec3{-look.width / 2, look.height / 2, 0});
  const SDL_FPoint b =
      projection.ToCanvas(centre + platform::Vec3{look.width / 2, -look.height / 2, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

void DrawSky(SDL_Renderer* renderer) {
  const SDL_Point size = CanvasSizeOf(renderer);
  const SDL_FRect canvas{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  // Bands of rows filled without blending: as cheap as copying a picture of the sky.
  FillVerticalGradient(renderer, canvas, kSkyTop, kSkyBottom);
}

void DrawWorld(SDL_Renderer* renderer, const platform::Scene& scene, OnceLog& problems) {
  const Projection projection(scene);
  std::vector<Placed> boxes;
  std::string problem;
  for (const platform::GameObject* object : ObjectsInDrawOrder(scene)) {
    std::optional<BoxLook> look;
    std::optional<CharacterLook> character;
    // Skipped before the readers run, since the else branch below hands every look that is not a
    // character's to ReadBoxLook.
    if (IsSpellEffectLook(object->look) || IsBossEffectLook(object->look)) continue;
    if (IsCharacterLook(object->look))
      character = ReadCharacterLook(object->look, problem);
    else
      look = ReadBoxLook(object->look, problem);
    // Braced initialisers run left to right, so the layer is copied before `character` is moved
    // from.
    if (character)
      boxes.push_back(
          {{}, BoxLook{.layer = character->layer, .detail = {}}, object, std::move(character)});
    else if (look)
      boxes.push_back({CanvasRect(projection, object->Position(), *look), *look, object, {}});
    else if (!problem.empty())
      problems.Write("Cannot draw " + object->name() + ": " + problem);
  }
  // The sort must be stable: entries of one layer keep their draw order. Layers 1, 0, 1 become 0,
  // 1, 1 with the two 1s as they were.
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const Placed& a, const Placed& b) { return a.look.layer < b.look.layer; });
  const auto toCanvas = [&projection](platform::Vec3 p) { return projection.ToCanvas(p); };
  for (const Placed& box : boxes) {
    if (box.character) {
      DrawCharacterObject(renderer, *box.object, *box.character, toCanvas);
      continue;
    }
    FillRect(renderer, box.rect, box.look.color);
    OutlineRect(renderer, box.rect, Shade(box.look.color, kOutlineShade), kOutlinePixels);
    if (box.look.detail == "road") {
      DrawRoadDetail(renderer, box.rect, projection.ToCanvas({0, 0, 0}).x);
    }
  }
}

}  // namespace frontend
