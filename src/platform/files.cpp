/*
 * Reads and replaces whole files, and manages the data folder they live in. A write goes to a
 * temporary file beside its target, which is synced and then renamed over it, so readers find
 * either the old content or the new. The temporary's name carries the writer's process id, by
 * which RemoveStaleTemporaryFiles later spots leftovers of dead processes. KeepAside moves a
 * damaged file to a time-stamped name and prunes the oldest copies; the stamp format written by
 * UtcStamp must match what CopyAge parses.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string Reason(int error) {
  return std::generic_category().message(error);
}

// Closes a file descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The data folder when none was set: made on first use, removed with its content at exit.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code failure;
    fs::path base = fs::temp_directory_path(failure);
    if (failure) base = "/tmp";
    // mkdtemp overwrites the six X characters in place, so the string holds the real path
    // afterwards.
    std::string pattern = (base / "wavebound-XXXXXX").string();
    if (::mkdtemp(pattern.data())) {
      path_ = pattern;
      owned_ = true;
    } else {
      Log::Write("Could not create a temporary data folder in " + base.string() + " (" +
                 Reason(errno) + "), so files go straight into it.");
      path_ = base;
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // In the fallback case path_ is the shared temporary folder itself, which must not be deleted.
    if (owned_) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool owned_ = false;
};

std::optional<fs::path>& ChosenDirectory() {
  static std::optional<fs::path> directory;
  return directory;
}

// A write may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
// the other 5904. On failure errno is left for the caller.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a rename inside `directory` reach the disk.
bool SyncDirectory(const fs::path& directory) {
  // A rename changes the folder, not the file, so syncing the file alone would not make it last
  // through a power cut.
  Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.get() >= 0 && ::fsync(folder.get()) == 0;
}

bool WriteFailed(const fs::path& path, int error) {
  Log::Write("Could not write " + path.string() + " (" + Reason(error) +
             "); the old file is left as it was.");
  return false;
}

std::optional<std::string> TooLarge(const fs::path& path) {
  Log::Write("Did not read " + path.string() + ": it is larger than " +
             std::to_string(kMaxReadFileBytes) + " bytes.");
  return std::nullopt;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// The process id in a temporary file's name suffix "<pid>.<n>", or 0 when the suffix is
// not of that form.
pid_t WriterOf(std::string_view suffix) {
  const std::size_t dot = suffix.find('.');
  // At most nine digits are taken, so the number fits a 32-bit pid_t. "4321.7" gives 4321; "4321"
  // and "4321.x" give 0.
  if (dot == suffix.npos || dot > 9 || !AllDigits(suffix.substr(0, dot)) ||
      !AllDigits(suffix.substr(dot + 1))) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(suffix.substr(0, dot))));
}

// Signal 0 sends nothing and only tests for the process. A refusal for lack of permission means
// that it exists, so just ESRCH counts as gone.
bool ProcessIsGone(pid_t pid) {
  return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  // Fixed-width fields from year to second make text order the same as time order, which
  // RemoveOldCopies sorts by.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Where a kept-aside copy stands in age: its time stamp, then its counter (0 for none).
// Nullopt for a name that is no copy (a companion, or another file).
std::optional<std::pair<std::string, long>> CopyAge(std::string_view rest) {
  constexpr std::size_t kStamp = 15;  // YYYYMMDD-HHMMSS
  if (rest.size() < kStamp || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' ||
      !AllDigits(rest.substr(9, 6))) {
    return std::nullopt;
  }
  const std::string_view counter = rest.substr(kStamp);
  if (counter.empty()) return std::make_pair(std::string(rest.substr(0, kStamp)), 0L);
  // A dash and up to nine digits stay within the range of long. Kept as a number, the counter
  // sorts 10 after 2, which text would not.
  if (counter[0] != '-' || !AllDigits(counter.substr(1)) || counter.size() > 10) {
    return std::nullopt;
  }
  return std::make_pair(std::string(rest.substr(0, kStamp)),
                        std::stol(std::string(counter.substr(1))));
}

void RemoveWithCompanions(const fs::path& copy, const std::vector<std::string>& companions) {
  std::error_code ignored;
  fs::remove(copy, ignored);
  for (const std::string& suffix : companions) fs::remove(copy.string() + suffix, ignored);
}

// Removes the oldest copies of `prefix` + stamp in `folder` beyond kKeptAsideCopies.
void RemoveOldCopies(const fs::path& folder, const std::string& prefix,
                     const std::vector<std::string>& companions) {
  std::vector<std::pair<std::pair<std::string, long>, fs::path>> copies;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    if (auto age = CopyAge(std::string_view(name).substr(prefix.size()))) {
      copies.emplace_back(std::move(*age), entry.path());
    }
  }
  if (copies.size() <= kKeptAsideCopies) return;
  std::sort(copies.begin(), copies.end());
  const std::size_t surplus = copies.size() - kKeptAsideCopies;
  for (std::size_t i = 0; i < surplus; ++i) {
    RemoveWithCompanions(copies[i].second, companions);
    Log::Write("Removed the old damaged copy " + copies[i].second.string() + "; the newest " +
               std::to_string(kKeptAsideCopies) + " are kept.");
  }
}

}  // namespace

void DataDirectory::Set(fs::path directory) {
  std::error_code failure;
  fs::create_directories(directory, failure);
  if (failure) {
    Log::Write("Could not create the data folder " + directory.string() + " (" + failure.message() +
               ").");
  }
  ChosenDirectory() = std::move(directory);
}

const fs::path& DataDirectory::Get() {
  if (const std::optional<fs::path>& chosen = ChosenDirectory()) return *chosen;
  // Built only if Get runs with no folder chosen, so calling Set first avoids it. A later Set
  // still takes over, but paths handed out before keep pointing here.
  static const TemporaryFolder fallback;
  return fallback.path();
}

fs::path DataDirectory::File(std::string_view name) {
  // Any ".." is refused, even inside "a..b", and a zero byte because system calls would end the
  // name there.
  const bool plain = !name.empty() && name != "." && name.find_first_of("/\\") == name.npos &&
                     name.find("..") == name.npos && name.find('\0') == name.npos;
  if (!plain) {
    Log::Write("Refused the data file name \"" + std::string(name) +
               "\" because it is not a plain file name.");
    return {};
  }
  return Get() / fs::path(std::string(name));
}

// The temporary lies in the target's folder because a rename cannot cross file systems. Process id
// and counter keep writers apart: the first one in process 4321 for "save.json" uses
// "save.json.tmp.4321.0". A failed open is kept in error_ and reported by Commit.
AtomicFileWriter::AtomicFileWriter(fs::path path) : path_(std::move(path)) {
  static std::atomic<unsigned> counter{0};
  temp_ = path_.string() + ".tmp." + std::to_string(::getpid()) + "." +
          std::to_string(counter.fetch_add(1));
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) error_ = errno;
}

AtomicFileWriter::~AtomicFileWriter() {
  // Commit sets fd_ to -1, so an open descriptor here means an abandoned write.
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temp_.c_str());
}

bool AtomicFileWriter::Append(std::string_view bytes) {
  // The first error sticks: later pieces are dropped, and Commit will not rename a file with a
  // gap.
  if (fd_ < 0 || error_ != 0) return false;
  if (!WriteAll(fd_, bytes)) error_ = errno;
  return error_ == 0;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0) return WriteFailed(path_, error_);
  // The content must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  bool done = error_ == 0 && ::fsync(fd_) == 0;
  // errno is saved now because close may overwrite it; after a success the value is not used.
  int error = error_ != 0 ? error_ : errno;
  if (::close(fd_) != 0 && done) {
    done = false;
    error = errno;
  }
  fd_ = -1;
  if (done && ::rename(temp_.c_str(), path_.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(temp_.c_str());
    return WriteFailed(path_, error);
  }
  const fs::path parent = path_.parent_path();
  // The new content is already in place, so a failed sync is logged but does not fail the commit.
  if (!SyncDirectory(parent.empty() ? fs::path(".") : parent)) {
    Log::Write("Wrote " + path_.string() + ", but its folder could not be synced to disk (" +
               Reason(errno) + ").");
  }
  return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
  AtomicFileWriter writer(path);
  writer.Append(contents);
  return writer.Commit();
}

void RemoveStaleTemporaryFiles(const fs::path& path) {
  const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string prefix = path.filename().string() + ".tmp.";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = WriterOf(std::string_view(name).substr(prefix.size()));
    std::error_code failure;
    // Files of running processes, this one included, may still be in use and stay.
    if (writer <= 0 || !ProcessIsGone(writer) || !entry.is_regular_file(failure)) continue;
    if (fs::remove(entry.path(), failure)) {
      Log::Write("Removed " + entry.path().string() + ", left by a write that never finished.");
    } else if (failure) {
      Log::Write("Could not remove the unfinished write " + entry.path().string() + " (" +
                 failure.message() + ").");
    }
  }
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view tag,
                                  const std::vector<std::string>& companions) {
  const std::string prefix = path.filename().string() + std::string(tag) + "-";
  const std::string stamp = UtcStamp();
  fs::path aside = path.parent_path() / (prefix + stamp);
  std::error_code error;
  // Copies made within the same second get "-2", "-3" and so on, so none is overwritten.
  for (int counter = 2; fs::exists(aside, error); ++counter) {
    aside = path.parent_path() / (prefix + stamp + "-" + std::to_string(counter));
  }
  fs::rename(path, aside, error);
  // Companions move only after the main file has, so a failure here leaves the set together.
  if (error) {
    Log::Write("Could not move the damaged " + path.string() + " aside (" + error.message() + ").");
    return std::nullopt;
  }
  for (const std::string& suffix : companions) {
    std::error_code ignored;
    if (fs::exists(path.string() + suffix, ignored)) {
      fs::rename(path.string() + suffix, aside.string() + suffix, ignored);
    }
  }
  // Runs after the move, so the new copy counts towards the limit.
  RemoveOldCopies(path.parent_path().empty() ? fs::path(".") : path.parent_path(), prefix,
                  companions);
  return aside;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  // Non-blocking so that opening a pipe by mistake does not hang; regular files ignore it.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    // A missing file is an ordinary answer and is not logged.
    if (errno != ENOENT && errno != ENOTDIR) {
      Log::Write("Could not open " + path.string() + " for reading (" + Reason(errno) + ").");
    }
    return std::nullopt;
  }
  struct stat info {};
  // Checking the open descriptor rather than the path ensures that the file tested is the file
  // read.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Write("Did not read " + path.string() + ": it is not a regular file.");
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadFileBytes) return TooLarge(path);
  std::string contents;
  contents.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) return contents;
    if (got < 0) {
      if (errno == EINTR) continue;
      Log::Write("Could not read " + path.string() + " (" + Reason(errno) + ").");
      return std::nullopt;
    }
    // The size is checked again because the file may grow while it is read.
    if (contents.size() + static_cast<std::size_t>(got) > kMaxReadFileBytes) return TooLarge(path);
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace platform
