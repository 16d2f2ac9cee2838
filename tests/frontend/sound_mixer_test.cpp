/*
 * Feeds the mixer constant levels and synthetic tones and checks the samples that come out, with
 * no sound device involved. A constant level makes the expected peak plain arithmetic: level times
 * gain times 32767. Gains and fades move over time as frames are mixed, so tests mix and discard
 * some buffers before measuring a steady level. The last test plays one track from memory and from
 * a file through two mixers and demands identical samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/sound_mixer.h"
#include "platform/audio/pcm_file.h"
#include "platform/files.h"

namespace frontend {
namespace {

constexpr int kRate = 44100;

// A constant level, as loud as asked, for `seconds`.
std::shared_ptr<const platform::Pcm> Level(float level, double seconds, int rate = kRate,
                                           int channels = 1) {
  auto pcm = std::make_shared<platform::Pcm>();
  pcm->sampleRate = rate;
  pcm->channels = channels;
  // Frames are cut to a whole number before the channels multiply them, so no frame is left
  // incomplete. Half a second at 22050 Hz in stereo is 11025 frames, or 22050 samples.
  pcm->samples.assign(static_cast<std::size_t>(seconds * rate) * channels,
                      static_cast<std::int16_t>(level * 32767));
  return pcm;
}

int Peak(const std::vector<std::int16_t>& buffer) {
  int peak = 0;
  // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits.
  for (std::int16_t s : buffer) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

std::vector<std::int16_t> MixFrames(SoundMixer& mixer, std::size_t frames) {
  // The mixer writes two interleaved samples per frame, so the buffer is twice the frame count.
  std::vector<std::int16_t> out(frames * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(SoundMixer, ManyLoudSoundsAtOnceStayUnderFullScale) {
  SoundMixer mixer(kRate);
  mixer.SetGains(1, 1);
  mixer.PlayMusic(Level(0.9f, 1), 0, false, 0);
  // Forty effects at 0.9 plus the music would sum far beyond full scale. The peak must come close
  // to the limit without touching it, and the effects beyond kVoices must not add voices.
  for (int i = 0; i < 40; ++i) mixer.PlayEffect(Level(0.9f, 1), 1, false);
  MixFrames(mixer, 2048);  // the gains have reached their settings
  const std::vector<std::int16_t> out = MixFrames(mixer, 4096);
  EXPECT_LT(Peak(out), 32767);
  EXPECT_GT(Peak(out), 32000);
  EXPECT_EQ(mixer.ActiveEffects(), SoundMixer::kVoices);
  // Below the knee nothing is bent.
  EXPECT_FLOAT_EQ(Limit(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Limit(-0.7f), -0.7f);
  EXPECT_LT(Limit(1e6f), 1.0f);
}

TEST(SoundMixer, AFlurryOfHitsNeverCutsAnImportantSound) {
  SoundMixer mixer(kRate);
  mixer.PlayEffect(Level(0.3f, 1), 1, true);
  // The important sound came first, so it is the oldest when three times kVoices quiet ones
  // compete for its place. At 0.01 each, they are told apart from it by loudness.
  for (std::size_t i = 0; i < 3 * SoundMixer::kVoices; ++i)
    mixer.PlayEffect(Level(0.01f, 1), 1, false);
  EXPECT_EQ(mixer.ActiveEffects(), SoundMixer::kVoices);
  mixer.SetGains(1, 1);
  MixFrames(mixer, 2048);
  // Only the important sound is that loud.
  EXPECT_GT(Peak(MixFrames(mixer, 256)), 0.3 * 32767);
}

TEST(SoundMixer, SoundsLastTheirLengthAtAnySampleRateAndGainsScaleThem) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case& c : {Case{kRate, 1}, Case{22050, 2}, Case{32000, 1}}) {
    SoundMixer mixer(kRate);
    mixer.SetGains(1, 0.5f);
    // Mixing silence first lets the gains settle, so the effect is at its final level from its
    // first frame.
    MixFrames(mixer, 4096);
    mixer.PlayEffect(Level(0.4f, 0.5, c.rate, c.channels), 1, false);
    const std::vector<std::int16_t> out = MixFrames(mixer, kRate);
    std::size_t sounding = 0;
    // A step of two looks at one channel and so counts frames. Half a second must fill 22050
    // output frames whatever the source rate, give or take two at the ends.
    for (std::size_t i = 0; i < out.size(); i += 2) sounding += out[i] != 0 ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(sounding), kRate * 0.5, 2) << c.rate;
    // An effect of 0.4 at an effect gain of 0.5 should peak at 0.2 of full scale, about 6553.
    EXPECT_NEAR(Peak(out), 0.2 * 32767, 40) << c.rate;
    EXPECT_EQ(mixer.ActiveEffects(), 0u);
  }
}

TEST(SoundMixer, MusicFadesAndLoopsAndStops) {
  SoundMixer mixer(kRate);
  mixer.SetGains(1, 1);
  MixFrames(mixer, 4096);
  mixer.PlayMusic(Level(0.5f, 0.1), 0, true, 0.05f);
  const std::vector<std::int16_t> first = MixFrames(mixer, 64);
  EXPECT_LT(std::abs(first[0]), 400) << "a track starts faded in";
  // Loops: still sounding after many lengths.
  MixFrames(mixer, kRate);
  // The track lasts 4410 frames and a whole second has been mixed since, about ten lengths. The
  // full level also shows that the fade of 0.05 seconds is over.
  EXPECT_NEAR(Peak(MixFrames(mixer, 512)), 0.5 * 32767, 40);
  mixer.StopMusic(0.1f);
  // A fifth of a second is twice the fade, so the buffer measured next must be pure silence.
  MixFrames(mixer, kRate / 5);
  EXPECT_EQ(Peak(MixFrames(mixer, 512)), 0);
}

TEST(SoundMixer, AStreamedTrackSoundsTheSameAsOneInMemory) {
  // A rising and falling tone a little longer than the stream's ring, at 22 kHz.
  auto pcm = std::make_shared<platform::Pcm>();
  pcm->sampleRate = 22050;
  pcm->channels = 2;
  // Being longer than the ring, the track cannot be held in it whole, so the stream has to refill
  // while it plays.
  const std::size_t frames = platform::PcmStream::kRingFrames + 5000;
  for (std::size_t i = 0; i < frames; ++i) {
    pcm->samples.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.031)));
    // The second channel is a sawtooth from -8000 to 7999, unlike the first, so swapped channels
    // would show. The subtraction wraps in unsigned arithmetic, and the cast to 16 bits brings
    // back the negative value.
    pcm->samples.push_back(static_cast<std::int16_t>((i * 37) % 16000 - 8000));
  }
  const std::filesystem::path file = platform::DataDirectory::Get() / "streamed-tune.pcm";
  ASSERT_TRUE(platform::WritePcmFile(file, *pcm));
  const platform::PcmFileInfo info = *platform::ReadPcmFileInfo(file);
  struct Case {
    double startFrame;
    bool loop;
    bool stopHalfWay;
  };
  for (const Case& c : {Case{0, false, false}, Case{frames - 9000.5, true, false},
                        Case{20000, false, true}, Case{frames - 3000, false, false}}) {
    SCOPED_TRACE(c.startFrame);
    SoundMixer memory(kRate);
    SoundMixer streamed(kRate);
    // Both start where the output puts a track asked for that many seconds ago.
    const double seconds = c.startFrame / pcm->sampleRate;
    // Going through seconds and back repeats the rounding a start time in seconds brings, so both
    // mixers begin at the same fraction of a frame.
    const double start = seconds * pcm->sampleRate;
    memory.PlayMusic(pcm, seconds, c.loop, 0.05f);
    const double whole = std::floor(start);
    auto stream =
        std::make_shared<platform::PcmStream>(file, info, static_cast<std::size_t>(whole), c.loop);
    // The stream can only be opened at a whole frame, so the rest goes to the mixer. The looping
    // case starts about half a frame past a whole one.
    streamed.PlayMusic(stream, start - whole, 0.05f);
    // About two lengths of the track, in device-sized buffers.
    for (int buffer = 0; buffer < 2 * static_cast<int>(frames) * 2 / 1024; ++buffer) {
      // Buffer 40 begins about 0.93 seconds in. Both tracks are stopped before the same buffer so
      // their fades line up.
      if (c.stopHalfWay && buffer == 40) {
        memory.StopMusic(0.1f);
        streamed.StopMusic(0.1f);
      }
      // The feeder reads ahead on its own thread; the test waits until it is ahead.
      while (stream->Ready() < 600 && !stream->ReadToTheEnd()) std::this_thread::yield();
      // At 22050 Hz, 1024 output frames use about 512 source frames, so the 600 waited for cover
      // this buffer. Without the wait the result would depend on how fast the feeder thread runs.
      const std::vector<std::int16_t> expected = MixFrames(memory, 1024);
      const std::vector<std::int16_t> got = MixFrames(streamed, 1024);
      ASSERT_EQ(got, expected) << "buffer " << buffer;
    }
  }
}

}  // namespace
}  // namespace frontend
