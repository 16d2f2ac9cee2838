/*
 * Draws item icons by zooming a CharacterPainter in on one piece of equipment; clothing is laid on
 * the joints of a standing figure that is not itself drawn. DrawItemIcon goes through DrawCached
 * to PaintItemIcon, which clips to the box and picks a recipe by icon type. The recipes share
 * Painter, which turns a point of the box and a height in world units into a placement; y grows
 * upwards in character space and downwards in the box. DrawPouch and DrawCoin can also be called
 * directly, without the cache.
 */
#include "frontend/item_icon_drawing.h"

#include <cmath>
#include <numbers>

#include "frontend/character_painter.h"
#include "frontend/character_skeleton.h"
#include "frontend/garment_drawing.h"
#include "frontend/paint.h"
#include "frontend/rig_shapes.h"
#include "frontend/texture_cache.h"
#include "frontend/weapon_drawing.h"
#include "frontend/worn_look.h"

namespace frontend {
namespace {

using platform::Color;
using platform::Vec2;

constexpr float kDiagonal = 0.75f * std::numbers::pi_v<float>;
constexpr Color kLeather{0.55f, 0.36f, 0.2f, 1};
constexpr Color kCord{0.85f, 0.7f, 0.35f, 1};
constexpr Color kGold{0.93f, 0.75f, 0.25f, 1};
constexpr Color kGem{0.35f, 0.7f, 1.0f, 1};

// A painter whose character-space origin sits at `at` in the box (fractions of its
// size), `unitsHigh` world units filling the box's height.
CharacterPainter Painter(SDL_Renderer* renderer, const SDL_FRect& box, Vec2 at, float unitsHigh) {
  CharacterPlacement placement;
  placement.feet = {box.x + box.w * at.x, box.y + box.h * at.y};
  // The height alone sets the scale, so the box's width never stretches a shape: 50 pixels for 2.5
  // units give 20 pixels per unit.
  placement.pixelsPerUnit = box.h / unitsHigh;
  return CharacterPainter(renderer, placement);
}

// A figure standing still, whose parts the clothing icons are laid on.
struct Mannequin {
  // The look must stay declared before the skeleton: members are initialised in that order, and
  // SolveSkeleton reads it. Layers put on the look later do not move the joints.
  CharacterLook look;
  Skeleton s;
  Mannequin() : s(SolveSkeleton(look, Pose{})) {}
};

void DrawWeaponIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  CharacterLook look;
  look.worn = platform::RigLayers{};
  look.worn->meleeWeapon = icon.pictures.front();
  look = WithWornWeapon(look);
  DrawWeapon(Painter(renderer, box, {0.28f, 0.74f}, 1.25f), look, {0, 0}, kDiagonal);
}

void DrawArmourIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  Mannequin m;
  m.look.worn = platform::RigLayers{};
  m.look.worn->upperArmour = icon.pictures;
  const RigMeasures r = MeasureRig(m.look);
  // The point 0.45 of a torso above the pelvis is brought to the centre of the box. With a torso
  // of 1 and the pelvis at 2 it lies at 2.45, so the origin goes to 0.5 + 2.45 / 1.45, about 2.19
  // box heights down, well below the box.
  const float middle = m.s.pelvis.y + r.torso * 0.45f;
  const CharacterPainter painter =
      Painter(renderer, box, {0.5f, 0.5f + middle / (r.torso * 1.45f)}, r.torso * 1.45f);
  // Later parts cover earlier ones, so the order is far arm, torso, near arm.
  DressUpperArm(painter, m.look, m.s.backArm, BodySide::kFar, 0.8f);
  DressTorso(painter, m.look, m.s);
  DressUpperArm(painter, m.look, m.s.frontArm, BodySide::kNear, 1);
}

void DrawGlovesIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  Mannequin m;
  m.look.worn = platform::RigLayers{};
  m.look.worn->gloves = icon.pictures;
  const float hand = MeasureRig(m.look).limbRadius * 1.3f;
  const float units = hand * 7;
  for (float x : {0.33f, 0.67f}) {
    // Both gloves use a copy of the front arm, moved as a whole so that its hand lies on the
    // origin; the painter then puts that origin at x. The left one is dressed as the far side, the
    // right one as the near side.
    PlacedLimb arm = m.s.frontArm;
    const Vec2 shift = Vec2{0, 0} - arm.end;
    arm.root = arm.root + shift;
    arm.joint = arm.joint + shift;
    arm.end = {0, 0};
    const BodySide side = x < 0.5f ? BodySide::kFar : BodySide::kNear;
    DressForearm(Painter(renderer, box, {x, 0.55f}, units), m.look, arm, hand, side, 1);
  }
}

void DrawBootsIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  Mannequin m;
  m.look.worn = platform::RigLayers{};
  m.look.worn->lowerArmour = icon.pictures;
  const RigMeasures r = MeasureRig(m.look);
  const platform::SpritePicture* boot = PartNamed(icon.pictures, "Shin");
  for (float x : {0.35f, 0.62f}) {
    PlacedLimb leg = m.s.frontLeg;
    const CharacterPainter painter =
        Painter(renderer, box, {x, 0.85f}, (r.shin + r.footHeight) * 1.3f);
    // Moves the leg so that its end stands one foot height above the origin, which puts the sole
    // near the origin at 0.85 of the box.
    const Vec2 shift{-leg.end.x, r.footHeight - leg.end.y};
    leg.root = leg.root + shift;
    leg.joint = leg.joint + shift;
    leg.end = leg.end + shift;
    // The foot goes first so that the dressed leg overlaps it. It takes the main colour of the
    // "Shin" part, or plain leather if the pictures have none.
    painter.Part(Ellipse(leg.end + Vec2{r.footLength * 0.3f, -r.footHeight * 0.4f},
                         r.footLength * 0.55f, r.footHeight * 1.1f),
                 boot != nullptr ? boot->main : kLeather);
    DressLeg(painter, m.look, leg, 1);
  }
}

void DrawCapeIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  Mannequin m;
  m.look.worn = platform::RigLayers{};
  m.look.worn->cape = icon.pictures.front();
  const RigMeasures r = MeasureRig(m.look);
  const float units = r.torso * 1.6f;
  // Puts the point 0.15 of a torso above the shoulder exactly on the box's upper edge.
  const float top = (m.s.shoulder.y + r.torso * 0.15f) / units;
  DrawCape(Painter(renderer, box, {0.6f, top}, units), m.look, m.s);
}

void DrawRing(SDL_Renderer* renderer, const SDL_FRect& box) {
  const CharacterPainter painter = Painter(renderer, box, {0.5f, 0.55f}, 2.5f);
  painter.Part(Ellipse({0, 0}, 0.7f, 0.7f), kGold);
  // The hole is a dark disc painted over the gold one, not a transparent gap, so it has to come
  // after the gold.
  painter.Flat(Ellipse({0, 0}, 0.45f, 0.45f), Color{0.08f, 0.08f, 0.1f, 1});
  painter.Part(Ellipse({0, 0.72f}, 0.22f, 0.22f), kGem);
}

void PaintItemIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  // Limbs and cloth can reach past the box, and the clip cuts them off there.
  SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                static_cast<int>(box.h)};
  SDL_RenderSetClipRect(renderer, &clip);
  const bool picture = !icon.pictures.empty() && icon.pictures.front() != nullptr;
  // The ring comes before the picture test because it needs no picture. The branches after that
  // test may dereference the first picture, and a type not named here is drawn as armour.
  if (icon.type == "Ring") {
    DrawRing(renderer, box);
  } else if (!picture) {
    DrawPouch(renderer, box);
  } else if (icon.type == "Weapon") {
    DrawWeaponIcon(renderer, icon, box);
  } else if (icon.type == "Shield") {
    DrawShield(Painter(renderer, box, {0.5f, 0.5f}, 2.4f), *icon.pictures.front(), {0, 0}, 1);
  } else if (icon.type == "Helmet") {
    DrawHelmet(Painter(renderer, box, {0.5f, 0.62f}, 3.6f), *icon.pictures.front(), {0, 0}, 0, 1);
  } else if (icon.type == "Cape") {
    DrawCapeIcon(renderer, icon, box);
  } else if (icon.type == "Gloves") {
    DrawGlovesIcon(renderer, icon, box);
  } else if (icon.type == "Boots") {
    DrawBootsIcon(renderer, icon, box);
  } else {
    DrawArmourIcon(renderer, icon, box);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void DrawItemIcon(SDL_Renderer* renderer, const platform::Icon& icon, const SDL_FRect& box) {
  // An icon's pictures are the item's, so its id and type decide its pixels.
  const std::string key = "item icon " + icon.id + "/" + icon.type + " " + SizeKey(box);
  DrawCached(renderer, key, box, [&icon, &box](SDL_Renderer* target, SDL_FPoint origin) {
    // Only the box's size is used here; its position is replaced by the origin handed in, so the
    // painted result does not depend on where the icon stands.
    PaintItemIcon(target, icon, {origin.x, origin.y, box.w, box.h});
  });
}

void DrawPouch(SDL_Renderer* renderer, const SDL_FRect& box) {
  const CharacterPainter painter = Painter(renderer, box, {0.5f, 0.9f}, 2.2f);
  painter.Part(Ellipse({0, 0.7f}, 0.75f, 0.7f), kLeather);
  // The neck spans 1.3 to 1.65 and overlaps the top of the body, which ends at 1.4; the cord is
  // drawn last, across the join.
  painter.Part(
      Turned({0, 1.35f}, 0, {{-0.35f, 0.3f}, {0.35f, 0.3f}, {0.2f, -0.05f}, {-0.2f, -0.05f}}),
      kLeather);
  painter.Part(Capsule({-0.28f, 1.33f}, {0.28f, 1.33f}, 0.07f, 0.07f), kCord);
}

void DrawCoin(SDL_Renderer* renderer, const SDL_FRect& box, const Color& color) {
  const CharacterPainter painter = Painter(renderer, box, {0.5f, 0.5f}, 2.3f);
  painter.Part(Ellipse({0, 0}, 1, 1), color);
  painter.Flat(Ellipse({-0.25f, 0.3f}, 0.3f, 0.22f), Color{1, 1, 1}, 0.55f);
}

}  // namespace frontend
