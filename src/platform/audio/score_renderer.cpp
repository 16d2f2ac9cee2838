// Music from note data through FluidSynth, without an audio driver: the synthesiser is
// driven sample block by sample block, with the notes' on and off events between blocks.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <system_error>

#include "platform/audio/fluid_library.h"
#include "platform/audio/pcm_file.h"
#include "platform/audio/score.h"

namespace platform {
namespace {

// A note going on or off at a frame of the track. The velocity of an off is 0 and is not used.
struct Event {
  std::size_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

// Turns beats into frames and needs a bpm above zero. At 120 bpm and 22050 Hz a beat is 11025
// frames, so a note at beat 1 lasting half a beat goes on at 11025 and off at 16538.
std::vector<Event> Events(const Score& score, int sampleRate, std::size_t frames) {
  const double framesPerBeat = 60.0 / score.bpm * sampleRate;
  std::vector<Event> events;
  for (const ScorePart& part : score.parts) {
    for (const ScoreNote& note : part.notes) {
      const auto on = static_cast<std::size_t>(std::llround(note.beat * framesPerBeat));
      // With zero frames every note is skipped here, before frames - 1 below could wrap round.
      if (on >= frames) continue;
      const auto off = std::min(
          frames - 1,
          static_cast<std::size_t>(std::llround((note.beat + note.beats) * framesPerBeat)));
      events.push_back({on, true, part.channel, note.key, std::clamp(note.velocity, 1, 127)});
      // Even a note of no length lasts one frame; otherwise its off would sort before its on and
      // the key would be left sounding.
      events.push_back({std::max(off, on + 1), false, part.channel, note.key, 0});
    }
  }
  // Offs before ons at the same moment, so a repeated key sounds again.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    // The stable sort keeps events of the same kind at one frame in score order, so a chord is
    // played the same way each time.
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  return events;
}

void Quiet(int, const char*, void*) {}

// Owns the settings and the synthesiser. The synthesiser goes first because it was made from the
// settings. Null members are skipped, so Synthesize can return at any stage of the setup.
struct Synth {
  const FluidLibrary& api;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~Synth() {
    if (synth != nullptr) api.deleteSynth(synth);
    if (settings != nullptr) api.deleteSettings(settings);
  }
};

}  // namespace

// Parts and notes are mixed in their stored order, so reordering them changes the text as well. A
// field added to the score must be mixed in here too, or a change to it would leave the text the
// same.
std::string Score::Fingerprint() const {
  // FNV-1a over every number of the score.
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](double value) {
    // Numbers go in as whole thousandths: a bpm of 120.5 becomes 120500. Taking the bytes by
    // shifting, lowest first, gives the same hash whatever the machine's byte order.
    const auto bits = static_cast<std::int64_t>(std::llround(value * 1000));
    for (int i = 0; i < 8; ++i) {
      hash ^= static_cast<std::uint8_t>(bits >> (8 * i));
      hash *= 1099511628211ull;
    }
  };
  mix(bpm);
  mix(beats);
  for (const ScorePart& part : parts) {
    mix(part.channel);
    mix(part.program);
    mix(part.volume);
    mix(part.pan);
    mix(part.reverb);
    for (const ScoreNote& note : part.notes) {
      mix(note.beat);
      mix(note.beats);
      mix(note.key);
      mix(note.velocity);
    }
  }
  char text[17];
  // Padded to 16 hex digits, which with the closing zero fill the 17 characters.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::filesystem::path FindSoundFont() {
  // A variable set to empty text counts as not set. A chosen path is returned without a check that
  // it exists.
  if (const char* chosen = std::getenv("WAVEBOUND_SOUNDFONT"); chosen != nullptr && *chosen) {
    return chosen;
  }
  for (const char* candidate :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
    std::error_code error;
    // With an error code given, a path that cannot be examined is passed over instead of throwing.
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  return {};
}

namespace {

using Sink = std::function<void(const float* left, const float* right, std::size_t frames)>;

// 32 beats at 120 bpm are 16 seconds, or 352800 frames at 22050 Hz. Synthesize and
// RenderScoreToFile both use this, so the file is promised exactly the frames that are played.
std::size_t FramesOf(const Score& score, int sampleRate) {
  return static_cast<std::size_t>(std::llround(score.Seconds() * sampleRate));
}

// Plays the score through FluidSynth and hands the samples to `sink` in order, a few
// at a time; false when the SoundFont does not load or the stop token asks to stop.
bool Synthesize(const Score& score, const std::filesystem::path& soundFont, std::stop_token stop,
                int sampleRate, const Sink& sink) {
  if (score.bpm <= 0 || score.beats <= 0 || soundFont.empty()) return false;
  const FluidLibrary* api = FluidLibrary::Get();
  if (api == nullptr) return false;
  for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
    // Done before anything is created, so that the setup and the SoundFont's loading stay quiet
    // too.
    api->setLogFunction(level, &Quiet, nullptr);
  }
  Synth fluid{*api};
  fluid.settings = api->newSettings();
  if (fluid.settings == nullptr) return false;
  api->setNumber(fluid.settings, "synth.sample-rate", sampleRate);
  api->setInteger(fluid.settings, "synth.cpu-cores", 1);
  api->setInteger(fluid.settings, "synth.polyphony", 128);
  fluid.synth = api->newSynth(fluid.settings);
  if (fluid.synth == nullptr ||
      api->loadSoundFont(fluid.synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    return false;
  }
  for (const ScorePart& part : score.parts) {
    // Channel 9 is the drum kit, where the part's program is ignored.
    if (part.channel != 9) api->programChange(fluid.synth, part.channel, part.program);
    // Controllers 7, 10 and 91 are volume, pan and reverb send. MIDI values end at 127, hence the
    // clamps.
    api->controlChange(fluid.synth, part.channel, 7, std::clamp(part.volume, 0, 127));
    api->controlChange(fluid.synth, part.channel, 10, std::clamp(part.pan, 0, 127));
    api->controlChange(fluid.synth, part.channel, 91, std::clamp(part.reverb, 0, 127));
  }

  const std::size_t frames = FramesOf(score, sampleRate);
  const std::vector<Event> events = Events(score, sampleRate, frames);
  std::size_t next = 0;
  std::size_t done = 0;
  constexpr std::size_t kBlock = 64;
  float left[kBlock];
  float right[kBlock];
  // Each round sends the events that are due, then renders up to the next event or 64 frames,
  // whichever is nearer. With 11008 frames done and a note due at 11025, it renders just 17, so
  // the note starts on its exact frame.
  while (done < frames) {
    if (stop.stop_requested()) return false;
    while (next < events.size() && events[next].frame <= done) {
      const Event& e = events[next++];
      if (e.on) {
        api->noteOn(fluid.synth, e.channel, e.key, e.velocity);
      } else {
        api->noteOff(fluid.synth, e.channel, e.key);
      }
    }
    std::size_t until = frames;
    if (next < events.size()) until = std::min(until, events[next].frame);
    // The events left all lie after `done`, and the lower bound of one frame makes sure the loop
    // always moves on.
    const std::size_t count = std::min(kBlock, std::max<std::size_t>(until - done, 1));
    const auto length = static_cast<int>(std::min(count, frames - done));
    std::fill_n(left, length, 0.0f);
    std::fill_n(right, length, 0.0f);
    api->writeFloat(fluid.synth, length, left, 0, 1, right, 0, 1);
    sink(left, right, static_cast<std::size_t>(length));
    done += static_cast<std::size_t>(length);
  }
  return true;
}

// From the synthesiser's samples to the stored ones: the loudest at 0.8 of full scale
// and the last moments faded out.
class Loudness {
 public:
  // `loudest` must be above zero, which both callers check first. A peak of 0.5 gives a scale of
  // 1.6. The fade covers 0.35 seconds, 7717 frames at 22050 Hz.
  Loudness(float loudest, std::size_t frames, int sampleRate)
      : scale_(0.8f / loudest),
        frames_(frames),
        fade_(static_cast<std::size_t>(0.35 * sampleRate)) {}

  // Frame `frame` of the track, channels interleaved.
  void Store(std::size_t frame, float left, float right, std::int16_t* out) const {
    // Written as a sum because frames_ - fade_ would wrap round for a track shorter than the fade.
    // Such a track is faded from its first frame. The last frame keeps 1/7717 of its level at
    // 22050 Hz.
    const float tail = frame + fade_ > frames_
                           ? static_cast<float>(frames_ - frame) / static_cast<float>(fade_)
                           : 1.0f;
    const float gain = scale_ * tail * 32767.0f;
    // The peak comes out at 0.8 × 32767, about 26214, so the rounded value fits 16 bits.
    out[0] = static_cast<std::int16_t>(std::lround(left * gain));
    out[1] = static_cast<std::int16_t>(std::lround(right * gain));
  }

 private:
  float scale_;
  std::size_t frames_;
  std::size_t fade_;
};

// Carries the peak on from block to block. Callers nest two calls, so left and right share one
// peak and the balance between them is kept.
float Loudest(float loudest, const float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(samples[i]));
  return loudest;
}

// A nameless scratch file beside `file` (or in the temporary folder), gone when closed.
int ScratchFile(const std::filesystem::path& file) {
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // O_TMPFILE opens a file without a name in the folder. Not every file system offers it, hence
  // the fallback to tmpfile.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::FILE* temp = std::tmpfile();
  if (temp == nullptr) return -1;
  // The copied descriptor keeps the temporary file alive after fclose; the caller closes it.
  const int copy = ::dup(::fileno(temp));
  std::fclose(temp);
  return copy;
}

// One write may take only part of the data, so it goes on until all is out. Zero bytes succeed at
// once, as when nothing is left for the last flush.
bool WriteAll(int fd, const void* data, std::size_t bytes) {
  const auto* at = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t written = ::write(fd, at, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    bytes -= static_cast<std::size_t>(written);
  }
  return true;
}

// Reads at a given offset, whatever position the writes left behind. Reaching the end of the file
// early is a failure.
bool ReadAll(int fd, void* data, std::size_t bytes, off_t offset) {
  auto* at = static_cast<char*>(data);
  while (bytes > 0) {
    const ssize_t got = ::pread(fd, at, bytes, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    offset += got;
    bytes -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

// Keeps the whole track as floats until the peak is known, then scales it in a second pass.
std::optional<Pcm> RenderScore(const Score& score, const std::filesystem::path& soundFont,
                               std::stop_token stop, int sampleRate) {
  std::vector<float> left, right;
  float loudest = 0;
  const bool played = Synthesize(score, soundFont, stop, sampleRate,
                                 [&](const float* l, const float* r, std::size_t count) {
                                   left.insert(left.end(), l, l + count);
                                   right.insert(right.end(), r, r + count);
                                   loudest = Loudest(Loudest(loudest, l, count), r, count);
                                 });
  // A silent track counts as not rendered; its peak of zero could not be scaled.
  if (!played || loudest <= 0) return std::nullopt;
  const std::size_t frames = left.size();
  const Loudness loudness(loudest, frames, sampleRate);
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 2;
  pcm.samples.resize(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    loudness.Store(i, left[i], right[i], pcm.samples.data() + 2 * i);
  }
  return pcm;
}

bool RenderScoreToFile(const Score& score, const std::filesystem::path& soundFont,
                       const std::filesystem::path& file, std::stop_token stop, int sampleRate) {
  // The loudest moment is known only at the end, so the synthesiser's samples wait in a
  // scratch file (pairs of floats) rather than in memory.
  const int scratch = ScratchFile(file);
  if (scratch < 0) return false;
  constexpr std::size_t kChunk = 8192;
  std::vector<float> pairs;
  pairs.reserve(2 * kChunk);
  float loudest = 0;
  bool written = true;
  const bool played = Synthesize(
      score, soundFont, stop, sampleRate, [&](const float* l, const float* r, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
          pairs.push_back(l[i]);
          pairs.push_back(r[i]);
        }
        loudest = Loudest(Loudest(loudest, l, count), r, count);
        // Flushes about every 8192 frames, 64 KiB of floats, so memory use does not grow with the
        // track.
        if (pairs.size() >= 2 * kChunk) {
          // After one failed write the later ones are skipped, and the result stays false to the
          // end.
          written = written && WriteAll(scratch, pairs.data(), pairs.size() * sizeof(float));
          pairs.clear();
        }
      });
  // What is left since the last full chunk; without it the reading below would come up short.
  written = written && WriteAll(scratch, pairs.data(), pairs.size() * sizeof(float));
  const std::size_t frames = FramesOf(score, sampleRate);
  bool stored = played && written && loudest > 0;
  if (stored) {
    const Loudness loudness(loudest, frames, sampleRate);
    PcmFileWriter writer(file, sampleRate, 2, frames);
    std::vector<std::int16_t> samples(2 * kChunk);
    // The second pass: read a chunk back, scale and fade it, add it to the file. A frame is 8
    // bytes in the scratch file, so the second chunk starts at byte 65536. The first failure ends
    // the loop.
    for (std::size_t first = 0; stored && first < frames; first += kChunk) {
      const std::size_t count = std::min(kChunk, frames - first);
      pairs.resize(2 * count);
      stored = ReadAll(scratch, pairs.data(), pairs.size() * sizeof(float),
                       static_cast<off_t>(first * 2 * sizeof(float)));
      for (std::size_t i = 0; stored && i < count; ++i) {
        loudness.Store(first + i, pairs[2 * i], pairs[2 * i + 1], samples.data() + 2 * i);
      }
      stored = stored && writer.Add(samples.data(), count);
    }
    // Reached with `stored` true only when every chunk was read and added, so a failed pass never
    // commits the file.
    stored = stored && writer.Commit();
  }
  ::close(scratch);
  return stored;
}

}  // namespace platform
