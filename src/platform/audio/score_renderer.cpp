// Music from note data through FluidSynth, without an audio driver: the synthesiser is
// driven sample block by sample block, with the notes' on and off events between blocks.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/audio/score.h"

namespace platform {
namespace {

struct Event {
  std::size_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

std::vector<Event> Events(const Score& score, int sampleRate, std::size_t frames) {
  const double framesPerBeat = 60.0 / score.bpm * sampleRate;
  std::vector<Event> events;
  for (const ScorePart& part : score.parts) {
    for (const ScoreNote& note : part.notes) {
      const auto on = static_cast<std::size_t>(std::llround(note.beat * framesPerBeat));
      if (on >= frames) continue;
      const auto off = std::min(
          frames - 1,
          static_cast<std::size_t>(std::llround((note.beat + note.beats) * framesPerBeat)));
      events.push_back({on, true, part.channel, note.key, std::clamp(note.velocity, 1, 127)});
      events.push_back({std::max(off, on + 1), false, part.channel, note.key, 0});
    }
  }
  // Offs before ons at the same moment, so a repeated key sounds again.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  return events;
}

void Quiet(int, const char*, void*) {}

struct Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~Synth() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

}  // namespace

std::string Score::Fingerprint() const {
  // FNV-1a over every number of the score.
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](double value) {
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
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::filesystem::path FindSoundFont() {
  if (const char* chosen = std::getenv("WAVEBOUND_SOUNDFONT"); chosen != nullptr && *chosen) {
    return chosen;
  }
  for (const char* candidate :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  return {};
}

std::optional<Pcm> RenderScore(const Score& score, const std::filesystem::path& soundFont,
                               std::stop_token stop, int sampleRate) {
  if (score.bpm <= 0 || score.beats <= 0 || soundFont.empty()) return std::nullopt;
  for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
    fluid_set_log_function(level, &Quiet, nullptr);
  }
  Synth fluid;
  fluid.settings = new_fluid_settings();
  if (fluid.settings == nullptr) return std::nullopt;
  fluid_settings_setnum(fluid.settings, "synth.sample-rate", sampleRate);
  fluid_settings_setint(fluid.settings, "synth.cpu-cores", 1);
  fluid_settings_setint(fluid.settings, "synth.polyphony", 128);
  fluid.synth = new_fluid_synth(fluid.settings);
  if (fluid.synth == nullptr ||
      fluid_synth_sfload(fluid.synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    return std::nullopt;
  }
  for (const ScorePart& part : score.parts) {
    if (part.channel != 9) fluid_synth_program_change(fluid.synth, part.channel, part.program);
    fluid_synth_cc(fluid.synth, part.channel, 7, std::clamp(part.volume, 0, 127));
    fluid_synth_cc(fluid.synth, part.channel, 10, std::clamp(part.pan, 0, 127));
    fluid_synth_cc(fluid.synth, part.channel, 91, std::clamp(part.reverb, 0, 127));
  }

  const auto frames = static_cast<std::size_t>(std::llround(score.Seconds() * sampleRate));
  std::vector<float> left(frames), right(frames);
  const std::vector<Event> events = Events(score, sampleRate, frames);
  std::size_t next = 0;
  std::size_t done = 0;
  constexpr std::size_t kBlock = 64;
  while (done < frames) {
    if (stop.stop_requested()) return std::nullopt;
    while (next < events.size() && events[next].frame <= done) {
      const Event& e = events[next++];
      if (e.on) {
        fluid_synth_noteon(fluid.synth, e.channel, e.key, e.velocity);
      } else {
        fluid_synth_noteoff(fluid.synth, e.channel, e.key);
      }
    }
    std::size_t until = frames;
    if (next < events.size()) until = std::min(until, events[next].frame);
    const std::size_t count = std::min(kBlock, std::max<std::size_t>(until - done, 1));
    const auto length = static_cast<int>(std::min(count, frames - done));
    fluid_synth_write_float(fluid.synth, length, left.data() + done, 0, 1, right.data() + done, 0,
                            1);
    done += static_cast<std::size_t>(length);
  }

  float loudest = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
  }
  if (loudest <= 0) return std::nullopt;
  const float scale = 0.8f / loudest;
  const auto fade = static_cast<std::size_t>(0.35 * sampleRate);
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 2;
  pcm.samples.resize(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const float tail =
        i + fade > frames ? static_cast<float>(frames - i) / static_cast<float>(fade) : 1.0f;
    const float gain = scale * tail * 32767.0f;
    pcm.samples[2 * i] = static_cast<std::int16_t>(std::lround(left[i] * gain));
    pcm.samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(right[i] * gain));
  }
  return pcm;
}

}  // namespace platform
