#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// Sampled sound held losslessly in about half the memory of its 16-bit samples, for the
// many short effects that sit in memory all game long. Each block of samples is kept as
// what the best of four fixed predictors (from the channel's last samples) misses by,
// Rice-coded. Unpack gives back exactly the samples that were packed.
class PackedPcm {
 public:
  static PackedPcm Pack(const Pcm& pcm);
  Pcm Unpack() const;
  std::size_t Bytes() const { return bits_.size(); }

 private:
  int sampleRate_ = 0;
  int channels_ = 1;
  std::size_t samples_ = 0;
  std::vector<std::uint8_t> bits_;
};

}  // namespace platform
