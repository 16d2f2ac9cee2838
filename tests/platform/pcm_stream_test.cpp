/*
 * Checks that PcmStream delivers a sound file's frames in order, from any start, once or looping,
 * and that cut or missing files are refused. Numbered makes recognisable samples that are written
 * to the scratch folder; ReadPcmFileInfo reads back the description the stream is opened with.
 * TakeAll then plays the part of the listener while the stream's feeder refills the ring, and the
 * result is compared with the samples in memory.
 */
#include "platform/audio/pcm_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/audio/pcm_file.h"
#include "platform/scratch_folder_test.h"

namespace platform {
namespace {

using PcmStreamTest = ScratchFolderTest;

// Longer than the ring, so the feeder must read again while frames are taken.
constexpr std::size_t kFrames = PcmStream::kRingFrames + 12345;

Pcm Numbered() {
  Pcm pcm;
  pcm.sampleRate = 22050;
  pcm.channels = 2;
  for (std::size_t i = 0; i < kFrames; ++i) {
    // The channels count in opposite directions and restart at different points, so swapped
    // channels or a shifted frame show up as a mismatch.
    pcm.samples.push_back(static_cast<std::int16_t>(i % 30000));
    pcm.samples.push_back(static_cast<std::int16_t>(-static_cast<int>(i % 20000)));
  }
  return pcm;
}

// Takes `frames` frames in pieces of `piece`, waiting for the feeder when it is behind;
// stops early when the stream has finished.
std::vector<std::int16_t> TakeAll(PcmStream& stream, std::size_t frames, std::size_t piece) {
  std::vector<std::int16_t> out(frames * 2);
  std::size_t got = 0;
  while (got < frames && !stream.Finished()) {
    const std::size_t n = stream.Take(out.data() + 2 * got, std::min(piece, frames - got));
    // Nothing taken means the feeder has not caught up yet; yielding gives it a chance to run.
    if (n == 0) std::this_thread::yield();
    got += n;
  }
  // Trims the buffer to what really came, so its size tells the caller how many frames the stream
  // gave.
  out.resize(2 * got);
  return out;
}

TEST_F(PcmStreamTest, FramesComeInFileOrderFromAnyStartOnceOrRoundAndRound) {
  const Pcm pcm = Numbered();
  const std::filesystem::path file = folder / "tune.pcm";
  ASSERT_TRUE(WritePcmFile(file, pcm));
  const std::optional<PcmFileInfo> info = ReadPcmFileInfo(file);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->frames, kFrames);
  struct Case {
    std::size_t first;
    bool loop;
    std::size_t frames;  // how many to take; more than there are when not looping
    std::size_t expected;
  };
  // Starting 700 frames before the end, a single pass gives 700 of the 5000 frames asked for. The
  // looping case with the same start passes the end of the file three times.
  for (const Case& c :
       {Case{0, false, kFrames + 100, kFrames}, Case{kFrames - 700, false, 5000, 700},
        Case{kFrames - 700, true, 2 * kFrames + 3000, 2 * kFrames + 3000},
        Case{12, true, kFrames, kFrames}}) {
    SCOPED_TRACE(c.first);
    PcmStream stream(file, *info, c.first, c.loop);
    const std::vector<std::int16_t> got = TakeAll(stream, c.frames, 511);
    ASSERT_EQ(got.size(), 2 * c.expected);
    for (std::size_t i = 0; i < c.expected; ++i) {
      // The expected frame wraps at the end: from kFrames - 700, the frame at i = 700 is frame 0
      // again.
      const std::size_t at = (c.first + i) % kFrames;
      ASSERT_EQ(got[2 * i], pcm.samples[2 * at]) << i;
      ASSERT_EQ(got[2 * i + 1], pcm.samples[2 * at + 1]) << i;
    }
    // A stream played once is finished when its last frame is taken; a looping one never is.
    EXPECT_EQ(stream.Finished(), !c.loop);
  }
}

TEST_F(PcmStreamTest, ADamagedOrCutFileIsNoSoundFile) {
  const std::filesystem::path file = folder / "tune.pcm";
  ASSERT_TRUE(WritePcmFile(file, Numbered()));
  // Two bytes are the size of one sample, so even this small a loss must make the file unreadable.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
  EXPECT_FALSE(ReadPcmFileInfo(file).has_value());
  EXPECT_FALSE(ReadPcmFile(file).has_value());
  EXPECT_FALSE(ReadPcmFileInfo(folder / "missing.pcm").has_value());
}

}  // namespace
}  // namespace platform
