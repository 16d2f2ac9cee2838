#pragma once

#include <filesystem>
#include <string>

namespace online {

// Where the leaderboard is and the two codes of its board. The write code authorises
// uploads and is a secret: it is never logged or shown.
struct LeaderboardSettings {
  // Plain-HTTP address whose path ends in "/"; the requests append to it.
  std::string baseUrl = "http://127.0.0.1:8357/lb/";
  std::string writeCode;
  std::string readCode;
  // Seconds to wait for the connection and for each read of an answer.
  double connectTimeout = 3;
  double readTimeout = 5;

  // The settings the leaderboard components use (set by the program at start).
  static const LeaderboardSettings& Current();
  static void Use(LeaderboardSettings settings);
};

// Reads a settings file into `settings`: a JSON object with any of "base_url",
// "write_code", "read_code", "connect_timeout" and "read_timeout". Keys missing from
// the file keep their value. False, with the reason in `error`, when the file cannot
// be read or a value has the wrong type.
bool ReadLeaderboardSettings(const std::filesystem::path& file, LeaderboardSettings& settings,
                             std::string& error);

}  // namespace online
