#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// Gives clips their samples on a worker thread, one after another in the given order,
// so that the game's first frame never waits for sound. A clip with a cache key is read
// from its file in the cache folder when that holds a valid copy, and otherwise
// rendered and written there (atomically), so later starts do not render it again. A
// clip that can render to a file (music) is not read at all: it is rendered into its
// cache file when that is missing and then streamed from it (AudioClip::StreamFile).
// Destroying the renderer stops the worker after the clip in hand.
class ClipRenderer {
 public:
  ClipRenderer(std::vector<ClipRef> clips, std::filesystem::path cacheFolder);
  ~ClipRenderer();
  ClipRenderer(const ClipRenderer&) = delete;
  ClipRenderer& operator=(const ClipRenderer&) = delete;

  bool Done() const { return done_.load(); }
  // Clips that were rendered rather than read from the cache, so far.
  int Rendered() const { return rendered_.load(); }

  // The cache file of a clip.
  static std::filesystem::path CacheFile(const std::filesystem::path& folder,
                                         const AudioClip& clip);

 private:
  void Run(std::stop_token stop);
  // Makes sure the clip's cache file holds it; false when it could not be rendered there.
  bool RenderIntoFile(const AudioClip& clip, const std::filesystem::path& file,
                      std::stop_token stop);

  std::vector<ClipRef> clips_;
  std::filesystem::path cacheFolder_;
  std::atomic<bool> done_{false};
  std::atomic<int> rendered_{0};
  std::jthread worker_;
};

}  // namespace platform
