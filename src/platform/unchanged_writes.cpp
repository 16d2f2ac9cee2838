#include "platform/unchanged_writes.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {
namespace {

// What identifies one version of a file on disk.
struct Identity {
  dev_t device;
  ino_t inode;
  off_t size;
  std::int64_t modifiedNs;
  friend bool operator==(const Identity&, const Identity&) = default;
};

struct Written {
  std::string contents;
  Identity identity;
};

std::optional<Identity> IdentityOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return Identity{
      info.st_dev, info.st_ino, info.st_size,
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::mutex writtenMutex;
std::map<std::string, Written>& LastWrites() {
  static std::map<std::string, Written> written;
  return written;
}

}  // namespace

bool WriteFileAtomicUnlessUnchanged(const std::filesystem::path& path, std::string_view contents) {
  std::lock_guard lock(writtenMutex);
  std::map<std::string, Written>& written = LastWrites();
  const std::string key = path.string();
  auto last = written.find(key);
  // The bytes are read back as well: a change in place within the file system's clock
  // tick keeps size and modification time.
  if (last != written.end() && last->second.contents == contents &&
      IdentityOf(path) == last->second.identity && ReadFile(path) == contents) {
    return true;
  }
  if (last != written.end()) written.erase(last);
  if (!WriteFileAtomic(path, contents)) return false;
  if (const std::optional<Identity> identity = IdentityOf(path)) {
    written[key] = Written{std::string(contents), *identity};
  }
  return true;
}

}  // namespace platform
