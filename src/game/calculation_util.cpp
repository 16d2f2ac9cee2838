/*
 * Holds the game's small formulas for chance, damage and cost, all without state of their own.
 */
#include "game/calculation_util.h"

#include "platform/random.h"

namespace game {

int CalculationUtil::GetRandomInt(int min, int max) {
  return platform::Random::Range(min, max);
}

bool CalculationUtil::RollDice(int percentage) {
  return GetRandomInt(0, 100) <= percentage;
}

// Penetration is a percentage taken off the resistance. With resistance 100, penetration 50 and
// damage 50, the effective resistance is 50 and the result 50 / 100 * 50 = 25.
float CalculationUtil::CalculateDamageAfterReduction(float resistance, float penetration,
                                                     float damage) {
  if (damage == 0.0f) return 0.0f;  // 0 / 0 would be NaN when resistance is 0 too
  const float remaining = penetration / -100.0f + 1.0f;
  const float effective = remaining * resistance;
  const float denominator = effective + damage;
  return (damage / denominator) * damage;
}

// Integer division drops the last digit: 47 becomes 4, then 40.
int CalculationUtil::RoundDown(int toRound) {
  return toRound / 10 * 10;
}

float CalculationUtil::GetRankUpCost(int rank) {
  return static_cast<float>(rank + 1) * 10.0f;
}

bool CalculationUtil::CalculateIfCrit(float critChance) {
  return critChance >= static_cast<float>(GetRandomInt(0, 100));
}

}  // namespace game
