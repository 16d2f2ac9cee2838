/*
 * Turns play and stop requests into posted sound events and works out from the clock alone whether
 * the clip is still playing.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/audio/sound_events.h"
#include "platform/clock.h"
#include "platform/template.h"

namespace platform {

void AudioSource::ReadFields(const nlohmann::json& fields) {
  ReadField(fields, "loop", loop);
  ReadField(fields, "volume", volume);
}

void AudioSource::Play() {
  if (!clip) {
    Stop();
    return;
  }
  playing_ = true;
  startedAt_ = clock().RealTime();
  SoundEvents::Post(
      {SoundEvent::Kind::Play, InstanceId(), clip, std::clamp(volume, 0.0f, 1.0f), loop});
}

void AudioSource::Stop() {
  // playing_ stays set after a clip has run out, so a later Stop still posts its event once.
  if (!playing_) return;
  playing_ = false;
  SoundEvents::Post({SoundEvent::Kind::Stop, InstanceId(), clip, 0, false});
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  // A 2 second clip started at real time 30 plays until 32; a loop plays until Stop.
  return loop || clock().RealTime() - startedAt_ < clip->length();
}

// One-shots leave playing_ and the start time alone, so isPlaying does not report them.
void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
  if (!oneShot) return;
  SoundEvents::Post({SoundEvent::Kind::OneShot, InstanceId(), oneShot,
                     std::clamp(volumeScale, 0.0f, 1.0f), false});
}

// Without this, a looping clip would get no stop event when its source goes away.
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace platform
