#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// What the sound players asked for, in order: the frontend takes the events every frame
// and turns them into sound; without a frontend (headless, tests) they are the record of
// what would have been heard.
struct SoundEvent {
  enum class Kind {
    // The player's current clip starts from its beginning (music).
    Play,
    // The player's current clip stops.
    Stop,
    // A clip plays once on top of whatever plays (effects).
    OneShot,
  };
  Kind kind = Kind::OneShot;
  // The instance id of the sound player's component.
  int source = 0;
  ClipRef clip;
  // 0 … 1.
  float volume = 1;
  // Play: the clip repeats until the next Play or Stop of the same player.
  bool loop = false;
};

class SoundEvents {
 public:
  // Events nobody takes are dropped from the front once this many wait.
  static constexpr std::size_t kMaxPending = 512;

  static void Post(SoundEvent event);
  // All waiting events, oldest first; the queue is empty afterwards.
  static std::vector<SoundEvent> Take();
  static const std::vector<SoundEvent>& Pending();
  static void Clear();
};

}  // namespace platform
