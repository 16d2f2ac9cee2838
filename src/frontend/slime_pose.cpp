/*
 * Builds a slime's pose for one moment in layers: breathing sets the squash, walking replaces it
 * with a hop, a strike or cast shapes that, and jump and death blend over what is left. The order
 * matters, since each later layer starts from the values the earlier ones wrote.
 */
#include <cmath>

#include "frontend/pose_curves.h"

namespace frontend {
namespace {

constexpr float kHopSeconds = 0.6f;

}  // namespace

// A slime only squashes, stretches and hops: squash below 1 flattens it, above 1
// stretches it upwards, and a death melts it into a puddle.
Pose PoseSlime(const AnimationSnapshot& a) {
  Pose p;
  const float breath = std::sin(Cycle(a.time, kBreathSeconds));
  p.squash = 1 + 0.05f * breath;
  if (a.walk) {
    const float hop = std::abs(std::sin(Cycle(a.time, kHopSeconds)));
    p.rootY = 0.16f * hop;
    p.squash = 0.85f + 0.25f * hop;
    p.lean = 0.12f;
  }
  if (Striking(a)) {
    const float n = a.progress;
    // The first and last keys repeat the value the strike found, so it leaves and rejoins the
    // breath or walk without a jerk.
    p.squash =
        Track<5>({{0, p.squash}, {0.3f, 0.7f}, {0.5f, 1.25f}, {0.7f, 1.0f}, {1, p.squash}}, n);
    p.rootX = Track<5>({{0, 0}, {0.3f, -0.05f}, {0.5f, 0.35f}, {0.7f, 0.3f}, {1, 0}}, n);
    p.rootY = Track<5>({{0, p.rootY}, {0.3f, 0}, {0.5f, 0.2f}, {0.7f, 0}, {1, p.rootY}}, n);
    p.lean = Track<4>({{0, p.lean}, {0.3f, -0.1f}, {0.5f, 0.3f}, {1, p.lean}}, n);
    p.jaw = Track<4>({{0.25f, 0}, {0.45f, 1}, {0.6f, 1}, {0.8f, 0}}, n);
  } else if (a.state == "Cast1H") {
    const float up = Track<4>({{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}}, a.progress);
    p.squash = Mix(p.squash, 1.2f, up);
    p.glow = Track<4>({{0.1f, 0}, {0.35f, 1}, {0.75f, 1}, {1, 0}}, a.progress);
  }
  if (a.jump && !Dying(a)) p.squash = Mix(p.squash, 1.2f, Smooth(a.jumpTime / kTuckSeconds));
  if (Dying(a)) {
    const float fall = FallProgress(a);
    p.squash = Mix(p.squash, 0.3f, fall);
    // Unlike height and lean, a strike's forward shift is dropped at once.
    p.rootX = 0;
    p.rootY = Mix(p.rootY, 0, fall);
    p.lean = Mix(p.lean, 0, fall);
    p.jaw = 0;
    p.eyesClosed = Smooth(a.dieTime / kFallSeconds);
  }
  return p;
}

}  // namespace frontend
