/*
 * Checks the figures drawn from simulated games against values worked out by hand. Spreads are
 * tested on bare lists; game summaries and batch figures are tested on rows built by Wave(), where
 * one game with two lives feeds Summarise() and then joins a deathless game in Figures().
 */
#include "sim/batch_figures.h"

#include <gtest/gtest.h>

#include <limits>

namespace sim {
namespace {

TEST(BatchFiguresTest, SpreadsInterpolateBetweenRanksAndSkipNonFiniteValues) {
  struct Case {
    std::vector<double> values;
    double p10, median, p90;
    std::size_t count;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The rank is a fraction of the sorted finite values: for 1, 2, 3 the p10 lies at 0.1 × 2 = 0.2,
  // giving 1.2. The infinity is left out of the count too.
  for (const Case& c : {
           Case{{}, 0, 0, 0, 0},
           Case{{7}, 7, 7, 7, 1},
           Case{{10, 0}, 1, 5, 9, 2},
           Case{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, 6, 10, 11},
           Case{{3, inf, 1, 2}, 1.2, 2, 2.8, 3},
       }) {
    const Spread s = SpreadOf(c.values);
    EXPECT_DOUBLE_EQ(s.p10, c.p10);
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.p90, c.p90);
    EXPECT_EQ(s.count, c.count);
  }
}

WaveRow Wave(int wave, int life, int deaths = 0, double taken = 0) {
  WaveRow row;
  row.wave = wave;
  row.life = life;
  row.boss = wave % 10 == 0;
  row.deaths = deaths;
  row.damageTaken = taken;
  row.casts = {{"Blast", 1}};
  return row;
}

TEST(BatchFiguresTest, AGameSummaryTellsItsFirstLifeFromTheRest) {
  // First life: waves 1-9 cleared, death at the boss of wave 10; second life from wave 1
  // again up to 12 cleared, death at 13.
  GameResult game{5, {}};
  for (int w = 1; w <= 9; ++w) game.rows.push_back(Wave(w, 1, 0, w % 2));
  game.rows.push_back(Wave(10, 1, 1, 50));
  for (int w = 1; w <= 12; ++w) game.rows.push_back(Wave(w, 2, 0, 1));
  game.rows.push_back(Wave(13, 2, 1, 40));
  const GameSummary s = Summarise(game);
  EXPECT_EQ(s.seed, 5u);
  EXPECT_EQ(s.firstLifeHighest, 9);
  EXPECT_EQ(s.highestWave, 12);
  EXPECT_EQ(s.firstDeathWave, 10);
  EXPECT_EQ(s.deaths, 2);
  EXPECT_EQ(s.bossDeaths, 1);
  EXPECT_EQ(s.wavesFought, 23);
  // Damage was taken on the five odd waves of 1-9, at the boss, on twelve waves of the second life
  // and at the last death.
  EXPECT_EQ(s.wavesWithDamage, 5 + 1 + 12 + 1);
  EXPECT_EQ(s.casts.at("Blast"), 23);

  BatchResult batch;
  batch.games = {game, GameResult{6, {Wave(1, 1), Wave(2, 1)}}};
  const BatchFigures f = Figures(batch);
  EXPECT_EQ(f.gamesWithoutDeath, 1);
  // A game without a death adds no value here, rather than a zero that would pull the spread down.
  EXPECT_EQ(f.firstDeathWave.count, 1u);
  EXPECT_EQ(f.deaths, 2);
  EXPECT_EQ(f.bossDeaths, 1);
  // The games reached waves 12 and 2, so the median is 7; their 23 and 2 casts give 12.5.
  EXPECT_DOUBLE_EQ(f.waveReached.median, 7);
  EXPECT_DOUBLE_EQ(f.castsPerGame.at("Blast").median, 12.5);
}

}  // namespace
}  // namespace sim
