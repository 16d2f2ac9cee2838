/*
 * Holds one process-wide settings object and fills settings from a JSON file. Reading does not
 * install anything: the caller passes the result to Use, after which Current returns the new
 * values.
 */
#include "online/leaderboard_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace online {
namespace {

LeaderboardSettings& Shared() {
  // Built on first use, so it does not depend on the initialisation order of other static objects.
  static LeaderboardSettings settings;
  return settings;
}

}  // namespace

const LeaderboardSettings& LeaderboardSettings::Current() {
  return Shared();
}

void LeaderboardSettings::Use(LeaderboardSettings settings) {
  Shared() = std::move(settings);
}

bool ReadLeaderboardSettings(const std::filesystem::path& file, LeaderboardSettings& settings,
                             std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  // The false turns parse exceptions off. Malformed text yields a discarded value, which is not an
  // object and so ends in the error below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    error = file.string() + " is not a JSON object";
    return false;
  }
  // Values are read into a copy, so a bad key cannot leave the caller's settings half changed.
  LeaderboardSettings read = settings;
  const auto text = [&](const char* key, std::string& into) {
    if (!json.contains(key)) return true;
    if (!json[key].is_string()) return false;
    into = json[key].get<std::string>();
    return true;
  };
  const auto seconds = [&](const char* key, double& into) {
    if (!json.contains(key)) return true;
    // Zero and negative times are refused as well: a read_timeout of 0 fails the whole file, with
    // the same message as a wrong type.
    if (!json[key].is_number() || json[key].get<double>() <= 0) return false;
    into = json[key].get<double>();
    return true;
  };
  if (!text("base_url", read.baseUrl) || !text("write_code", read.writeCode) ||
      !text("read_code", read.readCode) || !seconds("connect_timeout", read.connectTimeout) ||
      !seconds("read_timeout", read.readTimeout)) {
    error = file.string() + " has a value of the wrong type";
    return false;
  }
  settings = std::move(read);
  return true;
}

}  // namespace online
