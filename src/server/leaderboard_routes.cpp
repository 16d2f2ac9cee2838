/*
 * Answers the leaderboard's requests, whose path is a code, an action and the action's arguments.
 * Handle checks the code, then passes the remaining path to Add, Pipe or Rank, which take it apart
 * segment by segment and turn to the store. Add answers from the store's callback, while the reads
 * answer before Handle returns. Pipe serves the first ten entries from a per-thread cache that
 * expires with time and with each upload stored through this instance.
 */
#include "server/leaderboard_routes.h"

#include <chrono>

#include "server/names.h"

namespace server {
namespace {

constexpr std::int64_t kMaxPage = 100;

// The next "/"-separated segment of `rest`, removed from it.
std::string_view NextSegment(std::string_view& rest) {
  // For "add/ann/5" this returns "add" and leaves "ann/5"; the last segment leaves `rest` empty,
  // which the callers test to refuse extra segments.
  const std::size_t slash = rest.find('/');
  const std::string_view segment = rest.substr(0, slash);
  rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  return segment;
}

// Steady time, so setting the system clock neither prolongs nor shortens a cached answer.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Ids start at 1, so the 0 in an unused cache entry matches no instance.
std::atomic<std::uint64_t> lastRoutesId{0};

const Response kBadRequest{400, "bad request\n"};
const Response kNotFound{404, "not found\n"};
const Response kUnavailable{503, "the board is unavailable, try again later\n"};

}  // namespace

std::string BoardLines(const std::vector<BoardEntry>& entries) {
  std::string body;
  for (const BoardEntry& entry : entries)
    body +=
        entry.name + "|" + std::to_string(entry.score) + "|" + std::to_string(entry.time) + "\n";
  return body;
}

LeaderboardRoutes::LeaderboardRoutes(BoardCodes codes, std::shared_ptr<ScoreStore> store,
                                     double topTenSeconds, std::function<std::int64_t()> now)
    : codes_(std::move(codes)),
      store_(std::move(store)),
      topTenSeconds_(topTenSeconds),
      now_(std::move(now)),
      id_(++lastRoutesId) {}

void LeaderboardRoutes::Handle(std::string_view rest, Reply reply) {
  const std::string_view code = NextSegment(rest);
  const std::string_view action = NextSegment(rest);
  const bool writes = action == "add";
  // The action picks which code is needed, so the read code cannot upload and the write code
  // cannot read. An unknown action needs the read code before it gets its 404.
  if (!SameSecret(writes ? codes_.writeCode : codes_.readCode, code)) {
    ++wrongCodes_;
    return reply({403, "forbidden\n"});
  }
  if (writes) return Add(rest, std::move(reply));
  if (action == "pipe") return reply(Pipe(rest));
  if (action == "rank") return reply(Rank(rest));
  reply(kNotFound);
}

std::string LeaderboardRoutes::Redact(std::string_view rest) const {
  // The code segment goes whatever it holds: a wrong code may be a near miss of the
  // right one.
  const std::size_t slash = rest.find('/');
  // Scrub also removes the write code from later segments, where a mistyped path may have put it.
  return Scrub("…" + std::string(slash == std::string_view::npos ? "" : rest.substr(slash)));
}

std::string LeaderboardRoutes::Scrub(std::string text) const {
  const std::string& code = codes_.writeCode;
  // An empty code would be found at every position and the loop would not end, hence the test.
  for (std::size_t at = text.find(code); !code.empty() && at != std::string::npos;
       at = text.find(code, at))
    text.replace(at, code.size(), "…");
  return text;
}

void LeaderboardRoutes::Add(std::string_view rest, Reply reply) {
  const std::optional<std::string> name = DecodeSegment(NextSegment(rest));
  const std::optional<std::int32_t> score = ParseScore(NextSegment(rest));
  if (!name || !IsValidName(*name) || !score || !rest.empty()) return reply(kBadRequest);
  // The callback keeps a plain pointer to this object, which must therefore outlive every upload
  // still waiting in the store.
  store_->Add({*name, *score, now_()}, [this, reply = std::move(reply)](bool ok) {
    // This instance's cached top ten is stale from the commit on.
    if (ok) ++writes_;
    reply(ok ? Response{200, "ok\n"} : kUnavailable);
  });
}

Response LeaderboardRoutes::Pipe(std::string_view rest) {
  const std::optional<std::int64_t> start = ParseCount(NextSegment(rest));
  const std::optional<std::int64_t> count = ParseCount(NextSegment(rest));
  if (!start || !count || *count == 0 || !rest.empty()) return kBadRequest;
  // Only exactly start 0 and count 10 uses the cache; other ranges go to the store, with a count
  // of 250 cut to 100.
  if (*start == 0 && *count == 10) return TopTen();
  const auto entries = store_->Range(*start, std::min(*count, kMaxPage));
  return entries ? Response{200, BoardLines(*entries)} : kUnavailable;
}

Response LeaderboardRoutes::TopTen() {
  struct Cached {
    std::uint64_t routes = 0;
    std::uint64_t writes = 0;
    double until = 0;
    std::shared_ptr<const std::string> body;
  };
  // Each thread has its own entry, so no lock is needed; all instances on a thread share it, which
  // is why it records the instance's id.
  thread_local Cached cached;
  const double now = SteadySeconds();
  // Read before the store is asked: an upload counted during the query leaves the entry with the
  // older count, so the next call queries again.
  const std::uint64_t writes = writes_.load(std::memory_order_relaxed);
  if (cached.routes == id_ && cached.writes == writes && now < cached.until)
    return {200, cached.body};
  const auto entries = store_->Range(0, 10);
  // A failure is not cached, so the next request tries the store again.
  if (!entries) return kUnavailable;
  cached = {id_, writes, now + topTenSeconds_,
            std::make_shared<const std::string>(BoardLines(*entries))};
  return {200, cached.body};
}

Response LeaderboardRoutes::Rank(std::string_view rest) {
  const std::optional<std::string> name = DecodeSegment(NextSegment(rest));
  if (!name || !IsValidName(*name) || !rest.empty()) return kBadRequest;
  const auto rank = store_->Rank(*name);
  // The outer optional is empty when the store failed, the inner one when the name has no rank.
  if (!rank) return kUnavailable;
  if (!*rank) return kNotFound;
  return {200, std::to_string((*rank)->rank) + "|" + std::to_string((*rank)->score) + "\n"};
}

}  // namespace server
