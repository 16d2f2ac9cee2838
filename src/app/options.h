#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/renderer_kind.h"

namespace app {

// What the command line of `wavebound` asks for.
struct Options {
  bool headless = false;
  bool fast = false;
  std::optional<double> seconds;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> screenshot;
  bool autoplay = false;
  std::optional<std::int64_t> waves;
  // The game identifier at the rewarded-ad service; without one, ads are off.
  std::optional<std::string> adGameId;
  bool watchAds = false;
  // The window's renderer; without it, the stored setting, else accelerated.
  std::optional<frontend::RendererKind> renderer;
  // Where the windowed loop records what each frame cost.
  std::optional<std::filesystem::path> frameStats;
  // The content server's bundle directory, "http://…/quessa/bundles/".
  std::optional<std::string> bundleUrl;
  // The leaderboard's settings file (base URL and codes), read over the one in the data
  // directory, and a base URL that overrides both.
  std::optional<std::filesystem::path> leaderboardSettings;
  std::optional<std::string> leaderboardUrl;
  // The name the built-in player types at its first start.
  std::string name = "Autoplayer";
  bool help = false;
  bool version = false;
};

// The options, or why the command line is bad (error is empty when it is good).
struct ParsedOptions {
  Options options;
  std::string error;
};

// Reads the arguments after the program name. Values follow their option as the next
// argument or after '=' ("--seconds 2", "--seconds=2").
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The usage text: one line per option, generated from the option table.
std::string Usage();

}  // namespace app
