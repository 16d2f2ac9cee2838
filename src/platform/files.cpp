#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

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
  static const TemporaryFolder fallback;
  return fallback.path();
}

fs::path DataDirectory::File(std::string_view name) {
  const bool plain = !name.empty() && name != "." && name.find_first_of("/\\") == name.npos &&
                     name.find("..") == name.npos && name.find('\0') == name.npos;
  if (!plain) {
    Log::Write("Refused the data file name \"" + std::string(name) +
               "\" because it is not a plain file name.");
    return {};
  }
  return Get() / fs::path(std::string(name));
}

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
  static std::atomic<unsigned> counter{0};
  const fs::path temp = path.string() + ".tmp." + std::to_string(::getpid()) + "." +
                        std::to_string(counter.fetch_add(1));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return WriteFailed(path, errno);
  bool done = WriteAll(fd, contents) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temp.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(temp.c_str());
    return WriteFailed(path, error);
  }
  const fs::path parent = path.parent_path();
  if (!SyncDirectory(parent.empty() ? fs::path(".") : parent)) {
    Log::Write("Wrote " + path.string() + ", but its folder could not be synced to disk (" +
               Reason(errno) + ").");
  }
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  // Non-blocking so that opening a pipe by mistake does not hang; regular files ignore it.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      Log::Write("Could not open " + path.string() + " for reading (" + Reason(errno) + ").");
    }
    return std::nullopt;
  }
  struct stat info {};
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
    if (contents.size() + static_cast<std::size_t>(got) > kMaxReadFileBytes) return TooLarge(path);
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace platform
