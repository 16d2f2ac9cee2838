/*
 * Streams a sound file through a ring that one feeder thread fills and one reader empties without
 * a lock. The constructor fills the ring itself and then starts the feeder, which calls ReadBlock
 * whenever a block's worth of room is free. The two sides share only the atomic counters and the
 * end flag: each publishes its counter after touching the samples, so the other never sees a slot
 * too early.
 */
#include "platform/audio/pcm_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

// Frames read from the file at a time.
constexpr std::size_t kBlockFrames = 4096;
// The feeder looks again this often even when nobody woke it.
constexpr auto kFeedInterval = std::chrono::milliseconds(40);

}  // namespace

PcmStream::PcmStream(std::filesystem::path file, PcmFileInfo info, std::size_t firstFrame,
                     bool loop)
    : info_(info),
      first_(info.frames > 0 ? firstFrame % info.frames : 0),
      loop_(loop),
      fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)),
      channels_(static_cast<std::size_t>(info.channels)),
      ring_(kRingFrames * channels_),
      readAt_(first_) {
  if (fd_ < 0 || info.frames == 0) {
    if (fd_ < 0) Log::Write("Could not open " + file.string() + "; the track stays silent.");
    ended_ = true;
    fileEnded_ = true;
    return;
  }
  while (ReadBlock()) {
  }
  feeder_ = std::jthread([this](std::stop_token stop) { Feed(stop); });
}

PcmStream::~PcmStream() {
  // The feeder must be gone before the file it reads from is closed.
  if (feeder_.joinable()) {
    feeder_.request_stop();
    feeder_.join();
  }
  if (fd_ >= 0) ::close(fd_);
}

bool PcmStream::ReadBlock() {
  if (ended_) return false;
  // The counters only grow; their remainder by kRingFrames gives the slot. Only the feeding side
  // changes written_, so it can read it relaxed, while taken_ comes from the reader.
  const std::size_t written = written_.load(std::memory_order_relaxed);
  const std::size_t room = kRingFrames - (written - taken_.load(std::memory_order_acquire));
  if (room < kBlockFrames) return false;
  // One read never crosses the end of the file or of the ring.
  const std::size_t slot = written % kRingFrames;
  const std::size_t count = std::min({kBlockFrames, info_.frames - readAt_, kRingFrames - slot});
  const std::size_t frameBytes = channels_ * sizeof(std::int16_t);
  auto* into = reinterpret_cast<char*>(ring_.data() + slot * channels_);
  std::size_t done = 0;
  while (done < count * frameBytes) {
    const ssize_t got =
        ::pread(fd_, into + done, count * frameBytes - done,
                static_cast<off_t>(PcmFileHeaderBytes() + readAt_ * frameBytes + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  // Only whole frames count; a frame cut off in the middle is dropped.
  const std::size_t frames = done / frameBytes;
  readAt_ += frames;
  written_.store(written + frames, std::memory_order_release);
  if (frames < count) {
    // The file shrank or cannot be read: what was read plays, then the track ends.
    ended_ = true;
  } else if (readAt_ == info_.frames) {
    if (loop_) {
      readAt_ = 0;
    } else {
      ended_ = true;
    }
  }
  // Set after written_, so a reader that sees the flag also sees the final count. Finished relies
  // on this by testing the flag first.
  if (ended_) fileEnded_.store(true, std::memory_order_release);
  return frames > 0;
}

void PcmStream::Feed(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested() && !ended_) {
    while (ReadBlock()) {
    }
    // The mutex serves only this wait; the reader never locks it.
    stopWait_.wait_for(lock, stop, kFeedInterval, [this] {
      return kRingFrames - (written_.load() - taken_.load()) >= kBlockFrames;
    });
  }
}

std::size_t PcmStream::Take(std::int16_t* out, std::size_t frames) {
  const std::size_t taken = taken_.load(std::memory_order_relaxed);
  const std::size_t count = std::min(frames, written_.load(std::memory_order_acquire) - taken);
  for (std::size_t done = 0; done < count;) {
    const std::size_t slot = (taken + done) % kRingFrames;
    // A copy that passes the ring's end takes two runs: 1000 frames from slot 32000 are 768, then
    // 232 from slot 0.
    const std::size_t run = std::min(count - done, kRingFrames - slot);
    std::memcpy(out + done * channels_, ring_.data() + slot * channels_,
                run * channels_ * sizeof(std::int16_t));
    done += run;
  }
  // The feeder is not woken: it looks often enough, and the audio thread takes no lock.
  taken_.store(taken + count, std::memory_order_release);
  return count;
}

std::size_t PcmStream::Ready() const {
  return written_.load(std::memory_order_acquire) - taken_.load(std::memory_order_relaxed);
}

bool PcmStream::ReadToTheEnd() const {
  return fileEnded_.load(std::memory_order_acquire);
}

}  // namespace platform
