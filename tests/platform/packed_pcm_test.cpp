/*
 * Checks that packing 16-bit samples loses nothing, that a plain tone shrinks to less than half
 * its size, and that AudioClip hands out its samples in a way that depends on the clip's length.
 * Made builds each input from a function of the sample's index. The result goes through Pack and
 * Unpack, or into a clip with SetSamples and out again with Samples.
 */
#include "platform/audio/packed_pcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace platform {
namespace {

// `samples` counts single values over all channels, not frames: 2 channels with 4100 samples make
// 2050 stereo frames. `at` is a plain function pointer, so only lambdas without captures fit.
Pcm Made(int channels, std::size_t samples, std::int16_t (*at)(std::size_t)) {
  Pcm pcm;
  pcm.sampleRate = 22050;
  pcm.channels = channels;
  for (std::size_t i = 0; i < samples; ++i) pcm.samples.push_back(at(i));
  return pcm;
}

TEST(PackedPcmTest, UnpackGivesBackExactlyTheSamplesPacked) {
  // The extremes a predictor can miss by (full scale flipping every sample), noise no
  // predictor helps with, lengths either side of a block, and interleaved channels.
  const struct {
    const char* name;
    Pcm pcm;
  } cases[] = {
      {"empty", Made(1, 0, [](std::size_t) -> std::int16_t { return 0; })},
      {"one sample", Made(1, 1, [](std::size_t) -> std::int16_t { return -32768; })},
      {"silence", Made(1, 3000, [](std::size_t) -> std::int16_t { return 0; })},
      {"full-scale flips",
       Made(1, 2049, [](std::size_t i) -> std::int16_t { return i % 2 ? 32767 : -32768; })},
      {"steps", Made(1, 1025,
                     [](std::size_t i) -> std::int16_t {
                       // Holds each level for three samples before it jumps to the other extreme.
                       return static_cast<std::int16_t>((i / 3) % 2 ? 32767 : -32768);
                     })},
      {"noise", Made(1, 5000,
                     [](std::size_t i) -> std::int16_t {
                       // Static, so calls continue one sequence instead of repeating its first
                       // value; the fixed seed keeps the sequence the same in every run.
                       static std::mt19937 random(7);
                       return static_cast<std::int16_t>(random() >> 16) ^
                              static_cast<std::int16_t>(i);
                     })},
      {"stereo", Made(2, 4100,
                      [](std::size_t i) -> std::int16_t {
                        // Both channels of a frame share the time i / 2; even samples carry 97 Hz
                        // and odd ones 440 Hz.
                        const double t = static_cast<double>(i / 2) / 22050;
                        return static_cast<std::int16_t>(
                            std::lround(30000 * std::sin(2 * M_PI * (i % 2 ? 440 : 97) * t)));
                      })},
  };
  for (const auto& c : cases) {
    const Pcm back = PackedPcm::Pack(c.pcm).Unpack();
    EXPECT_EQ(back.samples, c.pcm.samples) << c.name;
    EXPECT_EQ(back.channels, c.pcm.channels) << c.name;
    EXPECT_EQ(back.sampleRate, c.pcm.sampleRate) << c.name;
  }
}

TEST(PackedPcmTest, ATonePacksIntoFarLessThanItsSamples) {
  const Pcm tone = Made(1, 44100, [](std::size_t i) -> std::int16_t {
    return static_cast<std::int16_t>(std::lround(20000 * std::sin(2 * M_PI * 330 * i / 44100.0)));
  });
  // The raw samples take 88200 bytes, so the packed form must stay under 44100.
  EXPECT_LT(PackedPcm::Pack(tone).Bytes(), tone.samples.size() * sizeof(std::int16_t) / 2);
}

TEST(PackedPcmTest, AShortClipIsHeldPackedAndALongOneAsItIs) {
  const auto wave = [](std::size_t i) -> std::int16_t {
    // Steps through the 16-bit range with wrap-around: index 0 gives -32768 and index 1 gives
    // -24849.
    return static_cast<std::int16_t>(i * 7919 % 65536 - 32768);
  };
  AudioClip effect("effect", 1);
  EXPECT_FALSE(effect.HasSamples());
  // Before SetSamples there is nothing to hand out, and callers get null.
  EXPECT_EQ(effect.Samples(), nullptr);
  const Pcm shortOne = Made(1, 22050, wave);
  effect.SetSamples(shortOne);
  EXPECT_TRUE(effect.HasSamples());
  ASSERT_NE(effect.Samples(), nullptr);
  EXPECT_EQ(effect.Samples()->samples, shortOne.samples);
  EXPECT_NE(effect.Samples(), effect.Samples()) << "each play unpacks a copy of its own";

  // Music held in memory (its file could not be written) is not unpacked at every play.
  AudioClip track("track", 12);
  const Pcm longOne = Made(1, 12 * 22050, wave);
  track.SetSamples(longOne);
  ASSERT_NE(track.Samples(), nullptr);
  // Compares addresses, not contents: both calls must give the same samples object.
  EXPECT_EQ(track.Samples(), track.Samples());
  EXPECT_EQ(track.Samples()->samples, longOne.samples);
}

}  // namespace
}  // namespace platform
