/*
 * Mixes music and effect voices into 16-bit stereo. The play calls add voices under the mutex, and
 * Mix, holding the same mutex, has Render add each into a float buffer from the samples SourceOf
 * finds, then limits and converts the sum. A track is never cut off by its successor: Start only
 * turns its fade downwards, and Mix erases it once Render reports the end. SourceOf and Render
 * take no lock themselves, so they must run with the mutex held.
 */
#include "frontend/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontend {
namespace {

constexpr float kKnee = 0.8f;
// Level changes of the two gains take this long, so a volume slider never clicks.
constexpr float kRampSeconds = 0.02f;

// Fade change per output frame: 0.02 s at 48000 Hz gives 1/960, while a time of zero or less gives
// 1, the whole fade in one frame.
float FadeStep(float seconds, int rate) {
  return seconds > 0 ? 1.0f / (seconds * static_cast<float>(rate)) : 1.0f;
}

}  // namespace

float Limit(float sample) {
  const float size = std::abs(sample);
  if (size <= kKnee) return sample;
  // The bend leaves the knee with slope 1, so there is no kink, and flattens towards 0.999: an
  // input of 1.0 comes out near 0.952. Mix relies on this bound when it converts to 16 bits.
  const float room = 0.999f - kKnee;
  const float bent = kKnee + room * std::tanh((size - kKnee) / room);
  return sample < 0 ? -bent : bent;
}

void SoundMixer::Start(Voice voice, float fadeSeconds) {
  std::lock_guard lock(mutex_);
  // This comes before the check for an empty voice, so asking for a null or empty track still
  // fades out what is playing.
  for (Voice& old : music_) old.fadeStep = -FadeStep(0.4f, outputRate_);
  if (!voice.pcm && !voice.stream) return;
  voice.loop = voice.stream ? voice.stream->loop() : voice.loop;
  voice.fade = 0;
  voice.fadeStep = FadeStep(fadeSeconds, outputRate_);
  music_.push_back(std::move(voice));
}

void SoundMixer::PlayMusic(std::shared_ptr<const platform::Pcm> pcm, double offsetSeconds,
                           bool loop, float fadeSeconds) {
  Voice voice;
  if (pcm && pcm->Frames() > 0) {
    voice.position = std::max(0.0, offsetSeconds) * pcm->sampleRate;
    // An offset beyond the end wraps in a loop, so 70 s into a 60 s track starts at 10 s; without
    // a loop Render ends such a voice at once.
    if (loop) voice.position = std::fmod(voice.position, static_cast<double>(pcm->Frames()));
    voice.pcm = std::move(pcm);
  }
  voice.loop = loop;
  Start(std::move(voice), fadeSeconds);
}

void SoundMixer::PlayMusic(std::shared_ptr<platform::PcmStream> stream, double fractionFrames,
                           float fadeSeconds) {
  Voice voice;
  if (stream && stream->info().frames > 0) {
    voice.position = std::clamp(fractionFrames, 0.0, 1.0);
    // Reserved on the caller's thread, so SourceOf, on the audio thread, need not allocate until a
    // window outgrows 2048 frames.
    voice.window.reserve(2048 * static_cast<std::size_t>(stream->info().channels));
    voice.stream = std::move(stream);
  }
  Start(std::move(voice), fadeSeconds);
}

void SoundMixer::StopMusic(float fadeSeconds) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : music_) voice.fadeStep = -FadeStep(fadeSeconds, outputRate_);
}

void SoundMixer::PlayEffect(std::shared_ptr<const platform::Pcm> pcm, float gain, bool important) {
  if (!pcm || pcm->Frames() == 0) return;
  std::lock_guard lock(mutex_);
  if (effects_.size() >= kVoices) {
    // Important voices are passed over, so `oldest` stays at the end when they fill every place,
    // and the new sound is then dropped, even an important one.
    auto oldest = effects_.end();
    for (auto it = effects_.begin(); it != effects_.end(); ++it) {
      if (!it->important && (oldest == effects_.end() || it->started < oldest->started))
        oldest = it;
    }
    if (oldest == effects_.end()) return;
    effects_.erase(oldest);
  }
  Voice voice;
  voice.pcm = std::move(pcm);
  voice.gain = gain;
  voice.important = important;
  voice.started = ++counter_;
  effects_.push_back(std::move(voice));
}

void SoundMixer::StopEffects() {
  std::lock_guard lock(mutex_);
  effects_.clear();
}

void SoundMixer::SetGains(float music, float effects) {
  std::lock_guard lock(mutex_);
  musicGain_ = std::clamp(music, 0.0f, 1.0f);
  effectsGain_ = std::clamp(effects, 0.0f, 1.0f);
}

std::size_t SoundMixer::ActiveEffects() const {
  std::lock_guard lock(mutex_);
  return effects_.size();
}

SoundMixer::Source SoundMixer::SourceOf(Voice& voice, std::size_t frames) const {
  if (voice.pcm) {
    const platform::Pcm& pcm = *voice.pcm;
    return {pcm.samples.data(), 0, pcm.Frames(), pcm.Frames(), voice.loop, pcm.channels,
            pcm.sampleRate};
  }
  platform::PcmStream& stream = *voice.stream;
  const platform::PcmFileInfo& info = stream.info();
  const auto channels = static_cast<std::size_t>(info.channels);
  // The window keeps from the frame under the position to the one after the last frame
  // this buffer reads, and takes what is missing from the stream.
  const double step = static_cast<double>(info.sampleRate) / outputRate_;
  const auto from = static_cast<std::size_t>(voice.position);
  // The extra 2 covers the interpolation partner and the exclusive end: from position 10.5 with
  // step 0.5, four output frames read up to 12.0, which needs frames 12 and 13, and `until` is 14.
  const auto until =
      static_cast<std::size_t>(voice.position + step * static_cast<double>(frames)) + 2;
  // Capped at what the window holds, because the position may have stepped past it; the frames in
  // between are then still taken from the stream in order.
  const std::size_t drop = std::min(from - voice.windowFirst, voice.window.size() / channels);
  voice.window.erase(voice.window.begin(),
                     voice.window.begin() + static_cast<std::ptrdiff_t>(drop * channels));
  voice.windowFirst += drop;
  const std::size_t held = voice.window.size() / channels;
  if (voice.windowFirst + held < until) {
    const std::size_t wanted = until - voice.windowFirst - held;
    voice.window.resize((held + wanted) * channels);
    const std::size_t got = stream.Take(voice.window.data() + held * channels, wanted);
    // The stream may give fewer frames than wanted; the window is cut back so that it holds only
    // frames really delivered.
    voice.window.resize((held + got) * channels);
  }
  const std::size_t length =
      voice.loop ? std::numeric_limits<std::size_t>::max() : info.frames - stream.firstFrame();
  return {voice.window.data(), voice.windowFirst, voice.window.size() / channels, length, false,
          info.channels,       info.sampleRate};
}

bool SoundMixer::Render(Voice& voice, float level, float* mix, std::size_t frames) const {
  const Source source = SourceOf(voice, frames);
  const double step = static_cast<double>(source.sampleRate) / outputRate_;
  const std::int16_t* data = source.data;
  const bool stereo = source.channels == 2;
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.position >= static_cast<double>(source.length)) {
      if (!source.wrap) return false;
      voice.position -= static_cast<double>(source.length);
    }
    const auto at = static_cast<std::size_t>(voice.position);
    // The last frame blends into frame 0 in a memory loop and into itself otherwise, so nothing is
    // read past the end.
    const std::size_t next = at + 1 < source.length ? at + 1 : (source.wrap ? 0 : at);
    // A stream that has not read this far yet: the voice waits where it is (and ends
    // when its file can give no more).
    if (std::max(at, next) - source.first >= source.frames) {
      return !(voice.stream && voice.stream->Finished());
    }
    voice.fade = std::clamp(voice.fade + voice.fadeStep, 0.0f, 1.0f);
    // A voice fading in also begins at 0, so the sign of the step decides whether silence means
    // the end.
    if (voice.fade <= 0 && voice.fadeStep < 0) return false;
    const std::size_t a = at - source.first;
    const std::size_t b = next - source.first;
    const auto part = static_cast<float>(voice.position - static_cast<double>(at));
    const float gain = level * voice.gain * voice.fade / 32768.0f;
    if (stereo) {
      const float left = data[2 * a] + (data[2 * b] - data[2 * a]) * part;
      const float right = data[2 * a + 1] + (data[2 * b + 1] - data[2 * a + 1]) * part;
      mix[2 * i] += left * gain;
      mix[2 * i + 1] += right * gain;
    } else {
      const float value = (data[a] + (data[b] - data[a]) * part) * gain;
      mix[2 * i] += value;
      mix[2 * i + 1] += value;
    }
    voice.position += step;
  }
  return true;
}

void SoundMixer::Mix(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  scratch_.assign(frames * 2, 0.0f);
  // The gains move toward their settings over the ramp, once per buffer.
  const float ramp =
      std::min(1.0f, static_cast<float>(frames) / (kRampSeconds * static_cast<float>(outputRate_)));
  // Each buffer closes a share of the gap: 480 frames at 48000 Hz are half the ramp, so the gap
  // halves. The cap at 1 keeps long buffers from overshooting.
  musicLevel_ += (musicGain_ - musicLevel_) * ramp;
  effectsLevel_ += (effectsGain_ - effectsLevel_) * ramp;
  auto render = [&](std::vector<Voice>& voices, float level) {
    std::erase_if(voices, [&](Voice& v) { return !Render(v, level, scratch_.data(), frames); });
  };
  render(music_, musicLevel_);
  render(effects_, effectsLevel_);
  for (std::size_t i = 0; i < frames * 2; ++i) {
    out[i] = static_cast<std::int16_t>(std::lround(Limit(scratch_[i]) * 32767.0f));
  }
}

}  // namespace frontend
