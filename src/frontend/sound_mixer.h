#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/pcm_stream.h"

namespace frontend {

// The game's own mixer, run on the audio device's thread: the music (with a cross-fade
// when the track changes) and up to kVoices effects, resampled to the output rate, summed
// in floating point and brought under full scale by a soft limiter, so loud moments never
// clip. An important effect (a level-up) is never cut to make room; when all voices are
// busy the oldest ordinary one gives way. Commands come from the main thread.
class SoundMixer {
 public:
  static constexpr std::size_t kVoices = 32;

  explicit SoundMixer(int outputRate) : outputRate_(outputRate) {}

  // Starts a track `offsetSeconds` into it, fading in over fadeSeconds; the track that
  // played fades out meanwhile.
  void PlayMusic(std::shared_ptr<const platform::Pcm> pcm, double offsetSeconds, bool loop,
                 float fadeSeconds);
  // A track played from its file: it starts at the stream's first frame plus
  // `fractionFrames` (0 … 1) and loops when the stream does. When the stream falls
  // behind, the track waits for it rather than skipping.
  void PlayMusic(std::shared_ptr<platform::PcmStream> stream, double fractionFrames,
                 float fadeSeconds);
  void StopMusic(float fadeSeconds);
  void PlayEffect(std::shared_ptr<const platform::Pcm> pcm, float gain, bool important);
  void StopEffects();
  // Gains of all music and of all effects, 0 … 1; changes ramp over a few milliseconds.
  void SetGains(float music, float effects);

  // Fills `frames` interleaved stereo frames.
  void Mix(std::int16_t* out, std::size_t frames);
  std::size_t ActiveEffects() const;

 private:
  struct Voice {
    // The samples: all in memory, or streamed through `window`.
    std::shared_ptr<const platform::Pcm> pcm;
    std::shared_ptr<platform::PcmStream> stream;
    std::vector<std::int16_t> window;
    std::size_t windowFirst = 0;  // the stream frame window[0] holds
    double position = 0;          // in source frames (of the stream, for a stream)
    float gain = 1;
    float fade = 1;      // current fade level
    float fadeStep = 0;  // per output frame; negative fades out
    bool loop = false;
    bool important = false;
    std::uint64_t started = 0;
  };
  // The samples a voice reads in this buffer of `frames` output frames.
  struct Source {
    const std::int16_t* data;
    std::size_t first;   // the frame data[0] holds
    std::size_t frames;  // frames at data
    std::size_t length;  // where the sound ends (or wraps, when looping in memory)
    bool wrap;           // a loop in memory: frame `length` is frame 0 again
    int channels;
    int sampleRate;
  };
  Source SourceOf(Voice& voice, std::size_t frames) const;
  // Adds the voice into the float buffer; false once it has ended.
  bool Render(Voice& voice, float level, float* mix, std::size_t frames) const;
  void Start(Voice voice, float fadeSeconds);

  int outputRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> music_;
  std::vector<Voice> effects_;
  float musicGain_ = 0.8f;
  float effectsGain_ = 0.8f;
  float musicLevel_ = 0.8f;
  float effectsLevel_ = 0.8f;
  std::uint64_t counter_ = 0;
  std::vector<float> scratch_;
};

// The soft limiter: unchanged below 0.8 of full scale, then bent so that no input,
// however loud, reaches full scale.
float Limit(float sample);

}  // namespace frontend
