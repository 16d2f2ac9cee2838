/*
 * Keeps a board in three Redis keys: a sorted set of names, a hash counting the arrivals at each
 * score and a hash of times. Uploads pass from Add through the batch writer to Commit, which sends
 * them on the writer's connection as script calls, so comparing and writing are one step in Redis
 * even with several server instances. Range and Rank bypass the batches and run through Command on
 * the calling thread's own connection. A broken connection makes the current call fail, and the
 * next call connects again.
 */
#include "server/redis_store.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "server/batch_writer.h"

namespace server {
namespace {

// The script has the same number written out, so both must change together. The largest score,
// 2^31 − 1, times 2^22 plus the largest tie-break is 2^53 − 1, which a double still holds exactly.
constexpr double kTieRange = 4194304;  // 2^22

// Keeps the best score of each name of a batch, atomically and in the batch's order: a
// new best takes the next arrival number at its score; an upload that is not higher
// changes nothing (so running a batch again changes nothing either).
// KEYS: the sorted set, the tie counters, the times. ARGV: name, score, time, and so on.
constexpr const char* kAddScript = R"lua(
for i = 1, #ARGV, 3 do
  local name = ARGV[i]
  local score = tonumber(ARGV[i + 1])
  local current = redis.call('ZSCORE', KEYS[1], name)
  if not current or math.floor(tonumber(current) / 4194304) < score then
    local order = redis.call('HINCRBY', KEYS[2], ARGV[i + 1], 1)
    local tie = 4194303 - math.min(order - 1, 4194303)
    redis.call('ZADD', KEYS[1], 'GT', string.format('%.0f', score * 4194304 + tie), name)
    redis.call('HSET', KEYS[3], name, ARGV[i + 2])
  end
end
return 1
)lua";
// Uploads per script call; a batch goes as one pipeline of such calls.
constexpr std::size_t kPerScript = 512;

// Owns one hiredis reply. It tests false both for a missing reply and for an error answer; the raw
// `reply` pointer tells the two apart. A copy would free the same reply twice, so functions return
// it built in place.
struct Reply {
  redisReply* reply = nullptr;
  ~Reply() {
    if (reply) freeReplyObject(reply);
  }
  redisReply* operator->() const { return reply; }
  explicit operator bool() const { return reply != nullptr && reply->type != REDIS_REPLY_ERROR; }
};

struct Context {
  redisContext* context = nullptr;
  ~Context() {
    if (context) redisFree(context);
  }
};

// Null on failure, with the reason copied out before the context that holds it is freed.
redisContext* Connect(const RedisAddress& address, std::string& error) {
  const timeval timeout{2, 0};
  redisContext* context = address.socket.empty()
                              ? redisConnectWithTimeout(address.host.c_str(), address.port, timeout)
                              : redisConnectUnixWithTimeout(address.socket.c_str(), timeout);
  if (context == nullptr || context->err) {
    error = context ? context->errstr : "out of memory";
    if (context) redisFree(context);
    return nullptr;
  }
  // The timeout given above covers connecting only; this one makes a command to a silent server
  // fail after two seconds instead of blocking its thread.
  redisSetTimeout(context, timeout);
  return context;
}

// Dividing and rounding down drops the tie-break. The first to reach 100 is stored as 100 ×
// 4194304 + 4194303 = 423624703, which divided by 4194304 is just under 101 and so gives 100.
std::int32_t ScoreOf(const char* stored) {
  return static_cast<std::int32_t>(std::floor(std::strtod(stored, nullptr) / kTieRange));
}

constexpr std::size_t kMaxBatch = 4096;
constexpr std::chrono::microseconds kGather{0};

class RedisStore : public ScoreStore {
 public:
  explicit RedisStore(RedisAddress address)
      : address_(std::move(address)),
        set_(address_.keyPrefix + "board"),
        ties_(address_.keyPrefix + "ties"),
        times_(address_.keyPrefix + "times"),
        batches_([this](const std::deque<PendingUpload>& batch) { return Commit(batch); }, kGather,
                 kMaxBatch) {}
  ~RedisStore() override { Close(); }

  void Add(BoardEntry entry, std::function<void(bool)> done) override {
    batches_.Add({std::move(entry), std::move(done)});
  }

  std::optional<std::vector<BoardEntry>> Range(std::int64_t start, std::int64_t count) override {
    const std::string from = std::to_string(start);
    // ZRANGE includes both ends: start 10 and count 5 ask for 10 to 14.
    const std::string to = std::to_string(start + count - 1);
    Reply range = Command({"ZRANGE", set_.c_str(), from.c_str(), to.c_str(), "REV", "WITHSCORES"});
    if (!range || range->type != REDIS_REPLY_ARRAY) return std::nullopt;
    std::vector<BoardEntry> rows;
    std::vector<const char*> args = {"HMGET", times_.c_str()};
    std::vector<std::size_t> lengths = {5, times_.size()};
    for (std::size_t i = 0; i + 1 < range->elements; i += 2) {
      const redisReply* name = range->element[i];
      rows.push_back({std::string(name->str, name->len), ScoreOf(range->element[i + 1]->str), 0});
      // These pointers reach into the reply held by `range`, which must live until the second
      // command has been sent.
      args.push_back(name->str);
      lengths.push_back(name->len);
    }
    // HMGET without a field is an error in Redis, so an empty page has to return as a success
    // here.
    if (rows.empty()) return rows;
    Reply times = Command(args, lengths);
    if (!times || times->type != REDIS_REPLY_ARRAY || times->elements != rows.size())
      return std::nullopt;
    // A name without a stored time keeps the 0 set above.
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (times->element[i]->type == REDIS_REPLY_STRING)
        rows[i].time = std::strtoll(times->element[i]->str, nullptr, 10);
    return rows;
  }

  std::optional<std::optional<BoardRank>> Rank(const std::string& name) override {
    Reply rank = Command({"ZREVRANK", set_.c_str(), name.c_str()}, {8, set_.size(), name.size()});
    if (!rank) return std::nullopt;
    // A filled outer value around an empty inner one means "no entry"; a bare nullopt would report
    // a failure.
    if (rank->type == REDIS_REPLY_NIL) return std::optional<BoardRank>();
    Reply score = Command({"ZSCORE", set_.c_str(), name.c_str()}, {6, set_.size(), name.size()});
    if (!score || score->type != REDIS_REPLY_STRING) return std::nullopt;
    // ZREVRANK counts from 0, while a BoardRank starts at 1.
    return std::optional<BoardRank>(BoardRank{rank->integer + 1, ScoreOf(score->str)});
  }

  void Close() override { batches_.Close(); }

 private:
  // Sends the batch as a pipeline of script calls and reads every answer; on the writer
  // thread only, on a connection of its own. The script is called by its digest; when
  // Redis does not know it (a restart, a flush) it is loaded and the batch sent again.
  bool Commit(const std::deque<PendingUpload>& batch) {
    // The second round follows only an unknown script; other failures return at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!writer_.context || writer_.context->err) {
        std::string ignored;
        if (writer_.context) redisFree(writer_.context);
        writer_.context = Connect(address_, ignored);
        // The new connection may reach a Redis that has lost its scripts, so the digest is fetched
        // again.
        digest_.clear();
        if (writer_.context == nullptr) return false;
      }
      if (digest_.empty() && !LoadScript()) return false;
      bool unknownScript = false;
      const std::optional<bool> ok = SendBatch(batch, unknownScript);
      if (!ok) return false;
      // An unknown script also makes `ok` false, so this test comes before that result is final.
      if (!unknownScript) return *ok;
      digest_.clear();
    }
    return false;
  }

  bool LoadScript() {
    const char* args[] = {"SCRIPT", "LOAD", kAddScript};
    const std::size_t lengths[] = {6, 4, std::strlen(kAddScript)};
    Reply reply{static_cast<redisReply*>(redisCommandArgv(writer_.context, 3, args, lengths))};
    if (!reply || reply->type != REDIS_REPLY_STRING) return false;
    digest_.assign(reply->str, reply->len);
    return true;
  }

  // Whether every call succeeded; nothing when the connection failed.
  std::optional<bool> SendBatch(const std::deque<PendingUpload>& batch, bool& unknownScript) {
    std::vector<std::string> numbers;
    std::vector<const char*> args;
    std::vector<std::size_t> lengths;
    std::size_t calls = 0;
    // A batch of 1000 uploads becomes two calls, of 512 and 488. Appending only queues them in the
    // client's buffer; they go out when the first answer is read.
    for (std::size_t from = 0; from < batch.size(); from += kPerScript, ++calls) {
      const std::size_t to = std::min(batch.size(), from + kPerScript);
      numbers.clear();
      // `args` points into these strings, so the vector must not reallocate while a call is built.
      // Clearing it for the next call is fine, because hiredis has formatted the arguments into
      // its own buffer by then.
      numbers.reserve(2 * (to - from));
      args = {"EVALSHA", digest_.c_str(), "3", set_.c_str(), ties_.c_str(), times_.c_str()};
      lengths = {7, digest_.size(), 1, set_.size(), ties_.size(), times_.size()};
      for (std::size_t i = from; i < to; ++i) {
        const BoardEntry& entry = batch[i].entry;
        numbers.push_back(std::to_string(entry.score));
        numbers.push_back(std::to_string(entry.time));
        const std::string& score = numbers[numbers.size() - 2];
        const std::string& time = numbers.back();
        args.insert(args.end(), {entry.name.c_str(), score.c_str(), time.c_str()});
        lengths.insert(lengths.end(), {entry.name.size(), score.size(), time.size()});
      }
      if (redisAppendCommandArgv(writer_.context, static_cast<int>(args.size()), args.data(),
                                 lengths.data()) != REDIS_OK)
        return std::nullopt;
    }
    bool ok = true;
    // Reads on after an error answer, because an answer left behind would be taken for that of a
    // later command.
    for (std::size_t i = 0; i < calls; ++i) {
      void* raw = nullptr;
      if (redisGetReply(writer_.context, &raw) != REDIS_OK) return std::nullopt;
      Reply reply{static_cast<redisReply*>(raw)};
      // An error answer tests false as a Reply, so the raw pointer shows that there is text to
      // read.
      if (!reply && reply.reply && std::string_view(reply->str, reply->len).starts_with("NOSCRIPT"))
        unknownScript = true;
      ok = static_cast<bool>(reply) && ok;
    }
    return ok;
  }

  Reply Command(const std::vector<const char*>& args) {
    std::vector<std::size_t> lengths;
    for (const char* arg : args) lengths.push_back(std::strlen(arg));
    return Command(args, lengths);
  }

  // Runs one command on the calling thread's connection, connecting (again) when
  // there is none or the last one failed.
  Reply Command(const std::vector<const char*>& args, const std::vector<std::size_t>& lengths) {
    thread_local std::unique_ptr<Context> connection;
    thread_local std::uint64_t owner = 0;
    // The connection belongs to the thread, not to the store, so a thread that turns to another
    // store must reconnect. Ids start at 1, so the initial owner 0 matches no store.
    if (!connection || owner != id_ || connection->context->err) {
      std::string ignored;
      connection = std::make_unique<Context>();
      connection->context = Connect(address_, ignored);
      owner = id_;
    }
    if (connection->context == nullptr) {
      // Dropping the empty holder makes the next call connect again instead of reading `err`
      // through a null context.
      connection.reset();
      return {};
    }
    return {static_cast<redisReply*>(
        redisCommandArgv(connection->context, static_cast<int>(args.size()),
                         const_cast<const char**>(args.data()), lengths.data()))};
  }

  static inline std::atomic<std::uint64_t> lastId_{0};
  const std::uint64_t id_ = ++lastId_;
  RedisAddress address_;
  std::string set_;
  std::string ties_;
  std::string times_;
  Context writer_;
  // The digest of the loaded script (writer thread only).
  std::string digest_;
  // Last: its thread stops before the members above go.
  BatchWriter batches_;
};

}  // namespace

// The probe only shows whether Redis can be reached, so a wrong address fails at startup; the
// store opens its own connections when they are first needed.
std::unique_ptr<ScoreStore> OpenRedisStore(const RedisAddress& address, std::string& error) {
  redisContext* probe = Connect(address, error);
  if (probe == nullptr) return nullptr;
  redisFree(probe);
  return std::make_unique<RedisStore>(address);
}

}  // namespace server
