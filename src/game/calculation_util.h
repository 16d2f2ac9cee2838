#pragma once

namespace game {

// Random draws, the damage-reduction formula and small number rules shared by many
// subsystems. Their bounds decide probabilities all over the game.
class CalculationUtil {
 public:
  // Uniform over min … max − 1 (upper bound excluded); min when max equals min.
  static int GetRandomInt(int min, int max);
  // r over 0 … 99; true when r <= percentage.
  static bool RollDice(int percentage);
  // The damage left after a resistance, penetration in percent (single precision).
  static float CalculateDamageAfterReduction(float resistance, float penetration, float damage);
  // The largest multiple of ten not above toRound (toward zero for negatives).
  static int RoundDown(int toRound);
  // (rank + 1) × 10.
  static float GetRankUpCost(int rank);
  // r over 0 … 99; true when critChance >= r.
  static bool CalculateIfCrit(float critChance);
};

}  // namespace game
