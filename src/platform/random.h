#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one shared random stream of the process. Seedable so tests and the headless
// player are repeatable.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Integer range, uniform from the first bound toward the second, the first included
  // and the second excluded: min … max − 1 when min < max, and max + 1 … min when the
  // bounds come reversed (min > max); min when they are equal. One rule for every draw,
  // so rolls whose bounds cross (item stats with a factor below 1) still spread.
  static int Range(int min, int max);
  // Float range: uniform over [min, max] (both bounds included).
  static float Range(float min, float max);
  // Uniform over [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace platform
