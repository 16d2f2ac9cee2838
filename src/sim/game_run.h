#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "app/autoplay_policy.h"
#include "sim/wave_row.h"

namespace sim {

// How one simulated game is played and when it ends.
struct GameSettings {
  std::uint64_t seed = 1;
  std::optional<std::int64_t> waves;
  double seconds = 10800;
  std::int64_t lives = 0;
  app::AutoplayPolicy policy;
  // A fresh folder: the game's preference store and save file go here.
  std::filesystem::path dataDir;
};

// The wall-clock time the game believes it is at the start, so that lives come back
// the same way in every run.
inline constexpr std::int64_t kStartEpochSeconds = 1'800'000'000;

// Plays one game in this process, headless on a virtual clock of 1/60 s frames, with the
// built-in player, and returns its waves. The game uses the process-wide tables, random
// stream and preference store, so a process plays one game. The player's event lines
// go to `playerLines`.
std::vector<WaveRow> PlayGame(const GameSettings& settings, std::ostream& playerLines);

}  // namespace sim
