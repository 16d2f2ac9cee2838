#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder where the game keeps what must survive a restart (save file, preference
// database, download cache). The desktop sets it once at start-up, before other threads
// run; when it was never set it is a fresh temporary folder made once per process and
// removed at exit, so tests and tools never touch a player's data.
class DataDirectory {
 public:
  // Uses `directory` from now on, creating it when missing (a failure is logged).
  static void Set(std::filesystem::path directory);
  static const std::filesystem::path& Get();
  // The path of the file `name` inside the folder. `name` must be a plain file name:
  // one containing '/', '\\' or ".." (or an empty one) is logged and gives an empty path.
  static std::filesystem::path File(std::string_view name);
};

// Replaces the file at `path` with `contents` so that a reader or a crash sees either
// the old file or the new one whole: the text goes to a temporary file beside it,
// reaches the disk, and is renamed over the target. False (logged) when the file could
// not be written; the old file is then untouched and no temporary file is left.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

// WriteFileAtomic for contents made piece by piece (a large file never held whole):
// Append writes to the temporary file, Commit makes it reach the disk and replaces
// `path`. A writer destroyed without Commit removes its temporary file and leaves `path`
// as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any write failed (Commit then logs the reason).
  bool Append(std::string_view bytes);
  // False (logged) when the file could not be written whole.
  bool Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temp_;
  int fd_ = -1;
  int error_ = 0;
};

// Removes what writers killed inside WriteFileAtomic left beside `path`: the temporary
// files of its naming (`path` + ".tmp." + process id + "." + number) whose process is
// gone. Files of any other name, and those of a writer still running, are kept.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// How many damaged copies of one file KeepAside keeps; older ones are removed.
inline constexpr std::size_t kKeptAsideCopies = 5;

// Moves a file that could not be used out of the way, so that the next write does not
// destroy what a player might still recover: to `path` + tag + "-" + the UTC time
// (YYYYMMDD-HHMMSS, a counter added when that name is taken). Companions, files named
// `path` + suffix (a database's journal), go along under the same new name + suffix.
// Only the newest kKeptAsideCopies copies of `path` under `tag` are kept. The new path,
// or nullopt (logged) when the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view tag,
                                               const std::vector<std::string>& companions = {});

// Files larger than this are not read: no file of the game comes near it, so a larger
// one is damaged or foreign.
inline constexpr std::uintmax_t kMaxReadFileBytes = 64u * 1024 * 1024;

// The whole content of a file; nullopt when it is missing, and nullopt (logged) when it
// cannot be read or is larger than kMaxReadFileBytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
