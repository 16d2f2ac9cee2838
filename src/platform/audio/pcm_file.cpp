/*
 * Reads and writes sampled sound as a fixed header followed by raw 16-bit samples. Both readers
 * pass the header and the body's length through Check, so they agree on which files are valid.
 * Writing goes through PcmFileWriter, which puts the header down first, counts the frames added
 * and commits only when the count matches the one promised.
 */
#include "platform/audio/pcm_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr char kMagic[8] = {'W', 'B', 'P', 'C', 'M', '1', '\n', '\0'};

// Copied to and from the file as raw memory, so field order, sizes and byte order are the file
// format. The fields fill 24 bytes without padding.
struct Header {
  char magic[8];
  std::int32_t sampleRate;
  std::int32_t channels;
  // Counts the samples of all channels together: 1000 stereo frames are 2000 here.
  std::int64_t samples;
};

Header MakeHeader(int sampleRate, int channels, std::size_t samples) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.sampleRate = sampleRate;
  header.channels = channels;
  header.samples = static_cast<std::int64_t>(samples);
  return header;
}

// The file's information when the header is sound and the body is `bodyBytes` long.
std::optional<PcmFileInfo> Check(const Header& header, std::uintmax_t bodyBytes) {
  // The body must match the header exactly: 2000 stereo samples need 4000 bytes and give 1000
  // frames. A shorter or longer file is refused, and so is an odd sample count in stereo.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.sampleRate <= 0 ||
      header.channels < 1 || header.channels > 2 || header.samples < 0 ||
      header.samples % header.channels != 0 ||
      bodyBytes != static_cast<std::uintmax_t>(header.samples) * sizeof(std::int16_t)) {
    return std::nullopt;
  }
  return PcmFileInfo{header.sampleRate, header.channels,
                     static_cast<std::size_t>(header.samples / header.channels)};
}

std::string_view Bytes(const void* data, std::size_t size) {
  return {static_cast<const char*>(data), size};
}

}  // namespace

std::size_t PcmFileHeaderBytes() {
  return sizeof(Header);
}

// Reads only the header and asks for the file's size, so checking a long track costs no more than
// checking a short one.
std::optional<PcmFileInfo> ReadPcmFileInfo(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Header header;
  const bool read = ::pread(fd, &header, sizeof header, 0) == sizeof header;
  const off_t size = ::lseek(fd, 0, SEEK_END);
  ::close(fd);
  // Ruling out files shorter than the header keeps the unsigned subtraction below from wrapping
  // round.
  if (!read || size < static_cast<off_t>(sizeof header)) return std::nullopt;
  return Check(header, static_cast<std::uintmax_t>(size) - sizeof header);
}

std::optional<Pcm> ReadPcmFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes || bytes->size() < sizeof(Header)) return std::nullopt;
  Header header;
  std::memcpy(&header, bytes->data(), sizeof header);
  const std::optional<PcmFileInfo> info = Check(header, bytes->size() - sizeof header);
  if (!info) return std::nullopt;
  Pcm pcm;
  pcm.sampleRate = info->sampleRate;
  pcm.channels = info->channels;
  pcm.samples.resize(info->frames * static_cast<std::size_t>(info->channels));
  std::memcpy(pcm.samples.data(), bytes->data() + sizeof header,
              pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

bool WritePcmFile(const std::filesystem::path& file, const Pcm& pcm) {
  PcmFileWriter writer(file, pcm.sampleRate, pcm.channels, pcm.Frames());
  writer.Add(pcm.samples.data(), pcm.Frames());
  return writer.Commit();
}

PcmFileWriter::PcmFileWriter(std::filesystem::path file, int sampleRate, int channels,
                             std::size_t frames)
    : writer_(std::move(file)), channels_(channels), expected_(frames) {
  // The header holds the final sample count before any sample is written, which is why the length
  // must be known from the start.
  const Header header =
      MakeHeader(sampleRate, channels, frames * static_cast<std::size_t>(channels));
  writer_.Append(Bytes(&header, sizeof header));
}

bool PcmFileWriter::Add(const std::int16_t* samples, std::size_t frames) {
  added_ += frames;
  return writer_.Append(
      Bytes(samples, frames * static_cast<std::size_t>(channels_) * sizeof(std::int16_t)));
}

bool PcmFileWriter::Commit() {
  return added_ == expected_ && writer_.Commit();
}

}  // namespace platform
