#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/sound_mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_renderer.h"
#include "platform/audio/pcm_stream.h"

namespace frontend {

// The game's sound on the audio device, mixed by the game's own mixer on SDL's audio
// thread: every frame it takes what
// the sound players asked for (platform::SoundEvents) and hands it to the mixer, with
// the music and effect volumes of the preference store ("BGM_VOLUME", "SFX_VOLUME",
// 0 … 100) applied at once. It also starts the clip renderer, so sounds become audible
// as they are rendered: a track asked for before its samples exist starts, faded in,
// where it would be by then.
class AudioOutput {
 public:
  static constexpr int kRate = 44100;
  // Full volume of the music under the effects.
  static constexpr float kMusicLevel = 0.55f;

  // Null, with the reason in `failure`, when no audio device opens. `cacheFolder` keeps
  // rendered music between runs (empty: nothing is cached).
  static std::unique_ptr<AudioOutput> Open(const std::filesystem::path& cacheFolder,
                                           std::string& failure);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Once per frame, after the game's frame.
  void Update();
  // Called on the audio thread with every finished buffer (interleaved stereo); for tests
  // and measurements. Empty: none.
  void SetListener(std::function<void(const std::int16_t*, std::size_t frames)> listener);
  const platform::ClipRenderer& renderer() const { return *renderer_; }
  SoundMixer& mixer() { return mixer_; }

 private:
  explicit AudioOutput(const std::filesystem::path& cacheFolder);
  static void MixCallback(void* self, std::uint8_t* stream, int bytes);
  void StartPendingMusic();
  // Plays a track from its file, `late` seconds into it.
  void StreamMusic(const std::filesystem::path& file, double late, bool loop, float fade);
  void ApplySettings();
  void PlayEffect(const platform::ClipRef& clip, float volume);

  struct PendingMusic {
    platform::ClipRef clip;
    std::chrono::steady_clock::time_point askedAt;
    bool loop = false;
  };

  SoundMixer mixer_{kRate};
  std::uint32_t device_ = 0;  // SDL's audio device id
  std::unique_ptr<platform::ClipRenderer> renderer_;
  std::function<void(const std::int16_t*, std::size_t)> listener_;
  std::optional<PendingMusic> pending_;
  // The streamed tracks started last (the one playing and the one fading out).
  std::shared_ptr<platform::PcmStream> streams_[2];
  // The samples of the effects playing, each unpacked once: a clip played again while
  // it still sounds shares them, and they are let go here, on the main thread, once the
  // mixer is done with them, rather than freed by the audio thread.
  std::vector<std::pair<const platform::AudioClip*, std::shared_ptr<const platform::Pcm>>> playing_;
  int musicSource_ = 0;
  bool effectsOn_ = true;
};

}  // namespace frontend
