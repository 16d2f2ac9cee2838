#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_options.h"
#include "sim/wave_row.h"

namespace sim {

// One finished game of a batch.
struct GameResult {
  std::uint64_t seed = 0;
  std::vector<WaveRow> rows;
};

struct BatchResult {
  // In seed order; a game that failed is missing here and named in `failures`.
  std::vector<GameResult> games;
  std::vector<std::string> failures;
};

// The file of a game's waves in the output folder: game-<seed>.csv.
std::string GameCsvName(std::uint64_t seed);

// Plays the options' games, `jobs` at a time, each in a child process of its own (the
// game's tables, random stream and preference store are process-wide) with its own
// data directory in a temporary folder that is removed afterwards. Each child writes
// its game's CSV file into options.out; the batch then reads them back.
BatchResult RunBatch(const SimOptions& options);

}  // namespace sim
