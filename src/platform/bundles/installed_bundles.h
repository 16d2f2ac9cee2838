#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bundles/bundle_file.h"

namespace platform {

// The bundles installed with the game (the build writes them next to the programs; a
// package puts them in its data folder): what the game plays from when no download
// succeeds and nothing is cached, so it is never without a playfield.
class InstalledBundles {
 public:
  // The folder that holds <asset>.bundle files. Set once at start-up.
  static void SetDirectory(std::filesystem::path directory);
  // Sets the folder for this program: its own folder when `asset`'s bundle lies beside
  // it (a build tree), else <prefix>/share/wavebound for a program in <prefix>/bin (an
  // installed package).
  static void FindForThisProgram(std::string_view asset);
  static const std::filesystem::path& Directory();
  // The installed bundle of `asset`, or nullopt (logged) when it is missing or damaged.
  // An asset name outside [A-Za-z0-9._-] or starting with '.' is refused.
  static std::optional<Bundle> Load(std::string_view asset);
};

// The bundle directory on the game's content server, a plain-HTTP address ending in
// "/quessa/bundles/": the default address of every bundle loader (a program setting).
// An address that is not http:// (an empty one, as in tests) fails at once, so the game
// plays from its cache or its installed copy without waiting for a network.
void SetBundleBaseUrl(std::string url);
const std::string& BundleBaseUrl();

// True for a bundle name that can stand as one file name anywhere: letters, digits,
// '.', '_' and '-', not empty, not starting with '.' (so no "..", no hidden files).
bool IsBundleName(std::string_view name);

}  // namespace platform
