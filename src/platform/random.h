#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one shared random stream of the process. Seedable so tests and the headless
// player are repeatable.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Integer range: uniform over min … max − 1 (the upper bound is excluded);
  // min when max <= min.
  static int Range(int min, int max);
  // Float range: uniform over [min, max] (both bounds included).
  static float Range(float min, float max);
  // Uniform over [0, 1].
  static float Value();

 private:
  static std::mt19937_64& Engine();
};

}  // namespace platform
