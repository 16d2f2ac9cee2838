/*
 * Checks the game's helper functions: random ranges and percentage tests by repeated drawing,
 * arithmetic and text by worked values, and time against a runtime's clock. The random tests
 * compare sets or rates with tolerances, so they do not depend on a particular sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/calculation_util.h"
#include "game/device_util.h"
#include "game/graphic_util.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace game {
namespace {

std::set<int> Outcomes(int min, int max) {
  std::set<int> seen;
  // With at most three possible values here, 5000 draws miss one with negligible probability, so
  // the set can be compared exactly.
  for (int i = 0; i < 5000; ++i) seen.insert(CalculationUtil::GetRandomInt(min, max));
  return seen;
}

TEST(CalculationUtilTest, IntegerRangeExcludesTheUpperBound) {
  EXPECT_EQ(Outcomes(0, 3), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Outcomes(1, 2), (std::set<int>{1}));
  // An empty range gives its lower bound, though the upper bound is otherwise excluded.
  EXPECT_EQ(Outcomes(5, 5), (std::set<int>{5}));
  EXPECT_EQ(Outcomes(-2, 0), (std::set<int>{-2, -1}));
}

// Counts, over many draws, how often a percentage test succeeds.
template <class Test>
double SuccessRate(Test test) {
  int hits = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) hits += test() ? 1 : 0;
  return static_cast<double>(hits) / kDraws;
}

TEST(CalculationUtilTest, PercentageTestsCountTheirOutcomes) {
  // The rates fit a whole roll from 0 to 99 that succeeds when it is not above the chance: 0 still
  // passes once in a hundred, 12.5 passes for 0 to 12, thus 13 in a hundred, and 99 always. At
  // 20000 draws the tolerances are at least four standard deviations.
  EXPECT_NEAR(SuccessRate([] { return CalculationUtil::RollDice(0); }), 0.01, 0.004);
  EXPECT_EQ(SuccessRate([] { return CalculationUtil::RollDice(99); }), 1.0);
  EXPECT_NEAR(SuccessRate([] { return CalculationUtil::CalculateIfCrit(0); }), 0.01, 0.004);
  EXPECT_NEAR(SuccessRate([] { return CalculationUtil::CalculateIfCrit(12.5f); }), 0.13, 0.01);
  EXPECT_EQ(SuccessRate([] { return CalculationUtil::CalculateIfCrit(99); }), 1.0);
}

TEST(CalculationUtilTest, DamageReduction) {
  struct Case {
    float resistance, penetration, damage, expected;
  };
  // The damage is multiplied by 100 / (100 + resistance): 100 halves it, and -50 doubles it. In
  // the second case penetration leaves a resistance of 50, so 100 × 100 / 150 = 66.67.
  for (const Case& c : {Case{100, 0, 100, 50}, Case{100, 50, 100, 66.6667f}, Case{0, 0, 100, 100},
                        Case{-50, 0, 100, 200}, Case{100, 0, 0, 0}, Case{0, 0, 0, 0}}) {
    EXPECT_NEAR(
        CalculationUtil::CalculateDamageAfterReduction(c.resistance, c.penetration, c.damage),
        c.expected, 1e-3)
        << c.resistance << " " << c.penetration << " " << c.damage;
  }
}

TEST(CalculationUtilTest, RoundDownAndRankUpCost) {
  EXPECT_EQ(CalculationUtil::RoundDown(27), 20);
  EXPECT_EQ(CalculationUtil::RoundDown(30), 30);
  EXPECT_EQ(CalculationUtil::RoundDown(9), 0);
  // Rounding goes to the ten nearer zero, so a negative number rises.
  EXPECT_EQ(CalculationUtil::RoundDown(-15), -10);
  // The cost is ten times the rank plus one: 10 at rank 0, 50 at rank 4.
  EXPECT_EQ(CalculationUtil::GetRankUpCost(0), 10);
  EXPECT_EQ(CalculationUtil::GetRankUpCost(4), 50);
}

TEST(DeviceUtilTest, ProperCase) {
  EXPECT_EQ(DeviceUtil::ToProperCase("FamilySword"), "Family sword");
  EXPECT_EQ(DeviceUtil::ToProperCase("PeasantClothing"), "Peasant clothing");
  EXPECT_EQ(DeviceUtil::ToProperCase("Axe"), "Axe");
  EXPECT_EQ(DeviceUtil::ToProperCase("ABC"), "A b c");
  // The result is optional, and this input gives no value, which differs from an empty string.
  EXPECT_EQ(DeviceUtil::ToProperCase("HP"), std::nullopt);
  EXPECT_EQ(DeviceUtil::ToProperCase("my Blade"), "My blade");
}

TEST(DeviceUtilTest, EpochSecondsComeFromTheRuntimeClock) {
  platform::Runtime runtime;
  runtime.clock().SetEpochSeconds(1'700'000'000);
  runtime.Advance(2.5);
  // The half second is dropped, not rounded up.
  EXPECT_EQ(DeviceUtil::GetEpochTimeInSeconds(), 1'700'000'002);
  runtime.clock().UseSystemEpoch();
  EXPECT_GT(DeviceUtil::GetEpochTimeInSeconds(), 1'700'000'000);
  EXPECT_LT(DeviceUtil::GetEpochTimeInSeconds(), 100'000'000'000);  // seconds, not ms
}

// Has no behaviour of its own; it is there because a routine needs a component to start it.
class TimeoutHost : public platform::Component {};

TEST(DeviceUtilTest, TimeoutRunsOnRealTimeEvenWhilePaused) {
  platform::Runtime runtime;
  auto& host = runtime.scene().CreateObject("host").AddComponent<TimeoutHost>();
  int runs = 0;
  host.StartRoutine(DeviceUtil::Timeout([&runs] { ++runs; }, 0.5f));
  // Stops game time, so the 0.5 s can elapse on real time alone: 0.4 s is too early, 0.6 s is
  // enough, and a further second brings no second run.
  runtime.clock().SetTimeScale(0);
  runtime.Advance(0.4);
  EXPECT_EQ(runs, 0);
  runtime.Advance(0.2);
  EXPECT_EQ(runs, 1);
  runtime.Advance(1);
  EXPECT_EQ(runs, 1);
}

TEST(GraphicUtilTest, ColorText) {
  // Channels are scaled to 255 and rounded: 0.21 × 255 = 53.55 becomes 54, hex 36. Alpha is left
  // out.
  EXPECT_EQ(GraphicUtil::ColorText("Epic", platform::Color{0.64f, 0.21f, 0.93f, 0.5f}),
            "<color=#A336ED>Epic</color>");
  // Values outside 0 to 1 are clamped, giving FF and 00; 127.5 rounds up to 128, hex 80.
  EXPECT_EQ(GraphicUtil::ColorText("x", platform::Color{1.2f, -0.1f, 0.5f, 1}),
            "<color=#FF0080>x</color>");
  EXPECT_EQ(GraphicUtil::ColorText("+5", "#009e47"), "<color=#009e47>+5</color>");
}

}  // namespace
}  // namespace game
