#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// A note of a score: when it starts and how long it sounds, in beats, which key (MIDI
// note number) and how hard (velocity 1 … 127).
struct ScoreNote {
  double beat = 0;
  double beats = 1;
  int key = 60;
  int velocity = 90;
};

// One instrument of a score on one General MIDI channel (channel 9 is the drum kit).
struct ScorePart {
  int channel = 0;
  // General MIDI program number, 0 … 127 (ignored on the drum channel).
  int program = 0;
  // Channel volume, pan and reverb send, 0 … 127.
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<ScoreNote> notes;
};

// A piece of music as note data.
struct Score {
  double bpm = 120;
  // The length in beats; notes past it are cut.
  double beats = 0;
  std::vector<ScorePart> parts;

  double Seconds() const { return bpm > 0 ? beats * 60 / bpm : 0; }
  // A short text that changes whenever any note or setting changes (cache keys).
  std::string Fingerprint() const;
};

inline constexpr int kMusicSampleRate = 22050;

// The General MIDI SoundFont the music is rendered with: $WAVEBOUND_SOUNDFONT when set,
// otherwise the first of the Debian SoundFont packages' files that exists; empty when
// there is none.
std::filesystem::path FindSoundFont();

// Renders the score through FluidSynth with the SoundFont to stereo PCM of exactly
// Seconds() length, its loudest sample at 0.8 of full scale and its last moments faded
// out (tracks follow each other without a gap). Nothing when the SoundFont does not load
// or the stop token asks to stop. The same score and SoundFont give the same samples.
std::optional<Pcm> RenderScore(const Score& score, const std::filesystem::path& soundFont,
                               std::stop_token stop = {}, int sampleRate = kMusicSampleRate);
// The same samples as RenderScore, written block by block into a sound file
// (pcm_file.h) that appears whole or not at all; the track is never held in memory.
bool RenderScoreToFile(const Score& score, const std::filesystem::path& soundFont,
                       const std::filesystem::path& file, std::stop_token stop = {},
                       int sampleRate = kMusicSampleRate);

}  // namespace platform
