/*
 * Keeps the best score of each name in an SQLite table and answers range and rank queries on it.
 * Add hands uploads to a BatchWriter, which calls Commit with a batch at a time; Commit runs the
 * prepared upsert for each upload inside one transaction. Range and Rank use Reader instead, which
 * gives the calling thread its own connection, apart from the writer's. Equal scores are ordered
 * by `seq`, a counter that Commit advances and OpenSqliteStore starts above the highest stored
 * value.
 */
#include "server/sqlite_store.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <utility>

#include "server/batch_writer.h"

namespace server {
namespace {

// Runs at each opening, so each statement has to be harmless on a file that already has the table.
// The index has the same order as kRange, which lets SQLite read a page of the board without
// sorting the table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores ("
    " name TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL, time INTEGER NOT NULL,"
    " seq INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, seq);";
// The best score stays: a lower or equal upload changes nothing, a higher one takes
// the place of the old one with its own time and arrival order.
constexpr const char* kUpsert =
    "INSERT INTO scores (name, score, time, seq) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT(name) DO UPDATE SET score = excluded.score, time = excluded.time,"
    " seq = excluded.seq WHERE excluded.score > scores.score";
// Ordering by seq after score puts the earlier of two equal scores first and keeps the order the
// same from one page to the next.
constexpr const char* kRange =
    "SELECT name, score, time FROM scores ORDER BY score DESC, seq LIMIT ?1 OFFSET ?2";
constexpr const char* kFind = "SELECT score, seq FROM scores WHERE name = ?1";
// Counts the rows that kRange would list before the given score and seq, so the two orders must
// change together. With scores 50 (seq 1), 40 (seq 2) and 40 (seq 5), the last one has two rows
// ahead and Rank gives 3.
constexpr const char* kAhead =
    "SELECT COUNT(*) FROM scores WHERE score > ?1 OR (score = ?1 AND seq < ?2)";
constexpr std::size_t kMaxBatch = 8192;
// How long the writer lets uploads gather after the first one of a batch.
constexpr std::chrono::microseconds kGather{0};

// Owns the handle; closing a null one does nothing. sqlite3_close refuses while a prepared
// statement is still open, so statements have to go first.
struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close(db); }
};

// Opens the file with the settings every connection shares; null on a failure.
sqlite3* OpenDatabase(const std::filesystem::path& file, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still gives a handle, which carries the message and has to be closed.
    // The text belongs to the handle, so it is copied before the close.
    error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                   nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

class Statement {
 public:
  // SQL that can't be prepared leaves the pointer null, which the bool conversion reports;
  // finalizing null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return statement_; }
  explicit operator bool() const { return statement_ != nullptr; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteStore : public ScoreStore {
 public:
  // Takes over the writer handle. The upsert is prepared here, so the table must exist before a
  // store is made.
  SqliteStore(std::filesystem::path file, sqlite3* writer, std::int64_t nextSeq)
      : file_(std::move(file)),
        writer_{writer},
        upsert_(writer, kUpsert),
        nextSeq_(nextSeq),
        batches_([this](const std::deque<PendingUpload>& batch) { return Commit(batch); }, kGather,
                 kMaxBatch) {}
  ~SqliteStore() override { Close(); }

  void Add(BoardEntry entry, std::function<void(bool)> done) override {
    batches_.Add({std::move(entry), std::move(done)});
  }

  // No value means the read failed; a start beyond the last row gives an empty list.
  std::optional<std::vector<BoardEntry>> Range(std::int64_t start, std::int64_t count) override {
    sqlite3* db = Reader();
    if (db == nullptr) return std::nullopt;
    Statement statement(db, kRange);
    if (!statement) return std::nullopt;
    sqlite3_bind_int64(statement.get(), 1, count);
    sqlite3_bind_int64(statement.get(), 2, start);
    std::vector<BoardEntry> rows;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
      rows.push_back({name ? name : "", sqlite3_column_int(statement.get(), 1),
                      sqlite3_column_int64(statement.get(), 2)});
    }
    // The loop also ends on an error, so the rows gathered by then may be just a part, and they
    // are dropped.
    if (step != SQLITE_DONE) return std::nullopt;
    return rows;
  }

  // The outer optional is empty when the read failed, the inner one when the name is not on the
  // board.
  std::optional<std::optional<BoardRank>> Rank(const std::string& name) override {
    sqlite3* db = Reader();
    if (db == nullptr) return std::nullopt;
    Statement find(db, kFind);
    Statement ahead(db, kAhead);
    if (!find || !ahead) return std::nullopt;
    sqlite3_bind_text(find.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int step = sqlite3_step(find.get());
    if (step == SQLITE_DONE) return std::optional<BoardRank>();
    if (step != SQLITE_ROW) return std::nullopt;
    const int score = sqlite3_column_int(find.get(), 0);
    // `find` is still on its row here, which keeps the connection's read transaction open. The
    // count therefore sees the same state of the board as the lookup, even if the writer commits
    // in between.
    sqlite3_bind_int(ahead.get(), 1, score);
    sqlite3_bind_int64(ahead.get(), 2, sqlite3_column_int64(find.get(), 1));
    if (sqlite3_step(ahead.get()) != SQLITE_ROW) return std::nullopt;
    return std::optional<BoardRank>(BoardRank{sqlite3_column_int64(ahead.get(), 0) + 1, score});
  }

  void Close() override { batches_.Close(); }

 private:
  // The calling thread's read connection, opened on first use.
  sqlite3* Reader() {
    thread_local std::unique_ptr<Connection> connection;
    thread_local std::uint64_t owner = 0;
    // The thread's connection is shared by whatever stores the thread uses, so the id tells
    // whether it belongs to this one. An address would not do, since a later store could get the
    // same one.
    if (!connection || owner != id_) {
      std::string ignored;
      connection = std::make_unique<Connection>();
      connection->db = OpenDatabase(file_, ignored);
      owner = id_;
    }
    return connection->db;
  }

  // One transaction for the whole batch; on the writer thread only.
  bool Commit(const std::deque<PendingUpload>& batch) {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not in the middle of the batch.
    if (!upsert_ ||
        sqlite3_exec(writer_.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return false;
    bool ok = true;
    for (const PendingUpload& pending : batch) {
      sqlite3_stmt* s = upsert_.get();
      sqlite3_bind_text(s, 1, pending.entry.name.data(),
                        static_cast<int>(pending.entry.name.size()), SQLITE_STATIC);
      sqlite3_bind_int(s, 2, pending.entry.score);
      sqlite3_bind_int64(s, 3, pending.entry.time);
      // A number is used up even when the upsert changes nothing or the batch is rolled back. Gaps
      // do no harm, as seq is only compared.
      sqlite3_bind_int64(s, 4, nextSeq_++);
      // The step stands left of && so that it runs after an earlier failure too. An upload that
      // doesn't beat the stored score also ends in SQLITE_DONE and counts as a success.
      ok = sqlite3_step(s) == SQLITE_DONE && ok;
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
    if (ok && sqlite3_exec(writer_.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
      return true;
    // Also reached when COMMIT fails, which can leave the transaction open; the next batch's BEGIN
    // would then be refused.
    sqlite3_exec(writer_.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

  static inline std::atomic<std::uint64_t> lastId_{0};
  const std::uint64_t id_ = ++lastId_;
  std::filesystem::path file_;
  Connection writer_;
  Statement upsert_;
  std::int64_t nextSeq_;
  // Last: its thread stops before the connection and statement above go.
  BatchWriter batches_;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenSqliteStore(const std::filesystem::path& file, std::string& error) {
  sqlite3* db = OpenDatabase(file, error);
  if (db == nullptr) return nullptr;
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  std::int64_t nextSeq = 1;
  {
    // An empty table gives 1, a highest seq of 41 gives 42. The inner block finalizes the
    // statement before the store takes over the connection, so no read stays open on it.
    Statement last(db, "SELECT COALESCE(MAX(seq), 0) + 1 FROM scores");
    if (last && sqlite3_step(last.get()) == SQLITE_ROW)
      nextSeq = sqlite3_column_int64(last.get(), 0);
  }
  return std::make_unique<SqliteStore>(file, db, nextSeq);
}

}  // namespace server
