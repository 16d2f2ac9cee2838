/*
 * Finds bundle files in one folder on disk and loads them, and keeps the base address for
 * downloads. The folder and the address each live in one function-local static, so a setter
 * changes what every later call sees. The folder has to be set before Load, which checks the name,
 * then reads the whole file, then parses it, and logs whichever step failed.
 */
#include "platform/bundles/installed_bundles.h"

#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

std::filesystem::path& StoredDirectory() {
  static std::filesystem::path directory;
  return directory;
}

std::string& StoredBaseUrl() {
  static std::string url = "http://127.0.0.1:8357/quessa/bundles/";
  return url;
}

}  // namespace

void SetBundleBaseUrl(std::string url) {
  StoredBaseUrl() = std::move(url);
}

const std::string& BundleBaseUrl() {
  return StoredBaseUrl();
}

// Bytes are compared as ASCII, so accented letters are refused; "a..b" passes, since without a
// slash it still names one file.
bool IsBundleName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.size() > 128) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

void InstalledBundles::SetDirectory(std::filesystem::path directory) {
  StoredDirectory() = std::move(directory);
}

void InstalledBundles::FindForThisProgram(std::string_view asset) {
  std::error_code failed;
  // The link leads to the running executable, whatever the working directory is.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    Log::Write("The program's own folder is unknown, so no installed bundle can be found");
    return;
  }
  const std::filesystem::path folder = program.parent_path();
  const bool beside = std::filesystem::exists(folder / (std::string(asset) + ".bundle"), failed);
  // With no bundle beside /usr/bin/game, the folder becomes /usr/share/wavebound.
  SetDirectory(beside ? folder : folder.parent_path() / "share" / "wavebound");
}

const std::filesystem::path& InstalledBundles::Directory() {
  return StoredDirectory();
}

std::optional<Bundle> InstalledBundles::Load(std::string_view asset) {
  if (!IsBundleName(asset)) {
    Log::Write("No installed bundle can be named " + std::string(asset));
    return std::nullopt;
  }
  const std::filesystem::path path = Directory() / (std::string(asset) + ".bundle");
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    Log::Write("The installed bundle " + path.string() + " is missing");
    return std::nullopt;
  }
  std::string error;
  std::optional<Bundle> bundle = ReadBundle(*bytes, &error);
  if (!bundle) Log::Write("The installed bundle " + path.string() + " is damaged: " + error);
  return bundle;
}

}  // namespace platform
