/*
 * Measures the runtime's own cost per frame, using components that do no more than raise a
 * counter, so the timings show updating, scheduling and resuming rather than game logic.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime.h"

namespace {

using platform::Component;
using platform::Routine;
using platform::Runtime;

class Counter : public Component {
 public:
  void Update() override { ++ticks; }
  long ticks = 0;
};

void EmptyFrame(benchmark::State& state) {
  Runtime runtime;
  for (auto _ : state) runtime.Frame(1.0 / 60);
}
BENCHMARK(EmptyFrame);

void ThousandUpdatingObjects(benchmark::State& state) {
  Runtime runtime;
  // Built before the timed loop, so creating the objects is not measured.
  for (int i = 0; i < 1000; ++i) runtime.scene().CreateObject("o").AddComponent<Counter>();
  for (auto _ : state) runtime.Frame(1.0 / 60);
}
BENCHMARK(ThousandUpdatingObjects);

class Caller : public Component {
 public:
  void Awake() override {
    // The name must match the one ScheduleAndFireNamedCall passes to Invoke.
    RegisterOperation("Tick", [this] { ++calls; });
  }
  long calls = 0;
};

// One scheduled call made and fired per iteration (each frame fires the call
// scheduled in the previous one).
void ScheduleAndFireNamedCall(benchmark::State& state) {
  Runtime runtime;
  auto& caller = runtime.scene().CreateObject("caller").AddComponent<Caller>();
  for (auto _ : state) {
    caller.Invoke("Tick", 0);
    runtime.Frame(1.0 / 60);
  }
  benchmark::DoNotOptimize(caller.calls);
}
BENCHMARK(ScheduleAndFireNamedCall);

class Looper : public Component {
 public:
  Routine Loop() {
    // Never finishes, so a routine always has a next resume; the co_await is what hands control
    // back to the frame.
    for (;;) {
      ++resumes;
      co_await platform::NextFrame{};
    }
  }
  long resumes = 0;
};

// A frame that resumes 1,000 routines.
void ResumeThousandRoutines(benchmark::State& state) {
  Runtime runtime;
  auto& looper = runtime.scene().CreateObject("looper").AddComponent<Looper>();
  // All the routines run on one component and share its resumes counter.
  for (int i = 0; i < 1000; ++i) looper.StartRoutine(looper.Loop());
  for (auto _ : state) runtime.Frame(1.0 / 60);
  // Counts resumes, not frames: 50 iterations report 50,000 items.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ResumeThousandRoutines);

}  // namespace
