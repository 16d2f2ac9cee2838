#include <benchmark/benchmark.h>

#include <chrono>

#include "content/scenes.h"
#include "fight_start.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

// The logic of one frame of a busy fight (StartBusyFight) with combat texts in flight.
void FightFrame(benchmark::State& state) {
  platform::Runtime runtime;
  combat::CharacterData& hero = StartBusyFight(runtime);
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 20 == 0) hero.CreateScrollingCombatText(12, 2, frame % 40 == 0);
    runtime.Frame(1.0 / 60);
  }
  platform::Log::SetQuiet(false);
}
BENCHMARK(FightFrame);

// Headless fast-forward: game seconds of an autoplayed fight per second of wall time.
void FastForward(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    platform::Runtime runtime;
    StartFight(runtime);
    const auto start = std::chrono::steady_clock::now();
    runtime.Advance(120);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += 120;
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  platform::Log::SetQuiet(false);
}
BENCHMARK(FastForward)->Unit(benchmark::kMillisecond);

}  // namespace
