#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "content/music_tracks.h"
#include "content/sound_effects.h"
#include "content/sound_library.h"
#include "frontend/sound_mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_renderer.h"
#include "platform/audio/score.h"
#include "platform/audio/synth.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

// Every effect of the game, synthesised once (what the start of a windowed game does
// on the renderer's thread before the music).
void BM_RenderAllEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (const content::EffectRecipe& effect : content::EffectRecipes()) {
      benchmark::DoNotOptimize(platform::Synthesize(effect.recipe));
    }
  }
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

// One track through FluidSynth (the first town track, about 90 s of music).
void BM_RenderMusicTrack(benchmark::State& state) {
  const platform::Score score = content::Arrange(content::MusicTracks().front().sheet);
  const std::filesystem::path soundFont = platform::FindSoundFont();
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderScore(score, soundFont));
  state.counters["music_seconds"] = score.Seconds();
}
BENCHMARK(BM_RenderMusicTrack)->Unit(benchmark::kMillisecond)->Iterations(2);

// The clip library as the game's start fills it: recipes and note data to clips with
// their lengths (on the main thread, before the first frame).
void BM_RegisterSounds(benchmark::State& state) {
  for (auto _ : state) content::RegisterSounds();
}
BENCHMARK(BM_RegisterSounds)->Unit(benchmark::kMicrosecond);

// A later start: every track read from the cache, nothing rendered.
void BM_WarmCacheStart(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  const std::filesystem::path folder = platform::DataDirectory::Get() / "bench-cache";
  std::filesystem::create_directories(folder);
  content::RegisterSounds();
  std::vector<platform::ClipRef> music;
  for (const platform::ClipRef& clip : platform::AudioClips::All()) {
    if (!clip->cacheKey().empty()) music.push_back(clip);
  }
  {
    platform::ClipRenderer cold(music, folder);
    while (!cold.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int rendered = 0;
  for (auto _ : state) {
    content::RegisterSounds();
    std::vector<platform::ClipRef> fresh;
    for (const platform::ClipRef& clip : platform::AudioClips::All()) {
      if (!clip->cacheKey().empty()) fresh.push_back(clip);
    }
    platform::ClipRenderer warm(fresh, folder);
    while (!warm.Done()) std::this_thread::yield();
    rendered += warm.Rendered();
  }
  state.counters["rendered"] = rendered;
}
BENCHMARK(BM_WarmCacheStart)->Unit(benchmark::kMillisecond)->Iterations(3);

// The mixer's work for one 60th of a second: a music track and eight effects at once.
void BM_MixFrame(benchmark::State& state) {
  auto tone = [](int rate, int channels, double seconds) {
    auto pcm = std::make_shared<platform::Pcm>();
    pcm->sampleRate = rate;
    pcm->channels = channels;
    pcm->samples.resize(static_cast<std::size_t>(rate * seconds) * channels);
    for (std::size_t i = 0; i < pcm->samples.size(); ++i) {
      pcm->samples[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
    }
    return pcm;
  };
  frontend::SoundMixer mixer(44100);
  mixer.PlayMusic(tone(22050, 2, 60), 0, true, 0);
  const auto effect = tone(44100, 1, 600);
  for (int i = 0; i < 8; ++i) mixer.PlayEffect(effect, 0.7f, false);
  std::vector<std::int16_t> out(735 * 2);
  for (auto _ : state) mixer.Mix(out.data(), 735);
}
BENCHMARK(BM_MixFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
