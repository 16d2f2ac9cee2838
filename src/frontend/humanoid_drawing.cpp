/*
 * Paints a two-legged character from back to front: aura, cape, far arm, legs, torso, shield,
 * head, then the near arm around the weapon. The pose is solved into a skeleton once per call, and
 * the limb and torso helpers read that same skeleton and its measures, so the parts meet at the
 * joints. Each helper paints the bare segment and then calls the matching dressing function, which
 * lays the worn garment over it. Tags of the look, such as "rocky" or "ribs", and the presence of
 * worn layers choose colours and details.
 */
#include <cmath>

#include "frontend/garment_drawing.h"
#include "frontend/rig_drawing.h"
#include "frontend/weapon_drawing.h"

namespace frontend {
namespace {

using platform::Color;
using platform::Vec2;

// Darkens the far arm and leg, which sets them apart from the near ones in the same colours.
constexpr float kFarShade = 0.72f;
// A shield's half height as a share of the character's height.
constexpr float kShieldSize = 0.2f;
constexpr Color kBlack{0, 0, 0};

// What the helpers share during one DrawHumanoid call. The painter and the look are held by
// reference, so a Body must not outlive them; the initialiser there relies on this order of
// fields.
struct Body {
  const CharacterPainter& painter;
  const CharacterLook& look;
  const RigMeasures m;
  const Skeleton s;
};

// A character that wears equipment is bare under it.
Color Sleeve(const CharacterLook& look) {
  const bool bare = look.Has("rocky") || look.Has("ribs") || look.worn;
  return bare ? look.palette.skin : look.palette.primary;
}

// With worn layers the foot takes the colour of the shin picture, or of the skin when there is
// none and the character goes barefoot. Otherwise the "skull" and "rocky" looks keep bare feet,
// and others get a darkened secondary colour.
Color Boot(const CharacterLook& look) {
  if (look.worn) {
    const platform::SpritePicture* boots = PartNamed(look.worn->lowerArmour, "Shin");
    return boots != nullptr ? boots->main : look.palette.skin;
  }
  if (look.Has("skull") || look.Has("rocky")) return look.palette.skin;
  return Blend(look.palette.secondary, kBlack, 0.55f);
}

// Used for the hand and passed on to its glove, so the two stay matched: a rocky hand of 1.45 limb
// radii gets a glove of 1.45 * 1.2 = 1.74.
float HandRadius(const Body& b) {
  return b.m.limbRadius * (b.look.Has("rocky") ? 1.45f : 1.3f);
}

void DrawUpperArm(const Body& b, const PlacedLimb& arm, BodySide side, float shade) {
  const float r = b.m.limbRadius;
  // Narrows to r at the elbow, the radius the forearm starts with, so the joint has no step.
  b.painter.Part(Capsule(arm.root, arm.joint, r * 1.2f, r), Sleeve(b.look), shade);
  DressUpperArm(b.painter, b.look, arm, side, shade);
}

void DrawForearm(const Body& b, const PlacedLimb& arm, BodySide side, float shade) {
  const float r = b.m.limbRadius;
  b.painter.Part(Capsule(arm.joint, arm.end, r, r * 0.9f), b.look.palette.skin, shade);
  b.painter.Part(Ellipse(arm.end, HandRadius(b), HandRadius(b), arm.lowerAngle),
                 b.look.palette.skin, shade);
  DressForearm(b.painter, b.look, arm, HandRadius(b), side, shade);
}

void DrawLeg(const Body& b, const PlacedLimb& leg, float shade) {
  const float r = b.m.limbRadius;
  // Legs under equipment are skin, so a missing leg picture leaves them bare.
  const Color cloth = b.look.worn ? b.look.palette.skin : b.look.palette.secondary;
  b.painter.Part(Capsule(leg.root, leg.joint, r * 1.4f, r * 1.1f), cloth, shade);
  b.painter.Part(Capsule(leg.joint, leg.end, r * 1.1f, r * 0.95f), cloth, shade);
  const float f = b.m.footLength;
  const float fh = b.m.footHeight;
  // Foot and ankle in one outline, turned with the lower leg: the top edge reaches 1.9 r up the
  // shin, the toe points to +x, and the sole lies a foot height below the ankle.
  b.painter.Part(Turned(leg.end, leg.lowerAngle,
                        {{-r * 1.05f, r * 1.9f},
                         {r * 1.05f, r * 1.9f},
                         {f * 0.7f, 0},
                         {f, -fh * 0.5f},
                         {f * 0.95f, -fh},
                         {-r * 1.15f, -fh}}),
                 Boot(b.look), shade);
  // Comes after the foot, so that the shin garment covers the top of its outline.
  DressLeg(b.painter, b.look, leg, shade);
}

void DrawRibs(const Body& b) {
  const float t = b.m.torso;
  const float c = b.m.chest;
  const Color dark = Scaled(b.look.palette.skin, 0.35f);
  for (int i = 0; i < 4; ++i) {
    // Four ribs at 0.45, 0.57, 0.69 and 0.81 of the torso's height, each sloping down a little
    // towards the front.
    const float y = t * (0.45f + 0.12f * static_cast<float>(i));
    b.painter.Flat(Turned(b.s.pelvis, b.s.torsoAngle,
                          {{-c * 0.3f, y},
                           {c * 0.42f, y - 0.02f * t},
                           {c * 0.42f, y - 0.05f * t},
                           {-c * 0.3f, y - 0.03f * t}}),
                   dark, 0.8f);
  }
  // A cloth around the hips hides the torso's lower edge.
  b.painter.Part(Turned(b.s.pelvis, b.s.torsoAngle,
                        {{-c * 0.55f, -t * 0.14f},
                         {c * 0.55f, -t * 0.14f},
                         {c * 0.45f, t * 0.12f},
                         {-c * 0.45f, t * 0.12f}}),
                 b.look.palette.accent);
}

void DrawCracks(const Body& b, float time) {
  const float t = b.m.torso;
  const float c = b.m.chest;
  const Color glow = b.look.palette.glow;
  // The three cracks share the point {0.05 c, 0.5 t}, which is also where the glow is centred;
  // move one and the others must follow.
  const Vec2 lines[][2] = {{{-c * 0.3f, t * 0.75f}, {c * 0.05f, t * 0.5f}},
                           {{c * 0.05f, t * 0.5f}, {-c * 0.1f, t * 0.2f}},
                           {{c * 0.05f, t * 0.5f}, {c * 0.35f, t * 0.4f}}};
  for (const auto& line : lines) {
    const Vec2 a = b.s.pelvis + Rotate(line[0], b.s.torsoAngle);
    const Vec2 e = b.s.pelvis + Rotate(line[1], b.s.torsoAngle);
    b.painter.Part(Capsule(a, e, 0.012f * b.look.height, 0.008f * b.look.height), glow);
  }
  const Vec2 core = b.s.pelvis + Rotate({c * 0.05f, t * 0.5f}, b.s.torsoAngle);
  // The strength swings between 0.3 and 0.7 with time.
  b.painter.Glow(core, 0.18f * b.look.height, glow, 0.5f + 0.2f * std::sin(time * 3));
}

void DrawTorso(const Body& b, float time) {
  const float t = b.m.torso;
  const float c = b.m.chest;
  const float w = b.m.waist;
  const bool ribs = b.look.Has("ribs");
  // Thins the waist and chest of a ribbed body but leaves the shoulders as wide as before, so the
  // arms still join.
  const float narrow = ribs ? 0.75f : 1.0f;
  b.painter.Part(Turned(b.s.pelvis, b.s.torsoAngle,
                        {{-w * 0.52f * narrow, -t * 0.16f},
                         {w * 0.55f * narrow, -t * 0.16f},
                         {c * 0.5f * narrow, t * 0.72f},
                         {c * 0.36f, t},
                         {-c * 0.42f, t},
                         {-c * 0.5f * narrow, t * 0.7f}}),
                 b.look.worn ? b.look.palette.skin : b.look.palette.primary);
  // The cases exclude each other, in this order: equipment hides ribs and cracks, and the belt,
  // buckle and collar below are left for a plain dressed look.
  if (b.look.worn) {
    DressTorso(b.painter, b.look, b.s);
    return;
  }
  if (ribs) {
    DrawRibs(b);
    return;
  }
  if (b.look.Has("rocky")) {
    DrawCracks(b, time);
    return;
  }
  b.painter.Part(Turned(b.s.pelvis, b.s.torsoAngle,
                        {{-w * 0.53f, t * 0.0f},
                         {w * 0.56f, t * 0.0f},
                         {w * 0.58f, t * 0.1f},
                         {-w * 0.54f, t * 0.1f}}),
                 Blend(b.look.palette.secondary, kBlack, 0.45f));
  b.painter.Part(Turned(b.s.pelvis, b.s.torsoAngle,
                        {{w * 0.2f, -t * 0.01f},
                         {w * 0.42f, -t * 0.01f},
                         {w * 0.42f, t * 0.11f},
                         {w * 0.2f, t * 0.11f}}),
                 b.look.palette.accent);
  b.painter.Flat(Turned(b.s.pelvis, b.s.torsoAngle,
                        {{c * 0.05f, t * 0.98f}, {c * 0.36f, t * 0.98f}, {c * 0.2f, t * 0.8f}}),
                 b.look.palette.accent, 0.9f);
}

}  // namespace

void DrawHumanoid(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose,
                  float time) {
  const Body b{painter, look, MeasureRig(look), SolveSkeleton(look, pose)};
  const Vec2 chest = b.s.pelvis + Rotate({0, b.m.torso * 0.55f}, b.s.torsoAngle);
  // The aura is painted first to stay behind the body; it pulses between 0.33 and 0.57 of the
  // look's aura value.
  if (look.aura > 0)
    painter.Glow(chest, 0.75f * look.height, look.palette.glow,
                 look.aura * (0.45f + 0.12f * std::sin(time * 2.5f)));
  DrawCape(painter, look, b.s);
  DrawUpperArm(b, b.s.backArm, BodySide::kFar, kFarShade);
  DrawForearm(b, b.s.backArm, BodySide::kFar, kFarShade);
  DrawLeg(b, b.s.backLeg, kFarShade);
  DrawLeg(b, b.s.frontLeg, 1);
  DrawTorso(b, time);
  // The shield hangs on the far hand but is painted after the torso, so it isn't hidden behind the
  // body like the arm that holds it.
  if (look.worn && look.worn->shield != nullptr) {
    DrawShield(painter, *look.worn->shield, b.s.backArm.end, kShieldSize * look.height);
  }
  DrawHumanoidHead(painter, look, b.s, pose, time);
  DrawUpperArm(b, b.s.frontArm, BodySide::kNear, 1);
  // The weapon goes between the near upper arm and the forearm, so that the hand, painted next,
  // closes over the grip.
  DrawWeapon(painter, look, b.s.frontArm.end, b.s.weaponAngle);
  DrawForearm(b, b.s.frontArm, BodySide::kNear, 1);
  // The pose's glow gathers at the far hand: a wide halo in the look's colour with a small white
  // core on top, painted last so that no limb covers it.
  if (pose.glow > 0) {
    painter.Glow(b.s.backArm.end, 0.2f * look.height, look.palette.glow, pose.glow * 0.85f);
    painter.Glow(b.s.backArm.end, 0.07f * look.height, Color{1, 1, 1}, pose.glow * 0.8f);
  }
}

}  // namespace frontend
