/*
 * Fetches one bundle, from the cache if there is one and it holds the version, otherwise over
 * HTTP. Start either settles the request at once or begins a download. After that the caller must
 * keep polling isDone, since that call runs Finish, which checks the bytes and sets either the
 * bundle or the error.
 */
#include "platform/bundles/bundle_request.h"

#include "platform/web/web_request.h"

namespace platform {

const char* BundleSourceName(BundleSource source) {
  switch (source) {
    case BundleSource::kNetwork:
      return "network";
    case BundleSource::kCache:
      return "cache";
    case BundleSource::kInstalledCopy:
      return "installed copy";
  }
  return "network";
}

BundleRequest::BundleRequest(std::string url, std::int64_t version, std::string asset,
                             std::optional<BundleCache> cache)
    : url_(std::move(url)), version_(version), asset_(std::move(asset)), cache_(std::move(cache)) {}

std::shared_ptr<BundleRequest> BundleRequest::CacheOrDownload(std::string url, std::int64_t version,
                                                              std::string asset,
                                                              BundleCache cache) {
  std::shared_ptr<BundleRequest> request(
      new BundleRequest(std::move(url), version, std::move(asset), std::move(cache)));
  request->Start();
  return request;
}

// Without a cache, Start goes straight to the address and Finish stores nothing.
std::shared_ptr<BundleRequest> BundleRequest::Download(std::string url, std::int64_t version,
                                                       std::string asset) {
  std::shared_ptr<BundleRequest> request(
      new BundleRequest(std::move(url), version, std::move(asset), std::nullopt));
  request->Start();
  return request;
}

void BundleRequest::Start() {
  // The cache is asked before the address is checked, so a stored copy serves even a URL that
  // could not be downloaded.
  if (cache_) {
    if (std::optional<Bundle> cached = cache_->Load(url_, version_)) {
      bundle_ = std::move(cached);
      source_ = BundleSource::kCache;
      done_ = true;
      return;
    }
  }
  if (!url_.starts_with("http://")) {
    error_ = "The bundle " + url_ + " has no http:// address to download from";
    done_ = true;
    return;
  }
  download_ = WebRequest::Get(url_, kMaxBundleBytes);
}

bool BundleRequest::isDone() {
  // Testing done_ first lets Finish run only once. The call that sees the download end also does
  // the parsing, so it takes longer than the others.
  if (!done_ && download_ && download_->isDone()) Finish();
  return done_;
}

float BundleRequest::progress() const {
  // Reports 1 after a failure too; it means settled, not successful.
  if (done_) return 1;
  return download_ ? download_->progress() : 0;
}

void BundleRequest::Finish() {
  done_ = true;
  // The local pointer keeps the body alive until Finish returns, while download_ is already empty.
  std::shared_ptr<WebRequest> download = std::move(download_);
  if (!download->succeeded()) {
    error_ = "The bundle " + url_ + " could not be downloaded: " + download->error();
    return;
  }
  std::string why;
  std::optional<Bundle> bundle = ReadBundle(download->body(), &why);
  if (!bundle) {
    error_ = "The bundle " + url_ + " is refused: " + why;
  } else if (bundle->manifest.asset != asset_) {
    error_ = "The bundle " + url_ + " is refused: it holds the asset " + bundle->manifest.asset +
             ", not " + asset_;
  } else {
    // The result is ignored on purpose of use: a failed write still leaves the bundle usable for
    // this request.
    if (cache_) cache_->Store(url_, version_, download->body());
    bundle_ = std::move(bundle);
    source_ = BundleSource::kNetwork;
  }
}

}  // namespace platform
