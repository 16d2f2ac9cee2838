/*
 * Paints clothing, helmets, capes and shields over a humanoid as layers of simple shapes: capsules
 * along limb segments, polygons laid out in a turned frame, arcs and ellipses. The dressing
 * functions look up a part picture by name in the worn layers, take its colours and style, and
 * size the shapes from the rig's measures, so a garment follows the limb it covers. The picture's
 * shape name picks the branch, and a name without one gets a plain or default form. Nothing is
 * kept between calls; later shapes cover earlier ones, so the order of calls is the layering.
 */
#include "frontend/garment_drawing.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "frontend/pose_curves.h"
#include "frontend/rig_shapes.h"

namespace frontend {
namespace {

using platform::Color;
using platform::SpritePicture;
using platform::Vec2;

constexpr Color kShine{1, 1, 1};
constexpr Color kDark{0.05f, 0.05f, 0.07f};

bool Is(const SpritePicture& picture, const char* shape) {
  return picture.shape == shape;
}

Vec2 Unit(Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  // A segment of almost no length has no direction, so it counts as pointing down instead of
  // dividing by zero.
  return length > 1e-6f ? v * (1 / length) : Vec2{0, -1};
}

// A quarter turn that keeps the length: a segment running straight down, {0, -1}, gives {1, 0},
// the face side.
Vec2 Across(Vec2 direction) {
  return {-direction.y, direction.x};
}

// The pattern of a garment's style over a stretch from a to b that is `r` wide.
void Marks(const CharacterPainter& p, const SpritePicture& pic, Vec2 a, Vec2 b, float r,
           float shade) {
  // A shape without a branch below, such as cloth, gets no pattern.
  const Vec2 d = b - a;
  const Vec2 n = Across(Unit(d));
  const Color second = Scaled(pic.second, shade);
  if (Is(pic, "mail")) {
    // Dividing by 5 keeps the four rows off both ends: they fall at 0.2, 0.4, 0.6 and 0.8 of the
    // stretch.
    for (int i = 1; i <= 4; ++i) {
      for (float side : {-0.45f, 0.45f}) {
        p.Flat(Ellipse(a + d * (i / 5.0f) + n * (side * r), r * 0.17f, r * 0.17f), second, 0.9f);
      }
    }
  } else if (Is(pic, "scale")) {
    // The arcs are laid out with their own x axis across the stretch, so the half from pi to 2 pi
    // bulges towards b and the scales overlap down the garment.
    const float angle = std::atan2(n.y, n.x);
    for (int i = 1; i <= 4; ++i) {
      p.Flat(Arc(a + d * (i / 5.0f), r * 0.85f, r * 0.4f, angle, kPi, 2 * kPi), second, 0.85f);
    }
  } else if (Is(pic, "plate")) {
    // On a stretch that runs down, n points to the face side, so the highlight lies in front and
    // the rivet, on the minus side, behind.
    p.Flat(
        Capsule(a + d * 0.1f + n * (r * 0.4f), b - d * 0.1f + n * (r * 0.4f), r * 0.16f, r * 0.12f),
        kShine, 0.4f);
    p.Flat(Ellipse(a + d * 0.2f - n * (r * 0.45f), r * 0.16f, r * 0.16f), Scaled(pic.trim, shade));
  } else if (Is(pic, "leather")) {
    p.Flat(Capsule(a + d * 0.12f, b - d * 0.12f, r * 0.08f, r * 0.08f), second, 0.85f);
  } else if (Is(pic, "bone")) {
    // Bars at a quarter, half and three quarters; each reaches 0.75 r plus its rounded end of 0.12
    // r to either side, which stays inside the width.
    for (int i = 1; i <= 3; ++i) {
      const Vec2 c = a + d * (i / 4.0f);
      p.Flat(Capsule(c - n * (r * 0.75f), c + n * (r * 0.75f), r * 0.12f, r * 0.12f), second, 0.9f);
    }
  }
}

// A garment along a body segment, with the style's pattern and a hem at its end.
void Sleeve(const CharacterPainter& p, const SpritePicture& pic, Vec2 a, Vec2 b, float ra, float rb,
            float shade) {
  p.Part(Capsule(a, b, ra, rb), pic.main, shade);
  // The smaller radius keeps the pattern inside the outline at the thinner end too.
  Marks(p, pic, a, b, std::min(ra, rb), shade);
  if (Is(pic, "cloth") || Is(pic, "robe")) {
    // The vector points back from b, so the hem lies just inside the end of the garment: from 0.45
    // to 0.09 of rb before b, and slightly narrower than the cloth around it.
    const Vec2 back = Unit(a - b) * (rb * 0.45f);
    p.Flat(Capsule(b + back, b + back * 0.2f, rb * 0.95f, rb * 0.95f), Scaled(pic.trim, shade),
           0.9f);
  }
}

// Adds the side's letter to the base name, so "Arm" on the near side looks for "ArmL". Null when
// the list has no such picture, which callers take as an undressed part.
const SpritePicture* Sided(const std::vector<platform::Picture>& parts, const char* base,
                           BodySide side) {
  const std::string name = std::string(base) + (side == BodySide::kNear ? "L" : "R");
  return PartNamed(parts, name.c_str());
}

// A point in a frame turned by `angle` at `origin`, in units of `unit`.
struct Frame {
  Vec2 origin;
  float angle;
  float unit;
  // Scales first, then turns, then moves to the origin. With unit 1 the coordinates are already
  // lengths of the rig; a helmet or shield passes its size as the unit and uses plain ratios.
  Vec2 At(float x, float y) const { return origin + Rotate({x * unit, y * unit}, angle); }
  Shape Local(std::initializer_list<Vec2> points) const {
    Shape shape;
    for (Vec2 p : points) shape.push_back(At(p.x, p.y));
    return shape;
  }
};

// Dresses the hips in a frame at the pelvis whose y axis runs up the torso, so negative y hangs
// below the pelvis. The shapes reach a little further on the +x side, where the body faces.
void DrawPelvis(const CharacterPainter& p, const SpritePicture& pic, const Skeleton& s,
                const RigMeasures& m) {
  const float t = m.torso;
  const float w = m.waist;
  const Frame f{s.pelvis, s.torsoAngle, 1};
  if (Is(pic, "underpants")) {
    p.Part(f.Local({{-w * 0.55f, -t * 0.24f},
                    {w * 0.6f, -t * 0.24f},
                    {w * 0.58f, t * 0.02f},
                    {-w * 0.54f, t * 0.02f}}),
           pic.main);
    p.Flat(f.Local({{-w * 0.54f, -t * 0.02f},
                    {w * 0.58f, -t * 0.02f},
                    {w * 0.58f, t * 0.02f},
                    {-w * 0.54f, t * 0.02f}}),
           pic.trim);
    // Underpants have their own waistband, so they skip the belt and buckle below.
    return;
  }
  if (Is(pic, "robe")) {
    // The skirt flares from 0.6 to 0.8 of the waist behind and from 0.64 to 0.85 in front, and
    // ends almost a torso length below the pelvis.
    p.Part(f.Local({{-w * 0.6f, t * 0.12f},
                    {w * 0.64f, t * 0.12f},
                    {w * 0.85f, -t * 0.95f},
                    {-w * 0.8f, -t * 0.95f}}),
           pic.main);
    Marks(p, pic, f.At(0, t * 0.1f), f.At(0, -t * 0.9f), w * 0.5f, 1);
  } else {
    p.Part(f.Local({{-w * 0.56f, -t * 0.2f},
                    {w * 0.6f, -t * 0.2f},
                    {w * 0.6f, t * 0.12f},
                    {-w * 0.56f, t * 0.12f}}),
           pic.main);
  }
  p.Part(f.Local({{-w * 0.57f, t * 0.0f},
                  {w * 0.61f, t * 0.0f},
                  {w * 0.62f, t * 0.11f},
                  {-w * 0.57f, t * 0.11f}}),
         pic.trim);
  // The buckle is the belt's colour brightened and sits off centre towards the face side, as the
  // body is seen half turned.
  p.Flat(f.Local({{w * 0.18f, -t * 0.01f},
                  {w * 0.4f, -t * 0.01f},
                  {w * 0.4f, t * 0.12f},
                  {w * 0.18f, t * 0.12f}}),
         Scaled(pic.trim, 1.3f));
}

void DrawTorsoGarment(const CharacterPainter& p, const SpritePicture& pic, const Skeleton& s,
                      const RigMeasures& m) {
  const float t = m.torso;
  // Eight per cent wider than the body, so that bare skin doesn't show along the sides: at the
  // waist the back edge lies at 0.53 * 1.08 = 0.57 of the waist, against 0.52 for the body
  // beneath.
  const float c = m.chest * 1.08f;
  const float w = m.waist * 1.08f;
  const Frame f{s.pelvis, s.torsoAngle, 1};
  p.Part(f.Local({{-w * 0.53f, -t * 0.12f},
                  {w * 0.56f, -t * 0.12f},
                  {c * 0.52f, t * 0.72f},
                  {c * 0.37f, t * 1.01f},
                  {-c * 0.43f, t * 1.01f},
                  {-c * 0.52f, t * 0.7f}}),
         pic.main);
  // Runs from the chest down, which makes the pattern's cross direction point to the face side.
  Marks(p, pic, f.At(0, t * 0.9f), f.At(0, t * 0.05f), c * 0.35f, 1);
  // The neckline, a triangle whose tip points down the chest.
  p.Flat(f.Local({{-c * 0.1f, t * 1.0f}, {c * 0.3f, t * 1.0f}, {c * 0.12f, t * 0.82f}}), pic.trim,
         0.95f);
  if (Is(pic, "plate")) {
    p.Flat(Ellipse(f.At(c * 0.15f, t * 0.68f), c * 0.22f, t * 0.14f, s.torsoAngle), kShine, 0.35f);
  }
}

}  // namespace

// Returns the first match, so an earlier picture wins over a later one of the same name; null
// entries are skipped. The pointer doesn't own the picture and holds only as long as something
// else keeps it.
const SpritePicture* PartNamed(const std::vector<platform::Picture>& parts, const char* name) {
  for (const platform::Picture& part : parts) {
    if (part != nullptr && part->name == name) return part.get();
  }
  return nullptr;
}

// Expects the bare arm to be painted already. The sleeve is 1.4 r at the shoulder and 1.2 r at the
// elbow, a margin of 0.2 r over the arm at both ends.
void DressUpperArm(const CharacterPainter& painter, const CharacterLook& look,
                   const PlacedLimb& arm, BodySide side, float shade) {
  if (!look.worn) return;
  const SpritePicture* pic = Sided(look.worn->upperArmour, "Arm", side);
  if (pic == nullptr) return;
  const float r = MeasureRig(look).limbRadius;
  Sleeve(painter, *pic, arm.root, arm.joint, r * 1.4f, r * 1.2f, shade);
  // Stiff styles get a shoulder pad, drawn after the sleeve so that it covers the sleeve's round
  // top.
  if (Is(*pic, "plate") || Is(*pic, "bone")) {
    painter.Part(Ellipse(arm.root, r * 1.75f, r * 1.45f, arm.upperAngle), pic->main, shade);
    painter.Flat(Ellipse(arm.root, r * 1.1f, r * 0.9f, arm.upperAngle), Scaled(pic->trim, shade));
  }
}

void DressForearm(const CharacterPainter& painter, const CharacterLook& look, const PlacedLimb& arm,
                  float handRadius, BodySide side, float shade) {
  if (!look.worn) return;
  const float r = MeasureRig(look).limbRadius;
  const Vec2 d = arm.end - arm.joint;
  if (const SpritePicture* bracer = Sided(look.worn->upperArmour, "Forearm", side)) {
    // The bracer leaves the first 30 per cent below the elbow and the last 10 per cent before the
    // wrist uncovered.
    Sleeve(painter, *bracer, arm.joint + d * 0.3f, arm.end - d * 0.1f, r * 1.2f, r * 1.1f, shade);
  }
  const std::vector<platform::Picture>& gloves = look.worn->gloves;
  // The cuff has a picture for the far arm only, so the near arm is never asked for one.
  if (side == BodySide::kFar) {
    if (const SpritePicture* cuff = PartNamed(gloves, "SleeveR")) {
      painter.Part(Capsule(arm.end - d * 0.3f, arm.end - d * 0.08f, r * 1.3f, r * 1.25f),
                   cuff->main, shade);
    }
  }
  // The glove is a fifth larger than the hand it covers, so the caller must pass the same radius
  // it drew the hand with.
  if (const SpritePicture* glove = Sided(gloves, "Hand", side)) {
    painter.Part(Ellipse(arm.end, handRadius * 1.2f, handRadius * 1.2f, arm.lowerAngle),
                 glove->main, shade);
    painter.Flat(
        Ellipse(arm.end - d * 0.06f, handRadius * 0.5f, handRadius * 0.35f, arm.lowerAngle),
        Scaled(glove->trim, shade), 0.9f);
  }
  if (side == BodySide::kNear) {
    if (const SpritePicture* finger = PartNamed(gloves, "Finger")) {
      // Moved past the hand's centre along the forearm's direction, and drawn after the glove so
      // that it shows on top.
      painter.Part(Ellipse(arm.end + Down(arm.lowerAngle) * (handRadius * 0.55f),
                           handRadius * 0.55f, handRadius * 0.45f, arm.lowerAngle),
                   finger->second, shade);
    }
  }
}

// Both legs share the unsided pictures "Leg" and "Shin"; the caller tells the far leg apart by its
// shade alone.
void DressLeg(const CharacterPainter& painter, const CharacterLook& look, const PlacedLimb& leg,
              float shade) {
  if (!look.worn) return;
  const float r = MeasureRig(look).limbRadius;
  const std::vector<platform::Picture>& lower = look.worn->lowerArmour;
  if (const SpritePicture* thigh = PartNamed(lower, "Leg")) {
    if (Is(*thigh, "underpants")) {
      // Underpants cover just the top 35 per cent of the thigh, without pattern or hem.
      const Vec2 d = leg.joint - leg.root;
      painter.Part(Capsule(leg.root, leg.root + d * 0.35f, r * 1.6f, r * 1.5f), thigh->main, shade);
    } else {
      const float wide = Is(*thigh, "robe") ? 1.8f : 1.55f;
      Sleeve(painter, *thigh, leg.root, leg.joint, r * wide, r * 1.3f, shade);
    }
  }
  if (const SpritePicture* shin = PartNamed(lower, "Shin")) {
    Sleeve(painter, *shin, leg.joint, leg.end, r * 1.3f, r * 1.15f, shade);
    // A trim band slightly below the knee marks the top of the boot; it has to follow the sleeve,
    // which would hide it.
    const Vec2 d = leg.end - leg.joint;
    painter.Part(Capsule(leg.joint + d * 0.1f, leg.joint + d * 0.16f, r * 1.3f, r * 1.28f),
                 shin->trim, shade);
  }
}

void DressTorso(const CharacterPainter& painter, const CharacterLook& look, const Skeleton& s) {
  if (!look.worn) return;
  const RigMeasures m = MeasureRig(look);
  // The torso comes first so that the belt drawn with the pelvis lies over its lower edge.
  if (const SpritePicture* torso = PartNamed(look.worn->upperArmour, "Torso")) {
    DrawTorsoGarment(painter, *torso, s, m);
  }
  if (const SpritePicture* pelvis = PartNamed(look.worn->lowerArmour, "Pelvis")) {
    DrawPelvis(painter, *pelvis, s, m);
  }
}

void DrawHelmet(const CharacterPainter& p, const SpritePicture& pic, Vec2 centre, float angle,
                float r) {
  // One unit is the head's radius times the picture's size, so the numbers below are head radii,
  // with +x towards the face and +y towards the crown.
  const Frame h{centre, angle, r * pic.size};
  const Color main = pic.main;
  const Color second = pic.second;
  const Color trim = pic.trim;
  if (Is(pic, "cap")) {
    // The dome stops just above the head's middle line, where the band painted next hides its
    // edge.
    p.Part(Arc(centre, h.unit * 1.1f, h.unit * 1.12f, angle, 0.02f * kPi, 0.98f * kPi), main);
    p.Part(h.Local({{-1.12f, 0.2f}, {1.2f, 0.2f}, {1.2f, 0.0f}, {-1.12f, 0.0f}}), second);
  } else if (Is(pic, "helm") || Is(pic, "horned")) {
    p.Part(Arc(centre, h.unit * 1.14f, h.unit * 1.16f, angle, -0.04f * kPi, 1.04f * kPi), main);
    p.Part(h.Local({{-1.15f, 0.05f}, {1.17f, 0.05f}, {1.17f, -0.12f}, {-1.15f, -0.12f}}), trim);
    // The nose guard, at the front edge and reaching down over the face.
    p.Part(h.Local({{0.86f, 0.1f}, {1.04f, 0.1f}, {1.04f, -0.5f}, {0.86f, -0.5f}}), second);
    if (Is(pic, "horned")) {
      p.Part(h.Local({{-0.7f, 0.75f}, {-0.25f, 1.05f}, {-1.05f, 1.9f}}), second);
      p.Part(h.Local({{0.25f, 1.05f}, {0.7f, 0.75f}, {1.05f, 1.9f}}), second);
    }
  } else if (Is(pic, "greathelm")) {
    p.Part(h.Local({{-1.12f, 1.12f}, {1.1f, 1.12f}, {1.18f, -1.08f}, {-1.12f, -1.08f}}), main);
    // The eye slit starts behind the eye and runs past the front edge of the helm.
    p.Flat(h.Local({{0.15f, 0.3f}, {1.16f, 0.3f}, {1.16f, 0.12f}, {0.15f, 0.12f}}), kDark);
    p.Part(h.Local({{-0.9f, 1.1f}, {0.5f, 1.1f}, {0.3f, 1.45f}, {-0.6f, 1.45f}}), trim);
    p.Flat(h.Local({{-0.2f, -0.3f}, {1.1f, -0.3f}, {1.1f, -0.42f}, {-0.2f, -0.42f}}), second);
  } else if (Is(pic, "hat")) {
    // Brim, cone, then band: the band has to be last to cover the place where the other two meet.
    p.Part(Ellipse(h.At(0.05f, 0.45f), h.unit * 1.6f, h.unit * 0.28f, angle), main);
    p.Part(h.Local({{-0.85f, 0.5f}, {0.9f, 0.5f}, {-0.45f, 2.5f}}), main);
    p.Part(h.Local({{-0.82f, 0.5f}, {0.86f, 0.5f}, {0.8f, 0.75f}, {-0.76f, 0.75f}}), trim);
  } else if (Is(pic, "hood")) {
    p.Part(h.Local({{-0.5f, 1.05f}, {-1.65f, 0.1f}, {-0.95f, -0.5f}}), second);
    // The arc runs from the forehead over the top to low behind the head, leaving the face open.
    p.Part(Arc(centre, h.unit * 1.25f, h.unit * 1.25f, angle, 0.16f * kPi, 1.22f * kPi), main);
  } else if (Is(pic, "crown") || Is(pic, "circlet")) {
    const bool crown = Is(pic, "crown");
    const float top = crown ? 0.85f : 0.62f;
    p.Part(h.Local({{-0.95f, 0.48f}, {1.0f, 0.48f}, {1.0f, top}, {-0.95f, top}}), main);
    if (crown) {
      for (float x : {-0.7f, 0.05f, 0.8f}) {
        // The spikes start at 0.8, below the ring's top of 0.85, so no gap shows between them.
        p.Part(h.Local({{x - 0.22f, 0.8f}, {x + 0.22f, 0.8f}, {x, 1.25f}}), main);
      }
    }
    // The gem sits halfway up the ring: at 0.665 for a crown and 0.55 for a circlet.
    p.Part(Ellipse(h.At(0.9f, (0.48f + top) / 2), h.unit * 0.14f, h.unit * 0.14f), trim);
    p.Flat(h.Local({{-0.9f, top - 0.06f}, {0.95f, top - 0.06f}, {0.95f, top}, {-0.9f, top}}),
           second, 0.8f);
  } else {
    // Unknown shapes still show as a plain half dome.
    p.Part(Arc(centre, h.unit * 1.12f, h.unit * 1.12f, angle, 0, kPi), main);
  }
}

void DrawCape(const CharacterPainter& painter, const CharacterLook& look, const Skeleton& s) {
  if (!look.worn || look.worn->cape == nullptr) return;
  const SpritePicture& pic = *look.worn->cape;
  const RigMeasures m = MeasureRig(look);
  // The picture's size changes the cape's length but not its width: at size 1.2 the hem hangs 1.3
  // * 1.2 = 1.56 torso lengths below the shoulder.
  const float t = m.torso * pic.size;
  const float c = m.chest;
  const Frame f{s.shoulder, s.torsoAngle, 1};
  // Widens the lower back edge only; the top stays fixed to the shoulders.
  const float spread = Is(pic, "cloak") ? 1.15f : 1.0f;
  painter.Part(f.Local({{c * 0.2f, t * 0.08f},
                        {-c * 0.55f, t * 0.08f},
                        {-c * 1.05f * spread, -t * 1.3f},
                        {c * 0.1f, -t * 1.35f}}),
               pic.main, 0.85f);
  painter.Flat(f.Local({{-c * 0.5f, t * 0.05f},
                        {-c * 0.62f, t * 0.05f},
                        {-c * 1.12f * spread, -t * 1.28f},
                        {-c * 0.98f * spread, -t * 1.3f}}),
               pic.second, 0.9f);
  if (Is(pic, "mantle")) {
    painter.Part(Ellipse(f.At(-c * 0.12f, t * 0.08f), c * 0.55f, c * 0.22f, s.torsoAngle),
                 pic.second);
  }
  painter.Part(Ellipse(f.At(c * 0.22f, t * 0.02f), c * 0.1f, c * 0.1f), pic.trim);
}

void DrawShield(const CharacterPainter& p, const SpritePicture& pic, Vec2 hand, float size) {
  // Angle 0 keeps the shield upright however the arm is turned. The size is about half the
  // shield's height: 0.4 gives a buckler of radius 0.55 * 0.4 = 0.22 for a picture of size 1.
  const Frame f{hand, 0, size * pic.size};
  if (Is(pic, "buckler") || Is(pic, "round")) {
    const float r = Is(pic, "buckler") ? 0.55f : 0.78f;
    // Rim, face and boss are stacked discs, so each must be smaller than the one before; the other
    // shapes build their rim the same way, from a smaller outline on a larger one.
    p.Part(Ellipse(hand, f.unit * r, f.unit * r), pic.second);
    p.Part(Ellipse(hand, f.unit * r * 0.84f, f.unit * r * 0.84f), pic.main);
    p.Part(Ellipse(hand, f.unit * r * 0.28f, f.unit * r * 0.28f), pic.trim);
    return;
  }
  if (Is(pic, "kite")) {
    p.Part(f.Local({{0, 1.0f},
                    {0.66f, 0.62f},
                    {0.5f, -0.3f},
                    {0, -1.1f},
                    {-0.5f, -0.3f},
                    {-0.66f, 0.62f}}),
           pic.second);
    p.Part(f.Local({{0, 0.88f},
                    {0.56f, 0.55f},
                    {0.42f, -0.28f},
                    {0, -0.96f},
                    {-0.42f, -0.28f},
                    {-0.56f, 0.55f}}),
           pic.main);
    p.Flat(f.Local({{-0.08f, 0.7f}, {0.08f, 0.7f}, {0.08f, -0.7f}, {-0.08f, -0.7f}}), pic.trim);
    p.Flat(f.Local({{-0.4f, 0.3f}, {0.4f, 0.3f}, {0.4f, 0.15f}, {-0.4f, 0.15f}}), pic.trim);
    return;
  }
  if (Is(pic, "heater")) {
    p.Part(f.Local({{-0.66f, 0.78f}, {0.66f, 0.78f}, {0.66f, 0.0f}, {0, -0.9f}, {-0.66f, 0.0f}}),
           pic.second);
    p.Part(f.Local({{-0.56f, 0.68f}, {0.56f, 0.68f}, {0.56f, 0.02f}, {0, -0.76f}, {-0.56f, 0.02f}}),
           pic.main);
    p.Part(Ellipse(f.At(0, 0.1f), f.unit * 0.22f, f.unit * 0.22f), pic.trim);
    return;
  }
  // Any other shape becomes a tall rectangle with a bar across its middle.
  p.Part(f.Local({{-0.55f, 1.0f}, {0.55f, 1.0f}, {0.55f, -1.0f}, {-0.55f, -1.0f}}), pic.second);
  p.Part(f.Local({{-0.45f, 0.9f}, {0.45f, 0.9f}, {0.45f, -0.9f}, {-0.45f, -0.9f}}), pic.main);
  p.Flat(f.Local({{-0.45f, 0.1f}, {0.45f, 0.1f}, {0.45f, -0.1f}, {-0.45f, -0.1f}}), pic.trim);
}

}  // namespace frontend
