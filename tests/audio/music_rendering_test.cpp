/*
 * Checks the music from its written sheets to the cached sound files. A sheet is arranged into a
 * score, which is rendered with a SoundFont into memory or into a file, and both ways must give
 * the same samples. The last test follows the cache with small made-up clips instead of music,
 * counting how often their render functions really run. Rendering the tracks needs an installed
 * General MIDI SoundFont.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "content/music_tracks.h"
#include "platform/audio/clip_renderer.h"
#include "platform/audio/pcm_file.h"
#include "platform/audio/score.h"
#include "platform/files.h"

namespace content {
namespace {

// The peak is in sample units, the rms a share of full scale from 0 to about 1.
struct Loudness {
  int peak = 0;
  double rms = 0;
};

Loudness Measure(const platform::Pcm& pcm) {
  Loudness l;
  double energy = 0;
  for (std::int16_t s : pcm.samples) {
    // Widened to int first, since −32768 has no positive counterpart in 16 bits.
    l.peak = std::max(l.peak, std::abs(static_cast<int>(s)));
    energy += static_cast<double>(s) * s;
  }
  // A steady 16384 gives about 0.5. Without samples this is 0 / 0, a NaN, which fails the loudness
  // check below.
  l.rms = std::sqrt(energy / static_cast<double>(pcm.samples.size())) / 32767;
  return l;
}

TEST(MusicRendering, EveryTrackIsAMinuteOrTwoOfWholeBarsAndEachStateHasTwo) {
  int perState[3] = {0, 0, 0};
  for (const MusicTrack& track : MusicTracks()) {
    SCOPED_TRACE(track.sheet.name);
    // The state is used as an index, so it must be 0, 1 or 2.
    ++perState[track.state];
    const platform::Score score = Arrange(track.sheet);
    EXPECT_GE(score.Seconds(), 60);
    EXPECT_LE(score.Seconds(), 120);
    for (const auto& [name, section] : track.sheet.sections) {
      std::istringstream chords(section.chords);
      int bars = 0;
      for (int degree; chords >> degree;) ++bars;
      // Each chord degree stands for one bar and each beat for two eighths: 4 bars of 4 beats need
      // 32.
      EXPECT_EQ(MelodyEighths(section.melody), 2.0 * bars * track.sheet.beatsPerBar)
          << "section " << name << " does not fill its bars";
    }
  }
  for (int count : perState) EXPECT_GE(count, 2);
}

TEST(MusicRendering, EveryTrackRendersAudibleOfItsLengthUnderFullScaleAndRepeatably) {
  const std::filesystem::path soundFont = platform::FindSoundFont();
  ASSERT_FALSE(soundFont.empty()) << "no General MIDI SoundFont (scripts/bootstrap installs one)";
  for (const MusicTrack& track : MusicTracks()) {
    SCOPED_TRACE(track.sheet.name);
    const platform::Score score = Arrange(track.sheet);
    const std::optional<platform::Pcm> pcm = platform::RenderScore(score, soundFont);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_NEAR(pcm->Seconds(), score.Seconds(), 1.0 / pcm->sampleRate);
    const Loudness loud = Measure(*pcm);
    EXPECT_LT(loud.peak, 32767);
    EXPECT_GT(loud.rms, 0.03);
  }
  const platform::Score first = Arrange(MusicTracks().front().sheet);
  EXPECT_EQ(platform::RenderScore(first, soundFont)->samples,
            platform::RenderScore(first, soundFont)->samples);
  EXPECT_FALSE(platform::RenderScore(first, "/nonexistent.sf2").has_value());

  // Rendered into a file a block at a time, a track has the very same samples.
  const std::filesystem::path file = platform::DataDirectory::Get() / "first-track.pcm";
  ASSERT_TRUE(platform::RenderScoreToFile(first, soundFont, file));
  EXPECT_EQ(platform::ReadPcmFile(file)->samples, platform::RenderScore(first, soundFont)->samples);
  const std::filesystem::path missing = platform::DataDirectory::Get() / "no-font.pcm";
  EXPECT_FALSE(platform::RenderScoreToFile(first, "/nonexistent.sf2", missing));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(MusicRendering, TheCacheServesLaterStartsAndADamagedCopyIsRenderedAgain) {
  const std::filesystem::path folder = platform::DataDirectory::Get() / "music-cache";
  std::filesystem::create_directories(folder);
  int renders = 0;
  // Each call makes a new clip with the same names, so only the file in the folder can carry
  // samples from one to the next.
  auto clip = [&renders] {
    return std::make_shared<platform::AudioClip>(
        "Tune", 0.5,
        [&renders](std::stop_token) -> std::optional<platform::Pcm> {
          ++renders;
          platform::Pcm pcm;
          pcm.sampleRate = 8000;
          pcm.channels = 2;
          // 8000 values on two channels are 4000 frames, half a second at 8000 Hz.
          for (int i = 0; i < 8000; ++i) pcm.samples.push_back(static_cast<std::int16_t>(i % 200));
          return pcm;
        },
        "tune-1");
  };
  // Runs one renderer over one clip to the end and returns how many clips it had to render: 1
  // without a usable file, 0 with one.
  auto renderOnce = [&](const platform::ClipRef& c) {
    platform::ClipRenderer renderer({c}, folder);
    while (!renderer.Done()) std::this_thread::yield();
    return renderer.Rendered();
  };
  const platform::ClipRef cold = clip();
  EXPECT_EQ(renderOnce(cold), 1);
  const platform::ClipRef warm = clip();
  EXPECT_EQ(renderOnce(warm), 0);
  EXPECT_EQ(warm->Samples()->samples, cold->Samples()->samples);
  EXPECT_EQ(renders, 1);

  const std::filesystem::path file = platform::ClipRenderer::CacheFile(folder, *cold);
  // Every damage replaces a good file, because the render of the round before has written one
  // again.
  for (const char* damage : {"", "WBPCM1", "not a sound file at all, just text"}) {
    ASSERT_TRUE(platform::WriteFileAtomic(file, damage));
    EXPECT_FALSE(platform::ReadPcmFile(file).has_value()) << damage;
    EXPECT_EQ(renderOnce(clip()), 1) << damage;
  }
  EXPECT_TRUE(platform::ReadPcmFile(file).has_value());

  // A clip that renders into its file is streamed from there, never held in memory.
  int fileRenders = 0;
  auto streamed = [&] {
    // The in-memory function yields nothing, so a right result can come only from the second
    // function, which writes the file.
    return std::make_shared<platform::AudioClip>(
        "Long tune", 0.5, [](std::stop_token) { return std::optional<platform::Pcm>(); },
        "long-tune-1",
        [&](const std::filesystem::path& into, std::stop_token) {
          ++fileRenders;
          return platform::WritePcmFile(into, *cold->Samples());
        });
  };
  // The first round writes the file, the second finds it; neither leaves samples in the clip.
  for (int expected : {1, 0}) {
    const platform::ClipRef tune = streamed();
    EXPECT_EQ(renderOnce(tune), expected);
    EXPECT_EQ(tune->Samples(), nullptr);
    EXPECT_EQ(platform::ReadPcmFile(tune->StreamFile())->samples, cold->Samples()->samples);
  }
  EXPECT_EQ(fileRenders, 1);
}

}  // namespace
}  // namespace content
