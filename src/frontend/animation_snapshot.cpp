/*
 * Copies what a pose needs out of an animator into a plain snapshot: state name, progress, flags
 * and the times since jumping or dying began.
 */
#include "frontend/animation_snapshot.h"

#include <algorithm>

#include "content/character_looks.h"

namespace frontend {
namespace {

// Zero marks a state without a usual length, which Progress must not divide by.
float UsualSeconds(const std::string& state) {
  if (state == "Jab") return content::kJabSeconds;
  if (state == "Slash") return content::kSlashSeconds;
  if (state == "Cast1H") return content::kCast1HSeconds;
  return 0;
}

// The animator's own table comes first. Otherwise time is divided by the usual length and held at
// 1: 0.2 seconds into a 0.5 second state gives 0.4.
float Progress(const platform::Animator& animator) {
  if (animator.FindState(animator.CurrentState()) != nullptr) return animator.NormalizedTime();
  const float usual = UsualSeconds(animator.CurrentState());
  return usual > 0 ? std::clamp(animator.TimeInState() / usual, 0.0f, 1.0f) : 0;
}

}  // namespace

AnimationSnapshot SnapshotOf(const platform::Animator* animator, float gameTime,
                             float cycleOffset) {
  AnimationSnapshot snapshot;
  snapshot.time = gameTime + cycleOffset;
  if (animator == nullptr) return snapshot;
  snapshot.state = animator->CurrentState();
  snapshot.progress = Progress(*animator);
  snapshot.walk = animator->GetBool("Walk");
  snapshot.jump = animator->GetBool("Jump");
  snapshot.dieBack = animator->GetBool("DieBack");
  snapshot.dieFront = animator->GetBool("DieFront");
  snapshot.jumpTime = animator->TimeSinceBoolChanged("Jump");
  // If both flags are set, the backward fall supplies the time.
  if (snapshot.dieBack || snapshot.dieFront)
    snapshot.dieTime = animator->TimeSinceBoolChanged(snapshot.dieBack ? "DieBack" : "DieFront");
  return snapshot;
}

}  // namespace frontend
