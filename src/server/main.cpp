// wavebound-server: the leaderboard service the game uploads to and reads from.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/bundles/installed_bundles.h"
#include "platform/version.h"
#include "server/board_codes.h"
#include "server/bundle_routes.h"
#include "server/http_server.h"
#include "server/leaderboard_routes.h"
#include "server/redis_store.h"
#include "server/server_options.h"
#include "server/sqlite_store.h"

namespace {

int Fail(const std::string& why) {
  std::cerr << "wavebound-server: " << why << "\n";
  return 1;
}

// The write code kept in a file of its own (its first line).
std::optional<std::string> ReadWriteCode(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string code;
  if (!in || !std::getline(in, code) || !server::IsWriteCode(code)) return std::nullopt;
  return code;
}

// Returns -1 both for "none" and for a failed open, so main looks at the option again to tell them
// apart. A log created here can be read by its owner only; an existing one is appended to.
int OpenAccessLog(const std::string& where) {
  if (where == "-") return STDOUT_FILENO;
  if (where == "none") return -1;
  return open(where.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

int main(int argc, char** argv) {
  const server::ParsedServerOptions parsed =
      server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Bad arguments exit with 2, failures of the setup below with 1 through Fail.
  if (!parsed.error.empty()) {
    std::cerr << "wavebound-server: " << parsed.error << "\n" << server::ServerUsage();
    return 2;
  }
  const server::ServerOptions& options = parsed.options;
  if (options.help) {
    std::cout << server::ServerUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "wavebound-server " << platform::Version() << "\n";
    return 0;
  }
  // Writing to a connection the client has closed would otherwise end the process; with the signal
  // ignored the write fails with EPIPE instead.
  std::signal(SIGPIPE, SIG_IGN);

  // The error_code overloads keep a failure here from throwing; startup goes on to loading the
  // codes, which reports an error of its own.
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  std::filesystem::permissions(options.dataDir, std::filesystem::perms::owner_all, ec);
  std::string error;
  std::optional<server::BoardCodes> codes =
      server::LoadOrCreateCodes(options.dataDir / "codes.json", error);
  if (!codes) return Fail(error);
  // Codes given by options replace the loaded ones in memory only. This has to happen before the
  // routes get their copy below.
  if (options.writeCodeFile) {
    std::optional<std::string> code = ReadWriteCode(*options.writeCodeFile);
    if (!code) return Fail(options.writeCodeFile->string() + " does not start with a write code");
    codes->writeCode = *code;
  }
  if (options.readCode) codes->readCode = *options.readCode;

  std::shared_ptr<server::ScoreStore> store =
      options.store == "redis" ? server::OpenRedisStore(options.redis, error)
                               : server::OpenSqliteStore(options.dataDir / "board.db", error);
  if (!store) return Fail("the " + options.store + " store cannot be opened: " + error);

  auto routes = std::make_shared<server::LeaderboardRoutes>(
      *codes, store, options.topTenSeconds,
      [] { return static_cast<std::int64_t>(std::time(nullptr)); });
  auto router = std::make_shared<server::Router>();
  router->Add(options.basePath, routes);
  if (!options.bundleDir) platform::InstalledBundles::FindForThisProgram("playfield");
  const std::filesystem::path bundles =
      options.bundleDir ? *options.bundleDir : platform::InstalledBundles::Directory();
  router->Add(server::kBundlePath, std::make_shared<server::BundleRoutes>(bundles));

  const int logFd = OpenAccessLog(options.accessLog);
  if (logFd < 0 && options.accessLog != "none")
    return Fail("cannot open the access log " + options.accessLog);
  server::HttpServer http(options.http, router, std::make_shared<server::AccessLogSink>(logFd));
  if (!http.Listen(error)) return Fail(error);
  // The port is read from the server and not from the options, so this must follow Listen.
  const std::string baseUrl =
      "http://" + options.http.host + ":" + std::to_string(http.port()) + options.basePath;
  if (options.clientSettings) {
    const nlohmann::json settings = {
        {"base_url", baseUrl}, {"write_code", codes->writeCode}, {"read_code", codes->readCode}};
    // The settings hold both codes in plain text, hence a file for the owner only.
    if (!server::WriteOwnerOnlyFile(*options.clientSettings, settings.dump(2) + "\n"))
      return Fail("cannot write " + options.clientSettings->string());
  }
  std::cerr << "wavebound-server: listening on " << baseUrl << " with the " << options.store
            << " store, serving the bundles of " << bundles.string() << std::endl;

  http.Run();
  // Uploads accepted before the stop may still be waiting in the store; closing it commits and
  // answers them before the process ends.
  store->Close();
  std::cerr << "wavebound-server: stopped; " << routes->wrongCodes() << " requests had a wrong code"
            << std::endl;
  return 0;
}
