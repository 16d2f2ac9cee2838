#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Integer, real and text values under text keys, kept in an SQLite database.
//
// A key holds one value of one kind; reading it as another kind (or reading a missing
// key) gives the caller's default. A write is committed when it returns, unless writes
// are held: the runtime holds them during each frame, so all the writes of a frame
// commit together at its end, before the next frame starts (and before the save file
// is written). The database is in WAL mode, where a commit is safe
// against a killed process without waiting for the disk. A value read once is kept in
// memory until this store changes it or another connection commits, so reading it every
// frame costs the database nothing. A failing database call is
// logged and the operation returns the default or does nothing.
// Used from the main thread.
class PreferenceStore {
 public:
  // The store in `file`, created with its table when missing. Null (logged) when the
  // file cannot be opened or is not a preference database.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
  // Open() as the game does at start: an existing file that is not a sound preference
  // database (empty, not a database, or failing the database's own check) is kept aside
  // (KeepAside, tag ".damaged", with its journal) and a fresh store takes its place.
  static std::unique_ptr<PreferenceStore> OpenKeepingDamagedAside(
      const std::filesystem::path& file);
  // A store that lives as long as the object (tests and tools). Never null.
  static std::unique_ptr<PreferenceStore> InMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  // The same integers in 64 bits: a value SetInt wrote reads back the same.
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
  void SetLong(std::string_view key, std::int64_t value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Runs `writes` (calls of this store's setters) as one transaction: whatever the moment
  // of a crash, all of them are on disk or none. Outside any transaction they are on
  // disk when it returns; while writes are held they join the held transaction and
  // commit with it (the save file commits that before it is written).
  void WriteTogether(const std::function<void()>& writes);

  // With `hold`, later writes gather in one transaction (reads see them at once);
  // without it, what was gathered is committed and each write commits on its own again.
  void HoldWrites(bool hold);
  // Commits what was gathered so far and goes on holding.
  void CommitHeldWrites();
  // How many commits this store has made: one per write that was not held, one per
  // commit of held writes.
  std::int64_t commits() const;
  // How many values it has read from the database; a value read again before anything
  // changed it comes from memory.
  std::int64_t databaseReads() const;

 private:
  struct Database;
  explicit PreferenceStore(std::unique_ptr<Database> database);

  std::unique_ptr<Database> database_;
};

// The process-wide store the game code reads and writes. Until Use() hands it one,
// it is a fresh in-memory store, so tests and tools that never set one still work.
class Preferences {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetLong(std::string_view key, std::int64_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void HoldWrites(bool hold);
  static void CommitHeldWrites();
  static void WriteTogether(const std::function<void()>& writes);

  // Replaces the process-wide store; null goes back to a fresh in-memory one.
  static void Use(std::unique_ptr<PreferenceStore> store);
  static PreferenceStore& Store();
};

}  // namespace platform
