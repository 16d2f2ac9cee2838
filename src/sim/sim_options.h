#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay_policy.h"

namespace sim {

// What the command line of `wavebound-sim` asks for.
struct SimOptions {
  // Games are played with the seeds firstSeed … firstSeed + seeds − 1.
  std::int64_t seeds = 100;
  std::uint64_t firstSeed = 1;
  // A game ends once this wave is cleared …
  std::optional<std::int64_t> waves;
  // … or after this much game time …
  double seconds = 10800;
  // … or at the death that finds this many lives already spent on continues (0: the
  // first death ends it). Lives come from the game's own pool; ads are never watched.
  std::int64_t lives = 0;
  app::AutoplayPolicy policy;
  // Games played at once, one process each; 0 means one per core.
  std::int64_t jobs = 0;
  // Where the CSV files, the summary and the report go.
  std::filesystem::path out = "sim-report";
  // Where each game's data directory is made; empty: /dev/shm when there is one (a
  // memory folder, so the game's saves cost no disk writes), else the system's
  // temporary folder.
  std::filesystem::path work;
  // Keeps the built-in player's event lines of each game as game-<seed>.log.
  bool log = false;
  bool help = false;
  bool version = false;
};

struct ParsedSimOptions {
  SimOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name; values follow their option as the next
// argument or after '='.
ParsedSimOptions ParseSimOptions(const std::vector<std::string>& args);

std::string SimUsage();

// The command line that gives these options (the report and the summary show it).
std::string CommandLine(const SimOptions& options);

}  // namespace sim
