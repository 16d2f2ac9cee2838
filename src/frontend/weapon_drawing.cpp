/*
 * Draws the built-in weapons from simple shapes, finds the point they strike with and paints the
 * streak behind a stroke. Dimensions are fractions of the character's height, so a weapon grows
 * with its bearer. Shapes are laid out from the hand along a direction `d` and across it along a
 * perpendicular. One reach table serves the drawing, the strike point and the streak, so changing
 * a reach moves all three together. No state is kept between calls: the streak solves earlier
 * poses again instead of remembering them.
 */
#include "frontend/weapon_drawing.h"

#include <cmath>
#include <numbers>

#include "frontend/character_skeleton.h"

namespace frontend {
namespace {

using platform::Vec2;

// Pi/2 radians, a quarter turn: rotating the weapon's direction by it gives the axis across the
// weapon.
constexpr float kHalfTurn = std::numbers::pi_v<float> / 2;
constexpr int kTrailSamples = 6;
// Step back in animation progress from one trail sample to the next; six samples span 5 × 0.03 =
// 0.15.
constexpr float kTrailStep = 0.03f;
constexpr platform::Color kWood{0.45f, 0.3f, 0.16f};
constexpr platform::Color kGrip{0.3f, 0.18f, 0.1f};

// How far the weapon reaches past the hand, as a fraction of the character height.
float Reach(Weapon weapon) {
  switch (weapon) {
    case Weapon::kSword:
      return 0.5f;
    case Weapon::kAxe:
      return 0.42f;
    case Weapon::kClub:
      return 0.36f;
    case Weapon::kDagger:
      return 0.22f;
    case Weapon::kStaff:
      return 0.55f;
    // An empty hand ends up with a reach of 0, which makes StrikePoint return the end of the arm
    // itself.
    case Weapon::kNone:
      break;
  }
  return 0;
}

// At a height of 100 the blade starts 6 past the hand, keeps its breadth up to 42 and narrows to
// the tip at 50. `width` is half the breadth, as it is applied to both sides.
void DrawSword(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand, Vec2 d,
               float length) {
  const float h = look.height;
  const Vec2 side = Rotate(d, -kHalfTurn);
  const float width = 0.035f * h;
  const Vec2 base = hand + d * (0.06f * h);
  const Vec2 tip = hand + d * length;
  painter.Part(Capsule(hand - d * (0.07f * h), base, 0.018f * h, 0.018f * h), kGrip);
  painter.Part({base + side * width, tip - d * (0.08f * h) + side * width, tip,
                tip - d * (0.08f * h) - side * width, base - side * width},
               look.palette.metal);
  // The sheen runs from the centre line to 0.6 of the half breadth and stops short of the tip,
  // which keeps it inside the blade's outline.
  painter.Flat({base, tip - d * (0.06f * h), tip - d * (0.08f * h) + side * (width * 0.6f),
                base + side * (width * 0.6f)},
               platform::Color{1, 1, 1}, 0.45f);
  painter.Part(
      Capsule(base - side * (2.4f * width), base + side * (2.4f * width), 0.02f * h, 0.02f * h),
      look.palette.accent);
  painter.Part(Ellipse(hand - d * (0.08f * h), 0.025f * h, 0.025f * h), look.palette.accent);
}

void DrawDagger(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand, Vec2 d,
                float length) {
  const float h = look.height;
  const Vec2 side = Rotate(d, -kHalfTurn);
  const Vec2 base = hand + d * (0.05f * h);
  const Vec2 tip = hand + d * length;
  // The base is wider on one side (0.03) than on the other (0.02), so the blade is not symmetric
  // about `d`.
  painter.Part({base + side * (0.03f * h), tip, base - side * (0.02f * h)}, look.palette.metal);
  painter.Part(
      Capsule(base - side * (0.045f * h), base + side * (0.045f * h), 0.014f * h, 0.014f * h),
      Scaled(look.palette.metal, 0.7f));
}

void DrawAxe(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand, Vec2 d,
             float length) {
  const float h = look.height;
  const Vec2 side = Rotate(d, -kHalfTurn);
  const Vec2 top = hand + d * length;
  painter.Part(Capsule(hand - d * (0.1f * h), top, 0.02f * h, 0.02f * h), kWood);
  const Vec2 neck = top - d * (0.07f * h);
  // The head lies on the `side` half of the shaft, so the sign of that rotation decides which way
  // the edge faces. At a height of 100 its upper corner is at 45, a little past the reach of 42.
  painter.Part(
      {neck + d * (0.05f * h), neck + side * (0.1f * h) + d * (0.1f * h), neck + side * (0.14f * h),
       neck + side * (0.1f * h) - d * (0.12f * h), neck - d * (0.06f * h)},
      look.palette.metal);
  painter.Part(Ellipse(neck - side * (0.02f * h), 0.03f * h, 0.03f * h),
               Scaled(look.palette.metal, 0.7f));
}

void DrawClub(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand, Vec2 d,
              float length) {
  const float h = look.height;
  const Vec2 side = Rotate(d, -kHalfTurn);
  const Vec2 top = hand + d * length;
  painter.Part(Capsule(hand - d * (0.06f * h), top, 0.025f * h, 0.06f * h), look.palette.metal);
  // The sideways offset grows with `at`, following the club as it thickens away from the hand.
  for (float at : {0.55f, 0.8f}) {
    const Vec2 knot = hand + d * (length * at);
    painter.Part(Ellipse(knot + side * (0.045f * h * at), 0.018f * h, 0.018f * h),
                 Scaled(look.palette.metal, 0.8f));
  }
}

void DrawStaff(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand, Vec2 d,
               float length) {
  const float h = look.height;
  const Vec2 top = hand + d * length;
  painter.Part(Capsule(hand - d * (0.4f * h), top, 0.018f * h, 0.022f * h), look.palette.metal);
  // The glow goes down before the orb, so the orb is painted over it. The orb's centre is one
  // radius past the top, so it begins where the shaft's length ends.
  painter.Glow(top + d * (0.05f * h), 0.16f * h, look.palette.glow, 0.7f);
  painter.Part(Ellipse(top + d * (0.05f * h), 0.05f * h, 0.05f * h), look.palette.glow);
  painter.Flat(
      Ellipse(top + d * (0.065f * h) + Rotate(d, kHalfTurn) * (0.015f * h), 0.018f * h, 0.018f * h),
      platform::Color{1, 1, 1}, 0.8f);
}

}  // namespace

void DrawWeapon(const CharacterPainter& painter, const CharacterLook& look, Vec2 hand,
                float angle) {
  const Vec2 d = Down(angle);
  const float length = Reach(look.weapon) * look.height;
  switch (look.weapon) {
    case Weapon::kSword:
      DrawSword(painter, look, hand, d, length);
      break;
    case Weapon::kAxe:
      DrawAxe(painter, look, hand, d, length);
      break;
    case Weapon::kClub:
      DrawClub(painter, look, hand, d, length);
      break;
    case Weapon::kDagger:
      DrawDagger(painter, look, hand, d, length);
      break;
    case Weapon::kStaff:
      DrawStaff(painter, look, hand, d, length);
      break;
    case Weapon::kNone:
      break;
  }
}

std::optional<Vec2> StrikePoint(const CharacterLook& look, const AnimationSnapshot& animation) {
  if (look.rig != Rig::kHumanoid) return std::nullopt;
  const Skeleton s = SolveSkeleton(look, PoseCharacter(look, animation));
  // Uses the same direction and reach as DrawWeapon, so the point matches the drawn weapon when
  // that is held at the front arm's end.
  return s.frontArm.end + Down(s.weaponAngle) * (Reach(look.weapon) * look.height);
}

void DrawWeaponTrail(const CharacterPainter& painter, const CharacterLook& look,
                     const AnimationSnapshot& animation) {
  if (look.rig != Rig::kHumanoid || look.weapon == Weapon::kNone) return;
  // Only the current pose decides whether there is a streak; the earlier samples are not tested
  // for swinging.
  if (!PoseCharacter(look, animation).swinging) return;
  const float reach = Reach(look.weapon) * look.height;
  Vec2 inner[kTrailSamples];
  Vec2 outer[kTrailSamples];
  // Sample 0 is the present pose and later ones lie further back: progress 0.5 gives 0.5, 0.47 and
  // so on to 0.35.
  for (int i = 0; i < kTrailSamples; ++i) {
    AnimationSnapshot earlier = animation;
    earlier.progress = animation.progress - kTrailStep * static_cast<float>(i);
    const Skeleton s = SolveSkeleton(look, PoseCharacter(look, earlier));
    const Vec2 d = Down(s.weaponAngle);
    inner[i] = s.frontArm.end + d * (reach * 0.35f);
    outer[i] = s.frontArm.end + d * reach;
  }
  // Six samples make five quads, their corners listed around the border so the sides do not cross.
  // `fade` drops from 1 to 0.2, taking the strength from 0.55 to 0.11.
  for (int i = 0; i + 1 < kTrailSamples; ++i) {
    const float fade = 1.0f - static_cast<float>(i) / (kTrailSamples - 1);
    painter.Flat({inner[i], outer[i], outer[i + 1], inner[i + 1]},
                 Blend(look.palette.metal, platform::Color{1, 1, 1}, 0.5f), 0.55f * fade);
  }
}

}  // namespace frontend
