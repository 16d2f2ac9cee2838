/*
 * Integer and float draws share one generator, built on first use from the system's random device;
 * Seed() restarts its sequence.
 */
#include "platform/random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

void Random::Seed(std::uint64_t seed) {
  Engine().seed(seed);
}

int Random::Range(int min, int max) {
  // With equal bounds, low would be one above high, a range the distribution does not allow.
  // Returning here also leaves the stream where it was.
  if (max == min) return min;
  const long long low = min < max ? min : static_cast<long long>(max) + 1;
  const long long high = min < max ? static_cast<long long>(max) - 1 : min;
  std::uniform_int_distribution<long long> dist(low, high);
  return static_cast<int>(dist(Engine()));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return min + (max - min) * Value();
}

float Random::Value() {
  // 24 random bits give every representable step of a float in [0, 1].
  constexpr std::uint64_t kSteps = 1u << 24;
  return static_cast<float>(Engine()() % (kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace platform
