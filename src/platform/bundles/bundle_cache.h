#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/bundle_file.h"

namespace platform {

// The versioned download cache of bundles on disk: a bundle fetched from `url` is kept
// as <root>/<hash of url>/<version>, written atomically. Every read checks the file
// against its manifest; a damaged copy is removed (and logged), so it is fetched again.
class BundleCache {
 public:
  // The cache of this device: "bundles" in the persistent data directory.
  static BundleCache Device();
  explicit BundleCache(std::filesystem::path root) : root_(std::move(root)) {}

  // True when a sound copy of url at version is stored.
  bool IsCached(std::string_view url, std::int64_t version) const;
  // The stored bundle of url at version, or nullopt (a damaged copy is removed).
  std::optional<Bundle> Load(std::string_view url, std::int64_t version) const;
  // Stores `bytes` as url at version when they read as a bundle; false (logged) when
  // they do not or cannot be written.
  bool Store(std::string_view url, std::int64_t version, std::string_view bytes) const;
  // The highest version of url that is stored and sound, with its bundle.
  std::optional<std::pair<std::int64_t, Bundle>> Newest(std::string_view url) const;

  std::filesystem::path PathOf(std::string_view url, std::int64_t version) const;

 private:
  std::filesystem::path FolderOf(std::string_view url) const;
  std::filesystem::path root_;
};

}  // namespace platform
