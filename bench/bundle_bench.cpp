#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/playfield_loader.h"
#include "content/scenes.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

constexpr const char* kUrl = "http://127.0.0.1:8765/quessa/bundles/playfield";

// A start with the playfield cached: the cached file read, checked against its
// checksum and parsed into templates.
void LoadPlayfieldFromCache(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::InstalledBundles::SetDirectory(WAVEBOUND_BUNDLE_DIR);
  const platform::BundleCache cache(platform::DataDirectory::Get() / "bench_bundles");
  const std::optional<std::string> bytes =
      platform::ReadFile(std::filesystem::path(WAVEBOUND_BUNDLE_DIR) / "playfield.bundle");
  if (!bytes || !cache.Store(kUrl, 1, *bytes)) {
    state.SkipWithError("no playfield bundle");
    return;
  }
  for (auto _ : state) {
    std::optional<platform::Bundle> bundle = cache.Load(kUrl, 1);
    benchmark::DoNotOptimize(bundle);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes->size()));
}
BENCHMARK(LoadPlayfieldFromCache)->Unit(benchmark::kMicrosecond);

// Placing the playfield object from a loaded bundle into a scene: every enemy and boss
// template, the positions and the ground, built and awoken.
void PlacePlayfield(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::Runtime runtime;
  content::RegisterScenes(runtime);
  const std::optional<platform::Bundle> bundle =
      platform::InstalledBundles::Load(content::kPlayfieldAsset);
  const std::optional<platform::Template> object =
      bundle ? bundle->LoadAsset(content::kPlayfieldAsset) : std::nullopt;
  if (!object) {
    state.SkipWithError("no playfield bundle");
    return;
  }
  for (auto _ : state) {
    platform::GameObject& placed = runtime.scene().Instantiate(*object, {0, 0, 0});
    state.PauseTiming();
    runtime.scene().Destroy(placed);
    runtime.Frame(1.0 / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(PlacePlayfield)->Unit(benchmark::kMicrosecond);

}  // namespace
