#pragma once

namespace frontend {

// A repeatable sequence of pseudo-random numbers in 0 … 1, so pictures painted by code
// (the scenery, the road) never change between runs.
inline float Noise(int i) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + 0x9e3779b9u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return static_cast<float>(x & 0xffff) / 65535.0f;
}

}  // namespace frontend
