/*
 * Boils the games' wave rows down to one summary per game and to spreads over the batch, then
 * prints them as a table or a CSV file. Figures does the main work: it calls Summarise for each
 * game, pools the values of the waves in vectors, and passes each vector through SpreadOf.
 * TerminalSummary shows the spreads, WriteSummaryCsv the summaries. A wave with a death counts as
 * fought but not as cleared, so it is left out of the highest wave, the fight times, the hero's
 * damage and the enemy's hit points.
 */
#include "sim/batch_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "items/equipment_util.h"

namespace sim {
namespace {

// Needs sorted values and at least one of them, since size() - 1 would wrap around for none. For
// 10, 20, 30, 40 and q = 0.1 the position is 0.1 * 3 = 0.3, which gives 10 + 0.3 * 10 = 13; the
// median lies at 1.5 and is 25.
double Percentile(const std::vector<double>& sorted, double q) {
  const double position = q * static_cast<double>(sorted.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(position));
  // Stops at the last index, so a single value is its own neighbour and comes out for each q.
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (position - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

std::string Row(const std::string& label, const Spread& spread) {
  char text[160];
  // Dashes keep "no values" apart from a real 0, which an empty Spread would otherwise print.
  if (spread.count == 0) {
    std::snprintf(text, sizeof text, "  %-34s %10s %10s %10s  (n=0)\n", label.c_str(), "-", "-",
                  "-");
  } else {
    std::snprintf(text, sizeof text, "  %-34s %10.1f %10.1f %10.1f  (n=%zu)\n", label.c_str(),
                  spread.median, spread.p10, spread.p90, spread.count);
  }
  return text;
}

}  // namespace

Spread SpreadOf(std::vector<double> values) {
  // A NaN would break the ordering std::sort relies on, and an infinity would spoil the
  // interpolation. The count is taken afterwards, so n covers just the finite values.
  std::erase_if(values, [](double v) { return !std::isfinite(v); });
  Spread spread;
  spread.count = values.size();
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  spread.p10 = Percentile(values, 0.1);
  spread.median = Percentile(values, 0.5);
  spread.p90 = Percentile(values, 0.9);
  return spread;
}

// Compares with the names the equipment code gives its qualities, so the text in a wave row has to
// match them exactly.
int QualityIndex(const std::string& name) {
  for (int q = 0; q <= 5; ++q) {
    if (items::EquipmentUtil::getDescriptiveQuality(static_cast<items::UIItemQuality>(q)) == name) {
      return q;
    }
  }
  return -1;
}

// Relies on the rows being in the order of play: time, level and gold are overwritten by each row,
// so the last one stays, while the first death is kept from the first row that has one.
GameSummary Summarise(const GameResult& game) {
  GameSummary summary;
  summary.seed = game.seed;
  for (const WaveRow& row : game.rows) {
    ++summary.wavesFought;
    if (row.damageTaken > 0) ++summary.wavesWithDamage;
    for (const auto& [name, count] : row.casts) summary.casts[name] += count;
    summary.gameSeconds = row.gameTime;
    summary.heroLevel = row.heroLevel;
    summary.gold = row.gold;
    if (row.deaths > 0) {
      if (!summary.firstDeathWave) summary.firstDeathWave = row.wave;
      summary.deaths += row.deaths;
      if (row.boss) summary.bossDeaths += row.deaths;
      // Skips the highest-wave updates below. If waves 1 and 2 are cleared on life 1, wave 3
      // brings a death, and life 2 then clears wave 3, highestWave is 3 but firstLifeHighest stays
      // 2.
      continue;
    }
    summary.highestWave = std::max(summary.highestWave, row.wave);
    if (row.life == 1) summary.firstLifeHighest = std::max(summary.firstLifeHighest, row.wave);
  }
  return summary;
}

BatchFigures Figures(const BatchResult& batch) {
  BatchFigures figures;
  std::vector<double> reached, firstDeaths, regular, boss, dps, ehp, lost, quality, gold;
  std::set<std::string> spells;
  for (const GameResult& game : batch.games) {
    const GameSummary summary = Summarise(game);
    figures.games.push_back(summary);
    reached.push_back(summary.highestWave);
    gold.push_back(summary.gold);
    if (summary.firstDeathWave) {
      // Games without a death add nothing here, so this spread can have a smaller n than the
      // number of games; they are counted separately instead of entering as 0.
      firstDeaths.push_back(*summary.firstDeathWave);
    } else {
      ++figures.gamesWithoutDeath;
    }
    if (summary.firstLifeHighest > 60) ++figures.firstLifePast60;
    figures.deaths += summary.deaths;
    figures.bossDeaths += summary.bossDeaths;
    for (const auto& [name, count] : summary.casts) spells.insert(name);
    for (const WaveRow& row : game.rows) {
      // The guard avoids a division by zero. A wave that ends with more hit points than it began
      // with gives a negative loss, which is kept.
      if (row.maxHp > 0) lost.push_back((row.hpStart - row.hpEnd) / row.maxHp * 100);
      if (const int q = QualityIndex(row.dropQuality); q >= 0) {
        ++figures.dropsByQuality[q];
        quality.push_back(q);
      }
      // Placed after the hit points and the drops, so those two figures still include waves with a
      // death.
      if (row.deaths > 0) continue;
      (row.boss ? boss : regular).push_back(row.fightSeconds);
      dps.push_back(row.heroDps);
      ehp.push_back(row.enemyEhp);
    }
  }
  int waves = 0;
  int damaged = 0;
  for (const GameSummary& summary : figures.games) {
    waves += summary.wavesFought;
    damaged += summary.wavesWithDamage;
  }
  // Taken over the waves of the whole batch, not averaged per game, so a long game weighs more
  // than a short one. The cast prevents an integer division.
  figures.shareOfWavesWithDamage = waves > 0 ? static_cast<double>(damaged) / waves : 0;
  figures.waveReached = SpreadOf(reached);
  figures.firstDeathWave = SpreadOf(firstDeaths);
  figures.regularFightSeconds = SpreadOf(regular);
  figures.bossFightSeconds = SpreadOf(boss);
  figures.heroDps = SpreadOf(dps);
  figures.enemyEhp = SpreadOf(ehp);
  figures.hpLostPercent = SpreadOf(lost);
  figures.dropQuality = SpreadOf(quality);
  figures.goldAtEnd = SpreadOf(gold);
  for (const std::string& spell : spells) {
    // Needs the full set of spells, hence a second pass. A game without the spell counts as 0:
    // casts of 4 and 6 and a game with none give a median of 4, where leaving that game out would
    // give 5.
    std::vector<double> perGame;
    for (const GameSummary& summary : figures.games) {
      const auto found = summary.casts.find(spell);
      perGame.push_back(found != summary.casts.end() ? found->second : 0);
    }
    figures.castsPerGame[spell] = SpreadOf(perGame);
  }
  return figures;
}

std::string TerminalSummary(const BatchFigures& f, const std::string& command) {
  std::string text = command + "\n";
  char line[200];
  std::snprintf(line, sizeof line, "  %-34s %10s %10s %10s\n", "figure", "median", "p10", "p90");
  text += line;
  text += Row("wave reached", f.waveReached);
  text += Row("first death at wave", f.firstDeathWave);
  text += Row("regular fight, s of game time", f.regularFightSeconds);
  text += Row("boss fight, s of game time", f.bossFightSeconds);
  text += Row("hero damage per second", f.heroDps);
  text += Row("enemy effective hit points", f.enemyEhp);
  text += Row("hit points lost per wave, %", f.hpLostPercent);
  text += Row("dropped item quality (0-5)", f.dropQuality);
  text += Row("gold at the end, copper", f.goldAtEnd);
  // The map is sorted by key, so the spells come out in name order.
  for (const auto& [spell, spread] : f.castsPerGame) text += Row("casts of " + spell, spread);
  std::snprintf(line, sizeof line,
                "  games %zu; without a death %d; first life past wave 60: %d\n"
                "  waves with hit points lost: %.1f %%; deaths %d, of them in boss waves %d\n",
                f.games.size(), f.gamesWithoutDeath, f.firstLifePast60,
                f.shareOfWavesWithDamage * 100, f.deaths, f.bossDeaths);
  text += line;
  return text;
}

bool WriteSummaryCsv(const std::filesystem::path& file, const BatchFigures& figures) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "seed,highest_wave,first_life_highest,first_death_wave,deaths,boss_deaths,"
         "waves_fought,waves_with_damage,game_seconds,hero_level,gold,casts_by_spell\n";
  for (const GameSummary& g : figures.games) {
    // The fixed buffer takes the numeric columns; the casts text can grow with the number of
    // spells and is written straight to the stream below.
    char line[200];
    std::snprintf(line, sizeof line, "%llu,%d,%d,%s,%d,%d,%d,%d,%.2f,%d,%.0f,",
                  static_cast<unsigned long long>(g.seed), g.highestWave, g.firstLifeHighest,
                  g.firstDeathWave ? std::to_string(*g.firstDeathWave).c_str() : "", g.deaths,
                  g.bossDeaths, g.wavesFought, g.wavesWithDamage, g.gameSeconds, g.heroLevel,
                  g.gold);
    out << line << CastsText(g.casts) << '\n';
  }
  // Closing flushes what is still buffered, so a write error such as a full disk shows in the
  // stream's state before it is tested.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace sim
