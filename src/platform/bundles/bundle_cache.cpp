/*
 * Stores bundle files on disk, one folder per address and one file per version. Bytes are checked
 * by ReadBundle both before Store writes them and whenever Load reads them back. IsCached and
 * Newest go through Load, so they too may delete a damaged file.
 */
#include "platform/bundles/bundle_cache.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/bundles/sha256.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {

BundleCache BundleCache::Device() {
  return BundleCache(DataDirectory::Get() / "bundles");
}

std::filesystem::path BundleCache::FolderOf(std::string_view url) const {
  // A hash names the folder, so no character of the URL reaches the file system.
  return root_ / Sha256Hex(url).substr(0, 32);
}

std::filesystem::path BundleCache::PathOf(std::string_view url, std::int64_t version) const {
  // The file name is the plain decimal version, which Newest parses back.
  return FolderOf(url) / std::to_string(version);
}

// Reads and checks the whole file, so it costs as much as Load.
bool BundleCache::IsCached(std::string_view url, std::int64_t version) const {
  return Load(url, version).has_value();
}

std::optional<Bundle> BundleCache::Load(std::string_view url, std::int64_t version) const {
  const std::filesystem::path path = PathOf(url, version);
  std::error_code missing;
  // The error_code overload doesn't throw; a failed lookup counts as not stored.
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  const std::optional<std::string> bytes = ReadFile(path);
  // Stands for a failed read; ReadBundle replaces it with its own reason.
  std::string error = "it cannot be read";
  std::optional<Bundle> bundle = bytes ? ReadBundle(*bytes, &error) : std::nullopt;
  if (!bundle) {
    Log::Write("The cached bundle " + path.string() + " is removed: " + error);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return bundle;
}

bool BundleCache::Store(std::string_view url, std::int64_t version, std::string_view bytes) const {
  std::string error;
  if (!ReadBundle(bytes, &error)) {
    Log::Write("A downloaded bundle is not kept: " + error);
    return false;
  }
  std::error_code failed;
  std::filesystem::create_directories(FolderOf(url), failed);
  if (failed) {
    Log::Write("The bundle cache " + FolderOf(url).string() +
               " cannot be made: " + failed.message());
    return false;
  }
  return WriteFileAtomic(PathOf(url, version), bytes);
}

std::optional<std::pair<std::int64_t, Bundle>> BundleCache::Newest(std::string_view url) const {
  std::error_code failed;
  std::filesystem::directory_iterator entries(FolderOf(url), failed);
  // An address with nothing stored yet has no folder and ends here too.
  if (failed) return std::nullopt;
  std::vector<std::int64_t> versions;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    std::int64_t version = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), version);
    // The whole name must be a number: "12.tmp" parses as 12 but stops at the dot and is skipped.
    if (error == std::errc{} && end == name.data() + name.size()) versions.push_back(version);
  }
  // Sorting through reverse iterators puts the highest version first.
  std::sort(versions.rbegin(), versions.rend());
  for (const std::int64_t version : versions) {
    // If 12 is damaged, Load removes it and the loop falls back to the next lower version, say 7.
    if (std::optional<Bundle> bundle = Load(url, version)) return std::pair{version, *bundle};
  }
  return std::nullopt;
}

}  // namespace platform
