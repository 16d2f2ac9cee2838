#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_file.h"
#include "platform/routine.h"

namespace platform {

// Where a placed bundle came from.
enum class BundleSource { kNetwork, kCache, kInstalledCopy };
const char* BundleSourceName(BundleSource source);  // "network", "cache", "installed copy"

class WebRequest;

// A bundle asked for by URL and version. A cache-or-download request answers from the
// device's cache when it holds that version and otherwise downloads the bundle (on a
// worker thread; the frame never waits), checks it, and stores it in the cache; a web
// request only downloads. Polled on the main thread: isDone(), progress(), error(),
// bundle().
class BundleRequest {
 public:
  // `asset` is the name the bundle must carry in its manifest: an answer naming another
  // asset is refused and not cached.
  static std::shared_ptr<BundleRequest> CacheOrDownload(std::string url, std::int64_t version,
                                                        std::string asset, BundleCache cache);
  static std::shared_ptr<BundleRequest> Download(std::string url, std::int64_t version,
                                                 std::string asset);

  // True once the bundle or the failure is there.
  bool isDone();
  // 0 … 1: how much of the answer has arrived (from its Content-Length).
  float progress() const;
  // Empty on success; what went wrong otherwise.
  const std::string& error() const { return error_; }
  // The bundle, once done without an error.
  const std::optional<Bundle>& bundle() const { return bundle_; }
  BundleSource source() const { return source_; }

 private:
  BundleRequest(std::string url, std::int64_t version, std::string asset,
                std::optional<BundleCache> cache);
  void Start();
  void Finish();

  std::string url_;
  std::int64_t version_;
  std::string asset_;
  std::optional<BundleCache> cache_;
  std::shared_ptr<WebRequest> download_;
  bool done_ = false;
  std::string error_;
  std::optional<Bundle> bundle_;
  BundleSource source_ = BundleSource::kNetwork;
};

}  // namespace platform
