#include "platform/preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps every value in the storage
// class it was written with (INTEGER, REAL or TEXT); that class is the value's kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
// Changes whenever another connection has committed to the database since the last look.
constexpr const char* kDataVersion = "PRAGMA data_version";

// A killed process loses nothing committed in WAL mode even without a sync per commit;
// only a power cut could take the last commits, and never leaves the database damaged.
constexpr const char* kJournal = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";

// How long a write waits for another process that holds the database locked.
constexpr int kBusyTimeoutMs = 1000;

// The first bytes of every SQLite database file.
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
// The files SQLite keeps beside a database while it writes.
const std::vector<std::string> kJournals = {"-journal", "-wal", "-shm"};

// Why the existing database file `name` cannot be used as it is, or nullopt when it is
// sound, missing, or cannot be judged now (held locked by another process, unreadable):
// only damage the file itself shows counts.
std::optional<std::string> Damage(const std::string& name) {
  std::error_code missing;
  if (!std::filesystem::exists(name, missing)) return std::nullopt;
  const std::optional<std::string> contents = ReadFile(name);
  if (!contents) return std::nullopt;
  // A store is never empty: its table is written when it is made.
  if (contents->empty()) return "it is empty";
  if (!std::string_view(*contents).starts_with(kDatabaseHeader)) return "it is not a database";
  sqlite3* connection = nullptr;
  std::optional<std::string> damage;
  if (sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    sqlite3_stmt* check = nullptr;
    int result = sqlite3_prepare_v2(connection, "PRAGMA quick_check", -1, &check, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(check);
    if (result == SQLITE_ROW) {
      const unsigned char* verdict = sqlite3_column_text(check, 0);
      const std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
      if (text != "ok") damage = text;
    } else if ((result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB) {
      damage = sqlite3_errmsg(connection);
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(connection);
  return damage;
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would store as NULL.
  const char* data = text.empty() ? "" : text.data();
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Resets a cached statement and drops its bound values when an operation ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// A key's row as the database gave it: present or not, and the value with its kind.
struct Row {
  bool present = false;
  int kind = SQLITE_NULL;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

// The connection and its prepared statements, made once per store.
//
// Reads are served from `rows`, the rows read since the last change, so a value the game
// looks at every frame costs the database nothing. Only what the database itself gave is
// kept, and it is dropped when it may differ from the database: a key when this store
// writes or deletes it, everything when a write or commit fails (a failed statement may
// roll the transaction back), and everything when another connection has committed since
// the last look. That look is taken at the first read of each frame of held writes, and
// before every read outside one, so a read sees what it would have seen without the copy
// (a frame sees other connections' commits as they were at its first read).
// Writes and commits are exactly as they would be without it.
struct PreferenceStore::Database {
  sqlite3* connection = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* dataVersion = nullptr;
  // Whether writes gather in one transaction until CommitHeld (PreferenceStore::HoldWrites).
  bool holding = false;
  std::int64_t commits = 0;
  std::int64_t reads = 0;
  std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows;
  std::int64_t seenVersion = -1;
  // Whether this frame of held writes has looked for other writers yet.
  bool lookedThisFrame = false;

  ~Database() {
    CommitHeld();
    for (sqlite3_stmt* statement : {select, upsert, remove, removeAll, dataVersion}) {
      sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
  }

  // Forgets the rows read when another connection has committed since the last look (or
  // when the look fails).
  void LookForOtherWriters() {
    StatementUse use(dataVersion);
    const std::int64_t version =
        sqlite3_step(dataVersion) == SQLITE_ROW ? sqlite3_column_int64(dataVersion, 0) : -1;
    if (version != seenVersion || version < 0) rows.clear();
    seenVersion = version;
  }

  // The row of `key`; null when the read failed (logged).
  const Row* Read(std::string_view key) {
    if (!holding || !lookedThisFrame) LookForOtherWriters();
    lookedThisFrame = holding;
    if (auto kept = rows.find(key); kept != rows.end()) return &kept->second;
    StatementUse use(select);
    ++reads;
    Row row;
    int stepped = BindText(select, 1, key);
    if (stepped == SQLITE_OK) stepped = sqlite3_step(select);
    if (stepped == SQLITE_ROW) {
      row.present = true;
      row.kind = sqlite3_column_type(select, 0);
      if (row.kind == SQLITE_INTEGER) row.integer = sqlite3_column_int64(select, 0);
      if (row.kind == SQLITE_FLOAT) row.real = sqlite3_column_double(select, 0);
      if (row.kind == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(select, 0);
        if (text != nullptr) {
          row.text.assign(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        } else {
          row.kind = SQLITE_NULL;
        }
      }
    } else if (stepped != SQLITE_DONE) {
      Log::Write("Could not read the preference " + Quoted(key) + ": " + Error() + ".");
      return nullptr;
    }
    return &rows.emplace(std::string(key), std::move(row)).first->second;
  }

  // The row of `key` when its value is of SQLite storage class `kind`, else null.
  const Row* Read(std::string_view key, int kind) {
    const Row* row = Read(key);
    return row != nullptr && row->present && row->kind == kind ? row : nullptr;
  }

  // What this store is about to write to `key` (or to every key) is not read from `rows`.
  void Forget(std::string_view key) {
    if (auto kept = rows.find(key); kept != rows.end()) rows.erase(kept);
  }

  std::string Error() const { return sqlite3_errmsg(connection); }

  // Opens `name`, creates the table when missing and prepares the statements; null
  // with the reason in *error when any of that fails.
  static std::unique_ptr<Database> Connect(const std::string& name, std::string* error) {
    auto database = std::make_unique<Database>();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    database->connection = connection;
    if (opened == SQLITE_OK) sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    if (opened != SQLITE_OK ||
        sqlite3_exec(connection, kJournal, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !database->Prepare(kSelect, &database->select) ||
        !database->Prepare(kUpsert, &database->upsert) ||
        !database->Prepare(kDelete, &database->remove) ||
        !database->Prepare(kDeleteAll, &database->removeAll) ||
        !database->Prepare(kDataVersion, &database->dataVersion)) {
      *error = database->Error();
      return nullptr;
    }
    return database;
  }

  bool Prepare(const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
           SQLITE_OK;
  }

  // Runs a writing statement whose values are bound to its end; logs `failure` with the
  // reason when it does not get there.
  void Finish(sqlite3_stmt* statement, int bound, const std::string& failure) {
    if (bound == SQLITE_OK && Open() && sqlite3_step(statement) == SQLITE_DONE) {
      if (InAutocommit()) ++commits;
      return;
    }
    rows.clear();
    Log::Write(failure + ": " + Error() + ".");
  }

  bool InAutocommit() const { return sqlite3_get_autocommit(connection) != 0; }

  // Opens the transaction that held writes gather in, when they are held and none is
  // open yet; false when it cannot be opened.
  bool Open() {
    if (!holding || !InAutocommit()) return true;
    return sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  // Commits the gathered writes, if any. A commit that fails is logged and the writes
  // stay gathered for the next one.
  void CommitHeld() {
    if (connection == nullptr || InAutocommit()) return;
    if (sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
      ++commits;
      return;
    }
    rows.clear();
    Log::Write("Could not commit the preferences: " + Error() + ".");
  }

  // Stores a value under `key`; `bindValue` binds it to parameter 2 of `upsert`.
  template <class BindValue>
  void Put(std::string_view key, BindValue bindValue) {
    Forget(key);
    StatementUse use(upsert);
    int bound = BindText(upsert, 1, key);
    if (bound == SQLITE_OK) bound = bindValue(upsert);
    Finish(upsert, bound, "Could not store the preference " + Quoted(key));
  }
};

PreferenceStore::PreferenceStore(std::unique_ptr<Database> database)
    : database_(std::move(database)) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  // An absolute path is never taken for one of SQLite's special names such as ":memory:".
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(file, failure);
  std::string error = failure.message();
  std::unique_ptr<Database> database =
      failure ? nullptr : Database::Connect(absolute.string(), &error);
  if (!database) {
    Log::Write("Could not open the preference store " + file.string() + ": " + error + ".");
    return nullptr;
  }
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(database)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenKeepingDamagedAside(
    const std::filesystem::path& file) {
  if (const std::optional<std::string> damage = Damage(file.string())) {
    const std::optional<std::filesystem::path> aside = KeepAside(file, ".damaged", kJournals);
    Log::Write("The preference store " + file.string() + " is damaged (" + *damage + ")" +
               (aside ? ", it is kept as " + aside->string() + " and a fresh one is made."
                      : " and could not be moved aside."));
  }
  return Open(file);
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  std::string error;
  std::unique_ptr<Database> database = Database::Connect(":memory:", &error);
  if (!database) {
    // An in-memory database only fails to open when memory has run out.
    Log::Write("Could not create an in-memory preference store: " + error + ".");
    throw std::bad_alloc();
  }
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(database)));
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const std::int64_t missing = std::int64_t{std::numeric_limits<int>::max()} + 1;
  const std::int64_t value = GetLong(key, missing);
  // An integer beyond int was written by SetLong, or by hand: not one of SetInt's.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  SetLong(key, value);
}

std::int64_t PreferenceStore::GetLong(std::string_view key, std::int64_t defaultValue) const {
  const Row* row = database_->Read(key, SQLITE_INTEGER);
  return row ? row->integer : defaultValue;
}

void PreferenceStore::SetLong(std::string_view key, std::int64_t value) {
  database_->Put(key, [value](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 2, value); });
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Row* row = database_->Read(key, SQLITE_FLOAT);
  if (!row) return defaultValue;
  const double value = row->real;
  // A finite value beyond the float range cannot come from SetFloat.
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
    return defaultValue;
  }
  return static_cast<float>(value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // Every float is exactly a double, so the REAL reads back to the same float.
  database_->Put(key, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value); });
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Row* row = database_->Read(key, SQLITE_TEXT);
  return row ? row->text : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  database_->Put(key, [value](sqlite3_stmt* s) { return BindText(s, 2, value); });
}

bool PreferenceStore::HasKey(std::string_view key) const {
  const Row* row = database_->Read(key);
  return row != nullptr && row->present;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  database_->Forget(key);
  StatementUse use(database_->remove);
  const int bound = BindText(database_->remove, 1, key);
  database_->Finish(database_->remove, bound, "Could not delete the preference " + Quoted(key));
}

void PreferenceStore::DeleteAll() {
  database_->rows.clear();
  StatementUse use(database_->removeAll);
  database_->Finish(database_->removeAll, SQLITE_OK, "Could not delete all preferences");
}

void PreferenceStore::HoldWrites(bool hold) {
  if (!hold) database_->CommitHeld();
  if (hold && !database_->holding) database_->lookedThisFrame = false;
  database_->holding = hold;
}

void PreferenceStore::CommitHeldWrites() {
  database_->CommitHeld();
}

std::int64_t PreferenceStore::commits() const {
  return database_->commits;
}

std::int64_t PreferenceStore::databaseReads() const {
  return database_->reads;
}

void PreferenceStore::WriteTogether(const std::function<void()>& writes) {
  sqlite3* connection = database_->connection;
  // A savepoint outside any transaction begins one, and its release commits it; inside
  // the transaction of held writes it joins that one, which commits as a whole.
  const bool outermost = database_->InAutocommit();
  const bool begun =
      sqlite3_exec(connection, "SAVEPOINT together", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!begun) {
    Log::Write("Could not begin writing preferences together: " + database_->Error() + ".");
  }
  writes();
  if (!begun) return;
  if (sqlite3_exec(connection, "RELEASE together", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Write("Could not commit preferences written together: " + database_->Error() + ".");
    database_->rows.clear();
    sqlite3_exec(connection, "ROLLBACK TO together", nullptr, nullptr, nullptr);
    sqlite3_exec(connection, "RELEASE together", nullptr, nullptr, nullptr);
  } else if (outermost) {
    ++database_->commits;
  }
}

namespace {

std::unique_ptr<PreferenceStore>& SharedStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

void Preferences::Use(std::unique_ptr<PreferenceStore> store) {
  SharedStore() = std::move(store);
}

PreferenceStore& Preferences::Store() {
  std::unique_ptr<PreferenceStore>& store = SharedStore();
  if (!store) store = PreferenceStore::InMemory();
  return *store;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}
std::int64_t Preferences::GetLong(std::string_view key, std::int64_t defaultValue) {
  return Store().GetLong(key, defaultValue);
}
void Preferences::SetLong(std::string_view key, std::int64_t value) {
  Store().SetLong(key, value);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
void Preferences::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
  Store().DeleteAll();
}
void Preferences::HoldWrites(bool hold) {
  Store().HoldWrites(hold);
}
void Preferences::CommitHeldWrites() {
  Store().CommitHeldWrites();
}

void Preferences::WriteTogether(const std::function<void()>& writes) {
  Store().WriteTogether(writes);
}

}  // namespace platform
