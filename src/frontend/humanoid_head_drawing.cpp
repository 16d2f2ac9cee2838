/*
 * Paints the head of a humanoid in layers: neck, ears and the back of a hood first, then the skull
 * shape and face, then one head covering, and a worn helmet last. Shapes are given in the head's
 * own frame, in head radii, so they turn and scale with the head. The look's tags choose among a
 * skull, a rocky block and an ordinary face, and the pose decides whether the eyes are open.
 * DrawEye stands apart from that frame and takes a plain position and radius.
 */
#include <cmath>

#include "frontend/garment_drawing.h"
#include "frontend/pose_curves.h"
#include "frontend/rig_drawing.h"

namespace frontend {
namespace {

using platform::Color;
using platform::Vec2;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{1, 1, 1};

// Lives for one DrawHumanoidHead call and refers to the painter and look it was given; centre and
// angle come from the solved skeleton.
struct Head {
  const CharacterPainter& painter;
  const CharacterLook& look;
  Vec2 centre;
  float angle;
  float r;

  // A point given in the head's own frame (+x the face side), in units of the radius.
  Vec2 At(float x, float y) const { return centre + Rotate({x * r, y * r}, angle); }
  Shape Local(std::initializer_list<Vec2> points) const {
    Shape shape;
    for (Vec2 p : points) shape.push_back(At(p.x, p.y));
    return shape;
  }
};

void DrawHair(const Head& h) {
  const Color hair = h.look.palette.hair;
  h.painter.Part(h.Local({{-0.75f, 0.45f}, {-1.3f, -0.35f}, {-0.6f, -0.55f}}), hair);
  // The arc runs from above the brow over the top to low behind the head, leaving the face side
  // free.
  h.painter.Part(Arc(h.centre, h.r * 1.06f, h.r * 1.08f, h.angle, 0.2f * kPi, 1.25f * kPi), hair);
  h.painter.Part(h.Local({{0.5f, 0.9f}, {1.02f, 0.25f}, {0.62f, 0.5f}, {0.35f, 0.62f}}), hair);
  h.painter.Part(h.Local({{-0.2f, 1.0f}, {0.2f, 1.22f}, {0.35f, 0.95f}}), hair);
  // The ear is a patch of skin over the hair, so it has to come last.
  h.painter.Part(Ellipse(h.At(-0.12f, -0.12f), h.r * 0.16f, h.r * 0.22f, h.angle),
                 h.look.palette.skin);
}

// The hood's peak behind the head and its drape over the shoulders.
void DrawHoodBack(const Head& h, const Skeleton& s, float chest) {
  const Color hood = h.look.palette.secondary;
  // Two corners move with the head and two with the shoulder, so the cloth stays joined to both
  // when the head turns against the torso.
  h.painter.Part(
      {h.At(-1.1f, 0.1f), h.At(0.2f, -0.95f), s.shoulder + Rotate({chest * 0.45f, 0}, s.torsoAngle),
       s.shoulder + Rotate({-chest * 0.55f, -chest * 0.3f}, s.torsoAngle)},
      hood);
  h.painter.Part(h.Local({{-0.5f, 1.0f}, {-1.6f, 0.15f}, {-0.9f, -0.45f}}), hood);
  h.painter.Part(Ellipse(h.At(-0.15f, 0.02f), h.r * 1.25f, h.r * 1.2f, h.angle), hood);
}

// Painted after the face: the arc frames the forehead, and the mask below covers from 0.2 under
// the centre down, hiding the mouth but not the eye at 0.1 above it.
void DrawHoodFront(const Head& h) {
  h.painter.Part(Arc(h.centre, h.r * 1.22f, h.r * 1.22f, h.angle, 0.18f * kPi, 1.2f * kPi),
                 h.look.palette.secondary);
  h.painter.Part(h.Local({{0.1f, -0.2f}, {1.05f, -0.2f}, {0.95f, -0.9f}, {0.05f, -1.1f}}),
                 h.look.palette.accent);
}

void DrawSkullFace(const Head& h, const Pose& pose) {
  const Color dark = Scaled(h.look.palette.skin, 0.2f);
  h.painter.Part(h.Local({{0.05f, -0.55f}, {0.85f, -0.55f}, {0.8f, -1.02f}, {0.05f, -0.95f}}),
                 h.look.palette.skin);
  // Dark gaps between the teeth, cut into the jaw painted just before.
  for (float x : {0.3f, 0.5f, 0.7f})
    h.painter.Flat(h.Local({{x, -0.5f}, {x + 0.05f, -0.5f}, {x + 0.05f, -0.8f}, {x, -0.8f}}), dark);
  h.painter.Flat(Ellipse(h.At(0.45f, 0.05f), h.r * 0.27f, h.r * 0.3f, h.angle), dark);
  h.painter.Flat(h.Local({{0.82f, -0.15f}, {0.9f, -0.4f}, {0.72f, -0.4f}}), dark);
  // An eye counts as closed from 0.5 on; the socket then stays dark and empty.
  if (pose.eyesClosed < 0.5f) {
    h.painter.Glow(h.At(0.5f, 0.05f), h.r * 0.5f, h.look.palette.eyes, 0.6f);
    h.painter.Flat(Ellipse(h.At(0.5f, 0.05f), h.r * 0.09f, h.r * 0.09f), h.look.palette.eyes);
  }
}

void DrawFlames(const Head& h, float time) {
  const Color outer = h.look.palette.hair;
  const Color inner = h.look.palette.accent;
  for (int i = 0; i < 5; ++i) {
    // Spreads the five flames over the top of the head, from 0.25 pi (45 degrees, in front) to
    // 0.85 pi (153 degrees, behind).
    const float along = 0.25f + 0.15f * static_cast<float>(i);
    const float x = std::cos(along * kPi);
    const float y = std::sin(along * kPi);
    // The factor stays between 0.7 and 1.3. The offset of 1.7 per flame keeps them from rising and
    // falling together.
    const float flicker = 1.0f + 0.3f * std::sin(time * 9.0f + static_cast<float>(i) * 1.7f);
    // Odd flames are taller, 1.15 against 0.9 head radii before the flicker, which makes the
    // outline uneven.
    const float height = (0.9f + 0.25f * static_cast<float>(i % 2)) * flicker;
    // The tip leans back in proportion to the height, so a flame sways as it flickers.
    const Vec2 tip = h.At(x * 0.8f - 0.25f * height, y * 0.8f + height);
    h.painter.Part(
        {h.At(x - 0.3f * y, y + 0.3f * x - 0.1f), tip, h.At(x + 0.3f * y, y - 0.3f * x - 0.1f)},
        outer);
    // The inner flame is narrower and lower than the outer one, which leaves a rim of the outer
    // colour around it.
    h.painter.Flat(
        {h.At(x - 0.15f * y, y + 0.1f), h.At(x * 0.85f - 0.12f * height, y * 0.85f + 0.6f * height),
         h.At(x + 0.15f * y, y + 0.1f)},
        inner, 0.9f);
  }
  h.painter.Glow(h.At(0, 1.2f), h.r * 2.0f, h.look.palette.glow, 0.5f);
}

void DrawFace(const Head& h, const Pose& pose) {
  // A skull takes precedence over "rocky", and both return before the ordinary eye, brow and
  // mouth.
  if (h.look.Has("skull")) {
    DrawSkullFace(h, pose);
    return;
  }
  const bool rocky = h.look.Has("rocky");
  if (rocky) {
    if (pose.eyesClosed < 0.5f)
      h.painter.Glow(h.At(0.55f, 0.1f), h.r * 0.7f, h.look.palette.eyes, 0.7f);
    // One slit serves as the eyes: lit in the eye colour when open, a dark crack when closed.
    h.painter.Flat(
        h.Local({{0.3f, 0.2f}, {0.85f, 0.12f}, {0.85f, 0.0f}, {0.3f, 0.05f}}),
        pose.eyesClosed < 0.5f ? h.look.palette.eyes : Scaled(h.look.palette.skin, 0.3f));
    return;
  }
  DrawEye(h.painter, h.look, h.At(0.52f, 0.1f), h.r * 0.2f, pose.eyesClosed);
  // The brow is left out under a hood.
  if (!h.look.Has("hood"))
    h.painter.Flat(h.Local({{0.3f, 0.38f}, {0.75f, 0.4f}, {0.75f, 0.32f}, {0.3f, 0.3f}}),
                   Scaled(h.look.palette.hair, 0.8f));
  h.painter.Flat(h.Local({{0.5f, -0.5f}, {0.8f, -0.45f}, {0.8f, -0.52f}, {0.5f, -0.57f}}),
                 Scaled(h.look.palette.skin, 0.45f));
}

}  // namespace

void DrawEye(const CharacterPainter& painter, const CharacterLook& look, Vec2 at, float radius,
             float closed) {
  const Color eyes = look.palette.eyes;
  // A closed eye is a dark bar as wide as the given radius to each side; it stays level even when
  // the head is tilted.
  if (closed >= 0.5f) {
    painter.Flat(Turned(at, 0,
                        {{-radius, 0.1f * radius},
                         {radius, 0.1f * radius},
                         {radius, -0.25f * radius},
                         {-radius, -0.25f * radius}}),
                 Scaled(look.palette.skin, 0.3f));
    return;
  }
  // The weighted brightness decides how the eye is built. Yellow {1, 0.8, 0} gives 0.3 + 0.47 =
  // 0.77 and fills the whole eye around a black pupil; blue {0.1, 0.2, 0.8} gives 0.24 and becomes
  // an iris on white, as it would look too dark alone.
  const bool bright = 0.3f * eyes.r + 0.59f * eyes.g + 0.11f * eyes.b > 0.55f;
  painter.Part(Ellipse(at, radius * 0.8f, radius), bright ? eyes : kWhite);
  // The shift to +x makes the eye look ahead.
  painter.Flat(Ellipse(at + Vec2{radius * 0.3f, -radius * 0.1f}, radius * 0.42f, radius * 0.6f),
               bright ? kBlack : eyes);
}

void DrawHumanoidHead(const CharacterPainter& painter, const CharacterLook& look, const Skeleton& s,
                      const Pose& pose, float time) {
  const float r = MeasureRig(look).headRadius;
  const Head h{painter, look, s.headCentre, s.headAngle, r};
  const Color skin = look.palette.skin;
  const bool rocky = look.Has("rocky");
  const bool hood = look.Has("hood");
  // The neck ends inside the head, 0.3 radii below its centre, so no gap opens when the head
  // turns.
  painter.Part(Capsule(s.neck, h.At(0, -0.3f), MeasureRig(look).limbRadius * 1.2f,
                       MeasureRig(look).limbRadius * 1.2f),
               skin);
  if (look.Has("ears"))
    painter.Part(h.Local({{-0.1f, 0.25f}, {-1.7f, 0.75f}, {-0.35f, -0.25f}}), skin);
  if (hood) DrawHoodBack(h, s, MeasureRig(look).chest);
  // The nose goes under the head, so just its tip shows: it reaches 0.92 + 0.2 = 1.12 radii, past
  // the head's edge at 0.95.
  if (!look.Has("skull") && !rocky)
    painter.Part(Ellipse(h.At(0.92f, -0.12f), r * 0.2f, r * 0.16f, h.angle), skin);
  // A rocky head is an eight-cornered block instead of an ellipse.
  if (rocky)
    painter.Part(h.Local({{1, 0.5f},
                          {0.6f, 1},
                          {-0.6f, 1},
                          {-1, 0.6f},
                          {-1, -0.6f},
                          {-0.6f, -1},
                          {0.7f, -1},
                          {1, -0.5f}}),
                 skin);
  else
    painter.Part(Ellipse(h.centre, r * 0.95f, r, h.angle), skin);
  DrawFace(h, pose);
  // One covering at most: a hood wins over flames, and flames over hair, which skull, bald and
  // rocky heads lack.
  if (hood)
    DrawHoodFront(h);
  else if (look.Has("flames"))
    DrawFlames(h, time);
  else if (!look.Has("skull") && !look.Has("bald") && !rocky)
    DrawHair(h);
  // The helmet covers whatever the head already wears; hair that reaches beyond it stays visible.
  if (look.worn && look.worn->helmet != nullptr)
    DrawHelmet(painter, *look.worn->helmet, h.centre, h.angle, r);
}

}  // namespace frontend
