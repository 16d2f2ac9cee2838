#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/files.h"

namespace platform {

// The game's file of sampled sound (the music cache): a small header with the sample
// rate, channel count and sample count, then the 16-bit samples, interleaved.
struct PcmFileInfo {
  int sampleRate = 0;
  int channels = 0;
  std::size_t frames = 0;
};

// The header of a whole, valid file; nothing when it is missing, damaged or cut short.
std::optional<PcmFileInfo> ReadPcmFileInfo(const std::filesystem::path& file);
// Where the samples start in the file.
std::size_t PcmFileHeaderBytes();
// The samples of a whole, valid file, all in memory.
std::optional<Pcm> ReadPcmFile(const std::filesystem::path& file);
bool WritePcmFile(const std::filesystem::path& file, const Pcm& pcm);

// Writes a file of a length known from the start, block by block, atomically: the file
// appears, whole, at Commit, and only when exactly `frames` frames were added.
class PcmFileWriter {
 public:
  PcmFileWriter(std::filesystem::path file, int sampleRate, int channels, std::size_t frames);
  bool Add(const std::int16_t* samples, std::size_t frames);
  bool Commit();

 private:
  AtomicFileWriter writer_;
  int channels_;
  std::size_t expected_;
  std::size_t added_ = 0;
};

}  // namespace platform
