#include <benchmark/benchmark.h>

#include <time.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fight_start.h"
#include "frontend/canvas.h"
#include "frontend/png_file.h"
#include "frontend/renderer.h"
#include "platform/display_options.h"
#include "ui/ui_handler.h"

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

// The frame at which WAVEBOUND_DRAW_SHOT, when set, names the PNG file the drawn picture
// is saved to: the same fight moment for any build, for comparing pictures by eye.
constexpr long kShotFrame = 100;

void SaveFrame(SDL_Renderer* target, const char* file) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(
      0, frontend::kCanvasWidth, frontend::kCanvasHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (picture == nullptr) return;
  if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGB888, picture->pixels,
                           picture->pitch) == 0) {
    std::string error;
    frontend::SavePng(picture, file, error);
  }
  SDL_FreeSurface(picture);
}

// The first frames fill the renderer's caches (the pieces, then the still view); the
// percentiles are of the frames after them, and `fill_ms` is the dearest of them.
constexpr std::size_t kFillFrames = 2;

// Draws busy fight frames (StartBusyFight, combat texts in flight) on `target`, 1280 × 720,
// and reports the CPU time of the draw alone in milliseconds; the game frame between
// draws is not counted, nor the threads of a GL driver.
// With `uiScale` other than 1 the interface is drawn at that scale with the bag open.
void DrawFrames(benchmark::State& state, SDL_Renderer* target, float uiScale = 1) {
  platform::Runtime runtime;
  combat::CharacterData& hero = StartBusyFight(runtime);
  platform::DisplayOptions::Current().uiScale = uiScale;
  if (uiScale != 1) game::Locator::GetUIHandler()->InventoryButtonPressed();
  frontend::Renderer renderer(target);
  std::vector<double> draws;
  long frame = 0;
  const char* shot = std::getenv("WAVEBOUND_DRAW_SHOT");
  for (auto _ : state) {
    state.PauseTiming();
    if (frame++ % 20 == 0) hero.CreateScrollingCombatText(12, 2, frame % 40 == 0);
    runtime.Frame(1.0 / 60);
    state.ResumeTiming();
    const double start = ThreadCpuSeconds();
    renderer.Draw(runtime.scene());
    draws.push_back((ThreadCpuSeconds() - start) * 1e3);
    if (frame == kShotFrame && shot != nullptr) {
      state.PauseTiming();
      SaveFrame(target, shot);
      state.ResumeTiming();
    }
  }
  const auto filled = draws.begin() + static_cast<long>(std::min(kFillFrames, draws.size()));
  state.counters["fill_ms"] =
      filled == draws.begin() ? 0 : *std::max_element(draws.begin(), filled);
  draws.erase(draws.begin(), filled);
  state.counters["cpu_ms_p50"] = Percentile(draws, 0.5);
  state.counters["cpu_ms_p99"] = Percentile(draws, 0.99);
  platform::DisplayOptions::Current() = {};
  platform::Log::SetQuiet(false);
}

// SDL's software renderer onto an offscreen canvas.
void DrawFightFrame(benchmark::State& state) {
  frontend::OffscreenCanvas canvas;
  DrawFrames(state, canvas.renderer());
}
BENCHMARK(DrawFightFrame)->Unit(benchmark::kMillisecond);

// The same at an interface scale of 125 % with the bag open: the interface is worked out
// anew each frame.
void DrawFightFrameScaledWithBag(benchmark::State& state) {
  frontend::OffscreenCanvas canvas;
  DrawFrames(state, canvas.renderer(), 1.25f);
}
BENCHMARK(DrawFightFrameScaledWithBag)->Unit(benchmark::kMillisecond);

// The accelerated renderer of a hidden window; skipped where there is no display or no
// accelerated renderer.
void DrawFightFrameAccelerated(benchmark::State& state) {
  SDL_Window* window = nullptr;
  SDL_Renderer* target = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    window = SDL_CreateWindow("bench", 0, 0, frontend::kCanvasWidth, frontend::kCanvasHeight,
                              SDL_WINDOW_HIDDEN);
  }
  if (window != nullptr) target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (target == nullptr) {
    state.SkipWithError("no accelerated renderer here");
  } else {
    DrawFrames(state, target);
    SDL_DestroyRenderer(target);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(DrawFightFrameAccelerated)->Unit(benchmark::kMillisecond);

}  // namespace
