#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/audio/pcm_file.h"

namespace platform {

// Plays a sound file from disk through a small ring of samples, so a long track is never
// held in memory whole: a feeder thread reads ahead in blocks while one reader (the audio
// thread) takes frames in order, from `firstFrame` on and, when looping, round and round
// the file. The first blocks are read before the constructor returns, so a track starts
// at once. Take never blocks and never touches the disk.
class PcmStream {
 public:
  // Frames the ring holds: about 1.5 seconds of 22 kHz sound.
  static constexpr std::size_t kRingFrames = 32768;

  PcmStream(std::filesystem::path file, PcmFileInfo info, std::size_t firstFrame, bool loop);
  ~PcmStream();
  PcmStream(const PcmStream&) = delete;
  PcmStream& operator=(const PcmStream&) = delete;

  const PcmFileInfo& info() const { return info_; }
  bool loop() const { return loop_; }
  // Where in the file the stream started.
  std::size_t firstFrame() const { return first_; }

  // Copies up to `frames` frames into `out` (interleaved); how many were there. Fewer
  // than asked means the feeder is behind or, when not looping, that the end is near.
  std::size_t Take(std::int16_t* out, std::size_t frames);
  // Frames read ahead and not taken yet.
  std::size_t Ready() const;
  // True once the feeder has read all there is (the end of a file that does not loop).
  bool ReadToTheEnd() const;
  // True when a stream that does not loop has given its last frame.
  bool Finished() const { return ReadToTheEnd() && Ready() == 0; }

 private:
  void Feed(std::stop_token stop);
  // Reads the next block into the ring when there is room; false when nothing was read.
  bool ReadBlock();

  const PcmFileInfo info_;
  const std::size_t first_;
  const bool loop_;
  const int fd_;
  const std::size_t channels_;
  std::vector<std::int16_t> ring_;
  // Frames written and taken since the start; the ring holds written - taken of them.
  std::atomic<std::size_t> written_{0};
  std::atomic<std::size_t> taken_{0};
  // Where the next block comes from, in frames of the file (feeder only).
  std::size_t readAt_;
  bool ended_ = false;
  std::atomic<bool> fileEnded_{false};
  std::mutex mutex_;
  // The feeder sleeps on it between looks; a stop request wakes it at once.
  std::condition_variable_any stopWait_;
  std::jthread feeder_;
};

}  // namespace platform
