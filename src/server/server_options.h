#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/http_server.h"
#include "server/redis_store.h"

namespace server {

// What the command line of `wavebound-server` asks for.
struct ServerOptions {
  HttpSettings http;
  std::filesystem::path dataDir = "wavebound-server-data";
  std::string store = "sqlite";
  RedisAddress redis;
  std::string basePath = "/lb/";
  // A file holding the write code, and the read code, over the ones kept in the data
  // directory.
  std::optional<std::filesystem::path> writeCodeFile;
  std::optional<std::string> readCode;
  // Where to write the game's leaderboard settings (address and codes) once listening.
  std::optional<std::filesystem::path> clientSettings;
  // "-" for stdout, "none" for no access log, or a file appended to.
  std::string accessLog = "-";
  double topTenSeconds = 1;
  // The folder of the playfield bundles served below /quessa/bundles/; without it, the
  // bundles installed with the programs.
  std::optional<std::filesystem::path> bundleDir;
  bool help = false;
  bool version = false;
};

struct ParsedServerOptions {
  ServerOptions options;
  std::string error;  // empty when the command line is good
};

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& args);
std::string ServerUsage();

}  // namespace server
