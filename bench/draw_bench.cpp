#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "fight_start.h"
#include "frontend/canvas.h"
#include "frontend/renderer.h"

namespace {

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end());
  return samples[at];
}

// The draw of one busy fight frame (StartBusyFight, combat texts in flight) with SDL's
// software renderer onto an offscreen 1280 × 720 canvas. The game frame between draws
// is not counted; the figures are the CPU time of the draw alone, in milliseconds.
void DrawFightFrame(benchmark::State& state) {
  platform::Runtime runtime;
  combat::CharacterData& hero = StartBusyFight(runtime);
  frontend::OffscreenCanvas canvas;
  frontend::Renderer renderer(canvas.renderer());
  std::vector<double> draws;
  long frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame++ % 20 == 0) hero.CreateScrollingCombatText(12, 2, frame % 40 == 0);
    runtime.Frame(1.0 / 60);
    state.ResumeTiming();
    const double start = ThreadCpuSeconds();
    renderer.Draw(runtime.scene());
    draws.push_back((ThreadCpuSeconds() - start) * 1e3);
  }
  state.counters["cpu_ms_p50"] = Percentile(draws, 0.5);
  state.counters["cpu_ms_p99"] = Percentile(draws, 0.99);
  platform::Log::SetQuiet(false);
}
BENCHMARK(DrawFightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
