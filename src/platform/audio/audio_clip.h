#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace platform {

class PackedPcm;

// Sampled sound: signed 16-bit samples, interleaved by channel.
struct Pcm {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

// A sound clip: a name, a length in seconds that is known from the start, and sampled
// sound that may arrive later (it is rendered off the main thread). The game schedules
// by the length alone, so a clip plays its part in the game's timeline the same with and
// without an audio device, rendered or not.
//
// Thread use: the name, length and render recipes are fixed at construction; the samples
// (or the file they stream from) are set once, by any thread, and read by any thread.
class AudioClip {
 public:
  // Makes the samples; an empty result is a failed render. It may stop early, with an
  // empty result, when the token asks it to.
  using Render = std::function<std::optional<Pcm>(std::stop_token)>;
  // Makes the samples straight into a sound file (pcm_file.h), a block at a time, so a
  // long clip is never held whole; false when it failed or stopped.
  using RenderToFile = std::function<bool(const std::filesystem::path&, std::stop_token)>;

  AudioClip(std::string name, double lengthSeconds, Render render = {}, std::string cacheKey = {},
            RenderToFile renderToFile = {});

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  // Non-empty for clips whose samples are kept in the data directory between runs
  // (music): it changes whenever the recipe changes.
  const std::string& cacheKey() const { return cacheKey_; }
  const Render& render() const { return render_; }
  const RenderToFile& renderToFile() const { return renderToFile_; }
  // Clips that must never be cut or crowded out by a flurry of others (a level-up).
  bool important = false;

  // Null until the samples are there. A short clip (an effect) is held packed
  // (packed_pcm.h) and each call unpacks a copy of its own, so hold on to the result
  // while it plays rather than asking again.
  std::shared_ptr<const Pcm> Samples() const;
  bool HasSamples() const;
  void SetSamples(Pcm pcm);
  // Clips up to this long are held packed: unpacking one costs well under a
  // millisecond. Longer ones (music without a cache file) are held as they are.
  static constexpr double kPackedSeconds = 10;
  // A clip kept in its cache file rather than in memory (music): the file to stream it
  // from, once it is there; empty before.
  std::filesystem::path StreamFile() const;
  void SetStreamFile(std::filesystem::path file);

 private:
  std::string name_;
  double length_;
  Render render_;
  std::string cacheKey_;
  RenderToFile renderToFile_;
  mutable std::mutex mutex_;
  std::shared_ptr<const Pcm> samples_;
  std::shared_ptr<const PackedPcm> packed_;
  std::filesystem::path streamFile_;
};

using ClipRef = std::shared_ptr<AudioClip>;

// The clips of the game by name, so that scene data can name them. Process-wide, like
// the icon collection; filled once at start-up by the content.
class AudioClips {
 public:
  // Replaces a clip of the same name.
  static void Add(ClipRef clip);
  // Null for an unknown name.
  static ClipRef Find(const std::string& name);
  // In the order they were added.
  static const std::vector<ClipRef>& All();
  static void Clear();
};

}  // namespace platform
