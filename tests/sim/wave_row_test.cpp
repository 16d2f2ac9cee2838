/*
 * Checks that a wave row survives the trip to CSV text and back, and that text which does not fit
 * the format is refused as a whole. BossDeath() supplies a row with every kind of awkward field,
 * and the same rules are then tried on a file of rows.
 */
#include "sim/wave_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace sim {
namespace {

WaveRow BossDeath() {
  WaveRow row;
  row.wave = 30;
  row.life = 2;
  row.boss = true;
  row.enemy = "Stone Golem";
  row.gameTime = 412.25;
  row.fightSeconds = 31.5;
  row.heroLevel = 33;
  row.hpStart = 250;
  row.hpEnd = 0;
  row.maxHp = 300;
  row.damageTaken = 260.5;
  row.damageDealt = 1200;
  row.heroDps = 38.1;
  // An infinite value must pass through the text as "inf" and come back infinite.
  row.enemyEhp = std::numeric_limits<double>::infinity();
  row.drop = "potion+item:SkullHelm";
  row.dropQuality = "Epic";
  row.gold = 1520;
  row.casts = {{"Big Swing", 2}, {"Blast", 7}};
  row.deaths = 1;
  return row;
}

TEST(WaveRowTest, ACsvLineReadsBackAsTheRowItWasWrittenFrom) {
  const WaveRow row = BossDeath();
  const std::string line = ToCsv(row);
  // The 9 before the cast list is its total, 2 + 7. It is written beside the list so that a reader
  // can check one against the other.
  EXPECT_EQ(line,
            "30,2,1,Stone Golem,412.25,31.50,33,250.0,0.0,300.0,260.5,1200.0,38.10,inf,"
            "potion+item:SkullHelm,Epic,1520,9,Big Swing:2;Blast:7,1");
  const std::optional<WaveRow> back = FromCsv(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(ToCsv(*back), line);
  EXPECT_TRUE(std::isinf(back->enemyEhp));
  EXPECT_EQ(back->casts, row.casts);

  WaveRow quiet;  // nothing dropped, nothing cast: the empty fields stay empty
  EXPECT_EQ(ToCsv(*FromCsv(ToCsv(quiet))), ToCsv(quiet));
}

TEST(WaveRowTest, LinesThisProgramDidNotWriteAreRefused) {
  const std::string good = ToCsv(BossDeath());
  // In the last case the total says 5 while the list holds 7 casts, so the line is refused though
  // each field can be read.
  for (const std::string& bad : {
           std::string(""), good + ",extra", good.substr(0, good.rfind(',')),  // a column short
           "x" + good,                                                         // not a number
           std::string("30,2,1,Stone Golem,412.25,31.50,33,250.0,0.0,300.0,260.5,1200.0,38.10,"
                       "inf,,,1520,5,Blast:7,1"),  // casts that do not add up
       }) {
    EXPECT_FALSE(FromCsv(bad).has_value()) << bad;
  }
}

TEST(WaveRowTest, AGameFileKeepsItsRowsAndADamagedOneReadsAsNothing) {
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / "wave_row_test_game.csv";
  const std::vector<WaveRow> rows = {WaveRow{}, BossDeath()};
  ASSERT_TRUE(WriteGameCsv(file, rows));
  const auto back = ReadGameCsv(file);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ(ToCsv((*back)[1]), ToCsv(rows[1]));

  // One short line at the end spoils the whole file: the good rows before it are not returned on
  // their own.
  std::ofstream(file, std::ios::app) << "30,2,1\n";
  EXPECT_FALSE(ReadGameCsv(file).has_value());
  std::filesystem::remove(file);
  // A file that does not exist gives the same empty result as a damaged one.
  EXPECT_FALSE(ReadGameCsv(file).has_value());
}

}  // namespace
}  // namespace sim
