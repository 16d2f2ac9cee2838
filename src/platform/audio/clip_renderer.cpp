#include "platform/audio/clip_renderer.h"

#include <malloc.h>

#include <utility>

#include "platform/audio/pcm_file.h"
#include "platform/log.h"

namespace platform {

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

bool ClipRenderer::RenderIntoFile(const AudioClip& clip, const std::filesystem::path& file,
                                  std::stop_token stop) {
  if (ReadPcmFileInfo(file)) return true;
  if (!clip.renderToFile()(file, stop) || !ReadPcmFileInfo(file)) return false;
  ++rendered_;
  return true;
}

void ClipRenderer::Run(std::stop_token stop) {
  for (const ClipRef& clip : clips_) {
    if (stop.stop_requested()) break;
    if (clip->HasSamples() || !clip->StreamFile().empty() || !clip->render()) continue;
    const bool cached = !clip->cacheKey().empty() && !cacheFolder_.empty();
    const std::filesystem::path file =
        cached ? CacheFile(cacheFolder_, *clip) : std::filesystem::path();
    if (cached && clip->renderToFile()) {
      if (RenderIntoFile(*clip, file, stop)) {
        clip->SetStreamFile(file);
        continue;
      }
      // Without a file to stream from, the clip is held in memory after all.
      if (stop.stop_requested()) break;
    }
    if (cached) {
      if (std::optional<Pcm> pcm = ReadPcmFile(file)) {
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
    if (cached) WritePcmFile(file, *pcm);
    clip->SetSamples(std::move(*pcm));
  }
  // Rendering left this thread's free memory scattered between the clips it keeps:
  // give back the whole pages of it rather than keep them resident all game long.
  malloc_trim(0);
  done_ = true;
}

}  // namespace platform
