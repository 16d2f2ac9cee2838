// Games the simulator plays per second of wall time with every core: a batch of 100 seeds
// of up to 100 waves each (with continues after deaths), run as `wavebound-sim` does it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void SimulatedGames(benchmark::State& state) {
  constexpr int kGames = 100;
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("wavebound-sim-bench-" + std::to_string(getpid()));
  const std::string command = std::string("'") + WAVEBOUND_SIM + "' --seeds " +
                              std::to_string(kGames) + " --waves 100 --lives 10 --out '" +
                              out.string() + "' >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("wavebound-sim failed");
  }
  std::filesystem::remove_all(out);
  state.counters["games_per_second"] =
      benchmark::Counter(kGames, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(SimulatedGames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
