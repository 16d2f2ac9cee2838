#include "frontend/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

constexpr float kKnee = 0.8f;
// Level changes of the two gains take this long, so a volume slider never clicks.
constexpr float kRampSeconds = 0.02f;

float FadeStep(float seconds, int rate) {
  return seconds > 0 ? 1.0f / (seconds * static_cast<float>(rate)) : 1.0f;
}

}  // namespace

float Limit(float sample) {
  const float size = std::abs(sample);
  if (size <= kKnee) return sample;
  const float room = 0.999f - kKnee;
  const float bent = kKnee + room * std::tanh((size - kKnee) / room);
  return sample < 0 ? -bent : bent;
}

void SoundMixer::PlayMusic(std::shared_ptr<const platform::Pcm> pcm, double offsetSeconds,
                           bool loop, float fadeSeconds) {
  std::lock_guard lock(mutex_);
  for (Voice& old : music_) old.fadeStep = -FadeStep(0.4f, outputRate_);
  if (!pcm || pcm->Frames() == 0) return;
  Voice voice;
  voice.position = std::max(0.0, offsetSeconds) * pcm->sampleRate;
  if (loop) voice.position = std::fmod(voice.position, static_cast<double>(pcm->Frames()));
  voice.pcm = std::move(pcm);
  voice.loop = loop;
  voice.fade = 0;
  voice.fadeStep = FadeStep(fadeSeconds, outputRate_);
  music_.push_back(std::move(voice));
}

void SoundMixer::StopMusic(float fadeSeconds) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : music_) voice.fadeStep = -FadeStep(fadeSeconds, outputRate_);
}

void SoundMixer::PlayEffect(std::shared_ptr<const platform::Pcm> pcm, float gain, bool important) {
  if (!pcm || pcm->Frames() == 0) return;
  std::lock_guard lock(mutex_);
  if (effects_.size() >= kVoices) {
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

bool SoundMixer::Render(Voice& voice, float level, float* mix, std::size_t frames) const {
  const platform::Pcm& pcm = *voice.pcm;
  const std::size_t length = pcm.Frames();
  const double step = static_cast<double>(pcm.sampleRate) / outputRate_;
  const std::int16_t* data = pcm.samples.data();
  const bool stereo = pcm.channels == 2;
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) return false;
      voice.position -= static_cast<double>(length);
    }
    voice.fade = std::clamp(voice.fade + voice.fadeStep, 0.0f, 1.0f);
    if (voice.fade <= 0 && voice.fadeStep < 0) return false;
    const auto at = static_cast<std::size_t>(voice.position);
    const auto next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
    const auto part = static_cast<float>(voice.position - static_cast<double>(at));
    const float gain = level * voice.gain * voice.fade / 32768.0f;
    if (stereo) {
      const float left = data[2 * at] + (data[2 * next] - data[2 * at]) * part;
      const float right = data[2 * at + 1] + (data[2 * next + 1] - data[2 * at + 1]) * part;
      mix[2 * i] += left * gain;
      mix[2 * i + 1] += right * gain;
    } else {
      const float value = (data[at] + (data[next] - data[at]) * part) * gain;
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
