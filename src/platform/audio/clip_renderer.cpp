#include "platform/audio/clip_renderer.h"

#include <cstring>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr char kMagic[8] = {'W', 'B', 'P', 'C', 'M', '1', '\n', '\0'};

struct CacheHeader {
  char magic[8];
  std::int32_t sampleRate;
  std::int32_t channels;
  std::int64_t samples;
};

}  // namespace

ClipRenderer::ClipRenderer(std::vector<ClipRef> clips, std::filesystem::path cacheFolder)
    : clips_(std::move(clips)), cacheFolder_(std::move(cacheFolder)) {
  worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

ClipRenderer::~ClipRenderer() {
  worker_.request_stop();
}

std::filesystem::path ClipRenderer::CacheFile(const std::filesystem::path& folder,
                                              const AudioClip& clip) {
  return folder / ("sound-" + clip.cacheKey() + ".pcm");
}

std::optional<Pcm> ClipRenderer::ReadCache(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes || bytes->size() < sizeof(CacheHeader)) return std::nullopt;
  CacheHeader header;
  std::memcpy(&header, bytes->data(), sizeof header);
  const std::size_t body = bytes->size() - sizeof header;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.sampleRate <= 0 ||
      header.channels < 1 || header.channels > 2 || header.samples < 0 ||
      body != static_cast<std::size_t>(header.samples) * sizeof(std::int16_t)) {
    return std::nullopt;
  }
  Pcm pcm;
  pcm.sampleRate = header.sampleRate;
  pcm.channels = header.channels;
  pcm.samples.resize(static_cast<std::size_t>(header.samples));
  std::memcpy(pcm.samples.data(), bytes->data() + sizeof header, body);
  return pcm;
}

bool ClipRenderer::WriteCache(const std::filesystem::path& file, const Pcm& pcm) {
  CacheHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.sampleRate = pcm.sampleRate;
  header.channels = pcm.channels;
  header.samples = static_cast<std::int64_t>(pcm.samples.size());
  std::string bytes(sizeof header + pcm.samples.size() * sizeof(std::int16_t), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, pcm.samples.data(),
              pcm.samples.size() * sizeof(std::int16_t));
  return WriteFileAtomic(file, bytes);
}

void ClipRenderer::Run(std::stop_token stop) {
  for (const ClipRef& clip : clips_) {
    if (stop.stop_requested()) break;
    if (clip->Samples() || !clip->render()) continue;
    const bool cached = !clip->cacheKey().empty() && !cacheFolder_.empty();
    const std::filesystem::path file =
        cached ? CacheFile(cacheFolder_, *clip) : std::filesystem::path();
    if (cached) {
      if (std::optional<Pcm> pcm = ReadCache(file)) {
        clip->SetSamples(std::move(*pcm));
        continue;
      }
    }
    std::optional<Pcm> pcm = clip->render()(stop);
    if (!pcm || pcm->samples.empty()) {
      if (!stop.stop_requested()) Log::Write("Could not render the sound " + clip->name());
      continue;
    }
    ++rendered_;
    if (cached) WriteCache(file, *pcm);
    clip->SetSamples(std::move(*pcm));
  }
  done_ = true;
}

}  // namespace platform
