#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "server/board_codes.h"
#include "server/router.h"
#include "server/score_store.h"

namespace server {

// The leaderboard's requests below its base path:
//   <write code>/add/<name>/<score>     records a score (answers after it is durable)
//   <read code>/pipe/<start>/<count>    one "name|score|time" line per entry, best first
//   <read code>/rank/<name>             "rank|score", 404 when the name has no entry
// A wrong code answers 403 (counted, never echoed); a refused name, score or page
// 400; a store failure 503. The top ten is kept per server thread for up to
// `topTenSeconds` as one buffer that every answer shares, and dropped at once when
// this instance records an upload.
class LeaderboardRoutes : public RouteFamily {
 public:
  LeaderboardRoutes(BoardCodes codes, std::shared_ptr<ScoreStore> store, double topTenSeconds,
                    std::function<std::int64_t()> now);

  void Handle(std::string_view rest, Reply reply) override;
  std::string Redact(std::string_view rest) const override;
  std::string Scrub(std::string text) const override;

  std::int64_t wrongCodes() const { return wrongCodes_.load(); }

 private:
  void Add(std::string_view rest, Reply reply);
  Response Pipe(std::string_view rest);
  Response Rank(std::string_view rest);
  Response TopTen();

  BoardCodes codes_;
  std::shared_ptr<ScoreStore> store_;
  double topTenSeconds_;
  std::function<std::int64_t()> now_;
  std::atomic<std::int64_t> wrongCodes_{0};
  std::atomic<std::uint64_t> writes_{0};
  const std::uint64_t id_;
};

// The board lines of a page of entries.
std::string BoardLines(const std::vector<BoardEntry>& entries);

}  // namespace server
