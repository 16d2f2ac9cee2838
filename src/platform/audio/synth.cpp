/*
 * Renders a list of tones into mono 16-bit samples. Synthesize sizes one float buffer from
 * Seconds, and AddTone adds each tone into it at its own offset. The echo runs over the finished
 * mix, and only then is the loudest sample known, so scaling and rounding to integers come last.
 * Within a tone each sample passes from glide and vibrato to phase, waveform, low pass, high pass
 * and finally the envelope.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small deterministic noise source (xorshift), one per tone.
class Noise {
 public:
  // Xorshift never leaves a state of zero; the + 1 keeps seed 0 from producing it.
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 16 bits map to -1 up to just under 1: 0 gives -1 and 32768 gives 0.
    return static_cast<float>(state_ % 65536u) / 32768.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// t counts seconds from the tone's start, and each stage passed is subtracted before the next is
// tested. With attack 0.005, hold 0 and decay 0.2, t = 0.105 leaves 0.1 of decay time, so left is
// 0.5 and the result 0.25.
float Envelope(const Tone& tone, float t) {
  if (t < tone.attack) return tone.attack > 0 ? t / tone.attack : 1.0f;
  t -= tone.attack;
  if (t < tone.hold) return 1.0f;
  t -= tone.hold;
  if (tone.decay <= 0 || t >= tone.decay) return 0.0f;
  const float left = 1.0f - t / tone.decay;
  return left * left;
}

// One period of a sine, looked up with linear interpolation: a sound's thousands of
// samples per tone make std::sin the larger part of its cost.
constexpr int kSineSize = 4096;

// The extra last entry lets Sine read index + 1 even from the last step, 4095. The table is built
// on the first call.
const std::array<float, kSineSize + 1>& SineTable() {
  static const std::array<float, kSineSize + 1> table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i)
      t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
    return t;
  }();
  return table;
}

// phase in [0, 1).
float Sine(double phase) {
  const double at = phase * kSineSize;
  const auto index = static_cast<int>(at);
  const auto part = static_cast<float>(at - index);
  const auto& table = SineTable();
  return table[index] + (table[index + 1] - table[index]) * part;
}

float Shape(Wave wave, double phase, float duty) {
  switch (wave) {
    case Wave::Sine:
      return Sine(phase);
    case Wave::Triangle:
      // Starts at 1, falls through 0 at phase 0.25 to -1 at 0.5, then rises again.
      return static_cast<float>(4 * std::abs(phase - 0.5) - 1);
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2 * phase - 1);
    case Wave::Noise:
      // AddTone draws noise itself, because the held value must survive from sample to sample.
      return 0;
  }
  return 0;
}

// One-pole coefficient for a cut-off frequency.
float PoleFor(float hz, int sampleRate) {
  // The share of the remaining distance the filter covers per sample: 1000 Hz at 44100 gives about
  // 0.13, and higher cut-offs come nearer to 1.
  return 1.0f - static_cast<float>(std::exp(-kTwoPi * hz / sampleRate));
}

void AddTone(const Tone& tone, std::uint32_t seed, int sampleRate, std::vector<float>& mix) {
  const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate));
  const double length = tone.attack + tone.hold + tone.decay;
  const auto count = static_cast<std::size_t>(std::lround(length * sampleRate));
  Noise noise(seed);
  double phase = 0;
  float held = noise.Next();
  float low = 0, highOut = 0;
  // A pole of 1 makes low equal to value, so an unset low pass changes nothing.
  const float lowPole = tone.lowPassHz > 0 ? PoleFor(tone.lowPassHz, sampleRate) : 1.0f;
  const float highPole = tone.highPassHz > 0 ? PoleFor(tone.highPassHz, sampleRate) : 0.0f;
  // Both ends must be positive for a glide; otherwise the pitch stays at fromHz. From 440 to 880
  // the ratio is 2, and halfway through the tone is near 622 Hz.
  const double ratio = tone.fromHz > 0 && tone.toHz > 0 ? tone.toHz / tone.fromHz : 1.0;
  // The exponential glide as one factor per sample.
  const double step = count > 0 ? std::pow(ratio, 1.0 / static_cast<double>(count)) : 1.0;
  double glide = tone.fromHz;
  const double vibratoOctaves = tone.vibratoCents / 1200.0;
  // Start and length are rounded separately and can overrun the buffer: 1.5 samples each become 2
  // + 2, while the sum gives 3. The second condition drops the excess.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double hz = glide;
    glide *= step;
    if (tone.vibratoHz > 0) {
      const double cycle = tone.vibratoHz * t;
      // Vibrato bends only this sample's hz, not glide, so it doesn't build up. There are 1200
      // cents to an octave.
      hz *= std::exp2(vibratoOctaves * Sine(cycle - std::floor(cycle)));
    }
    const double previous = phase;
    // Adding up phase, instead of computing it from t, keeps the wave continuous while the pitch
    // moves.
    phase += hz / sampleRate;
    if (phase >= 1) phase -= std::floor(phase);
    float value;
    if (tone.wave == Wave::Noise) {
      // A phase below the previous one has wrapped, so a new period begins: a steady 441 Hz at
      // 44100 holds each value for about 100 samples.
      if (tone.fromHz <= 0 || phase < previous) held = noise.Next();
      value = held;
    } else {
      value = Shape(tone.wave, phase, tone.duty);
    }
    low += lowPole * (value - low);
    value = low;
    if (tone.highPassHz > 0) {
      // A one-pole high pass: what a low pass at its cut-off takes away.
      highOut += highPole * (value - highOut);
      value -= highOut;
    }
    mix[first + i] += value * tone.gain * Envelope(tone, static_cast<float>(t));
  }
}

}  // namespace

double SoundRecipe::Seconds() const {
  double end = 0;
  for (const Tone& tone : tones) end = std::max(end, static_cast<double>(tone.End()));
  return end + (echoes > 0 ? echoSeconds * echoes : 0.0);
}

Pcm Synthesize(const SoundRecipe& recipe, int sampleRate) {
  const auto frames = static_cast<std::size_t>(std::lround(recipe.Seconds() * sampleRate));
  std::vector<float> mix(frames, 0.0f);
  std::uint32_t seed = 1;
  for (const Tone& tone : recipe.tones) AddTone(tone, seed++, sampleRate, mix);
  if (recipe.echoes > 0 && recipe.echoSeconds > 0) {
    const auto gap = static_cast<std::size_t>(std::lround(recipe.echoSeconds * sampleRate));
    // Running forward in place, the pass reads samples that already carry echoes, so feedback 0.5
    // yields repeats at 0.5, 0.25 and so on. The number of echoes only lengthens the buffer,
    // through Seconds.
    for (std::size_t i = gap; i < mix.size(); ++i) mix[i] += mix[i - gap] * recipe.echoFeedback;
  }
  float loudest = 0;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // A silent mix has no peak to divide by and stays silent.
  const float scale = loudest > 0 ? recipe.peak / loudest : 0.0f;
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 1;
  pcm.samples.reserve(mix.size());
  for (float sample : mix) {
    const float scaled = std::clamp(sample * scale, -1.0f, 1.0f);
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(scaled * 32767.0f)));
  }
  return pcm;
}

}  // namespace platform
