// Request targets come from anyone on the network: any bytes must be routed to an
// answer, never crash, and never put a name on the board that would break its lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "server/leaderboard_routes.h"
#include "server/names.h"
#include "server/router.h"

namespace {

// A store that keeps nothing and checks what reaches it.
class CheckingStore : public server::ScoreStore {
 public:
  void Add(server::BoardEntry entry, std::function<void(bool)> done) override {
    if (!server::IsValidName(entry.name) || entry.name.find('|') != std::string::npos ||
        entry.name.find('\n') != std::string::npos || entry.score < 0)
      std::abort();
    done(true);
  }
  std::optional<std::vector<server::BoardEntry>> Range(std::int64_t start,
                                                       std::int64_t count) override {
    if (start < 0 || count <= 0 || count > 100) std::abort();
    return std::vector<server::BoardEntry>{};
  }
  std::optional<std::optional<server::BoardRank>> Rank(const std::string& name) override {
    if (!server::IsValidName(name)) std::abort();
    return std::optional<server::BoardRank>();
  }
  void Close() override {}
};

const server::Router& TheRouter() {
  static const server::Router router = [] {
    server::Router r;
    r.Add("/lb/", std::make_shared<server::LeaderboardRoutes>(
                      server::BoardCodes{std::string(44, 'W'), std::string(24, 'a')},
                      std::make_shared<CheckingStore>(), 0, [] { return std::int64_t{0}; }));
    return r;
  }();
  return router;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Half the inputs carry a real code, so the fuzzer reaches past the code check.
  std::string target(reinterpret_cast<const char*>(data), size);
  if (size > 0 && data[0] % 2 == 0) target = "/lb/" + std::string(44, 'W') + "/add/" + target;
  if (size > 0 && data[0] % 4 == 1) target = "/lb/" + std::string(24, 'a') + "/" + target;
  int answers = 0;
  TheRouter().Route(target, [&answers](server::Response response) {
    ++answers;
    if (response.status < 200 || response.status > 599) std::abort();
  });
  if (answers != 1) std::abort();
  const std::string redacted = TheRouter().Redact(target);
  if (redacted.find(std::string(44, 'W')) != std::string::npos) std::abort();
  return 0;
}
