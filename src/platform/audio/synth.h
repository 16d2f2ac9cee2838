#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// The waveforms of a tone. Noise is white; with a frequency it is held for one period at
// a time (a coarser, pitched rumble).
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One layer of a synthesised sound: a waveform with its own start, envelope, pitch slide,
// vibrato and filters.
struct Tone {
  Wave wave = Wave::Sine;
  // When the tone starts, from the start of the sound.
  float start = 0;
  // Envelope: rises over `attack`, holds full for `hold`, falls to silence over `decay`
  // (a curve that lands softly, so nothing clicks).
  float attack = 0.005f;
  float hold = 0;
  float decay = 0.2f;
  // The pitch glides exponentially from fromHz to toHz over the tone's length.
  float fromHz = 440;
  float toHz = 440;
  float gain = 1;
  // Square waves: the fraction of a period spent high.
  float duty = 0.5f;
  float vibratoHz = 0;
  float vibratoCents = 0;
  // One-pole filters; 0 leaves the tone unfiltered.
  float lowPassHz = 0;
  float highPassHz = 0;

  float End() const { return start + attack + hold + decay; }
};

// A short sound as a list of tones, mixed and then scaled so that its loudest sample
// reaches `peak` of full scale.
struct SoundRecipe {
  std::vector<Tone> tones;
  float peak = 0.6f;
  // A short echo: copies `echoSeconds` apart, each `echoFeedback` as loud as the last.
  float echoSeconds = 0;
  float echoFeedback = 0;
  int echoes = 0;

  // The sound's length: its last tone's end plus its echoes.
  double Seconds() const;
};

inline constexpr int kEffectSampleRate = 44100;

// Renders the recipe to mono PCM of exactly Seconds() length. The same recipe always
// gives the same samples (the noise is seeded per tone).
Pcm Synthesize(const SoundRecipe& recipe, int sampleRate = kEffectSampleRate);

}  // namespace platform
