#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/component.h"

namespace platform {

// A sound player on a scene object: one current clip that plays, stops and loops (the
// music), and one-shots on top of it (effects). The player posts what it is asked to do
// as SoundEvents; it keeps the current clip's start time on the real clock, so whether
// it is playing is known without a device.
class AudioSource : public Component {
 public:
  // The clip Play starts.
  ClipRef clip;
  // Volume of the current clip, 0 … 1.
  float volume = 1;
  // The current clip starts again when it ends, until Stop or the next Play.
  bool loop = false;

  // Fields: "loop" (bool), "volume" (number).
  void ReadFields(const nlohmann::json& fields);

  // Starts the current clip from its beginning; without a clip it only stops.
  void Play();
  void Stop();
  // True from Play until Stop or the end of the clip (never ends while looping).
  bool isPlaying() const;
  // Plays `oneShot` once at `volumeScale` (0 … 1) on top of whatever plays.
  void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);

  // The player goes quiet with its object.
  void OnDestroy() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

}  // namespace platform
