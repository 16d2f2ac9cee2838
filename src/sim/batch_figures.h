#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/batch.h"

namespace sim {

// The 10th, 50th and 90th percentiles of some values (linear between ranks), and how
// many values there were; all 0 for none.
struct Spread {
  double p10 = 0;
  double median = 0;
  double p90 = 0;
  std::size_t count = 0;
};
Spread SpreadOf(std::vector<double> values);

// What one game came to.
struct GameSummary {
  std::uint64_t seed = 0;
  // The highest wave cleared, over all lives, and on the first life alone.
  int highestWave = 0;
  int firstLifeHighest = 0;
  // The wave of the first death; none when the hero never fell.
  std::optional<int> firstDeathWave;
  int deaths = 0;
  // Deaths in boss waves.
  int bossDeaths = 0;
  int wavesFought = 0;
  // Waves in which the hero took damage.
  int wavesWithDamage = 0;
  double gameSeconds = 0;
  int heroLevel = 0;
  double gold = 0;
  std::map<std::string, int> casts;
};
GameSummary Summarise(const GameResult& game);

// The batch's figures, as the terminal summary and the report show them.
struct BatchFigures {
  std::vector<GameSummary> games;
  Spread waveReached;
  Spread firstDeathWave;
  int gamesWithoutDeath = 0;
  // Games whose first life cleared a wave above 60.
  int firstLifePast60 = 0;
  Spread regularFightSeconds;
  Spread bossFightSeconds;
  Spread heroDps;
  Spread enemyEhp;
  // Hit points lost in a wave (start − end), in percent of the hero's maximum.
  Spread hpLostPercent;
  double shareOfWavesWithDamage = 0;
  int deaths = 0;
  int bossDeaths = 0;
  // Item drops by quality name, and their quality (0 Poor … 5 Legendary).
  std::map<int, int> dropsByQuality;
  Spread dropQuality;
  Spread goldAtEnd;
  // Casts per game, by spell.
  std::map<std::string, Spread> castsPerGame;
};
BatchFigures Figures(const BatchResult& batch);

// 0 … 5 for "Poor" … "Legendary"; -1 for anything else.
int QualityIndex(const std::string& name);

// The terminal summary: the command, then median, p10 and p90 of each figure.
std::string TerminalSummary(const BatchFigures& figures, const std::string& command);

// summary.csv: one line per game.
bool WriteSummaryCsv(const std::filesystem::path& file, const BatchFigures& figures);

}  // namespace sim
