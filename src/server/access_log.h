#pragma once

#include <string>
#include <string_view>

namespace server {

// One JSON line per request on a file descriptor (each line one write, so lines from
// many threads never interleave). Targets arrive already redacted.
class AccessLog {
 public:
  // -1 logs nothing.
  explicit AccessLog(int fd) : fd_(fd) {}

  void Write(std::string_view remote, std::string_view method, std::string_view target, int status,
             std::size_t bytes, double seconds) const;

  // `text` as the inside of a JSON string: quotes, backslashes and control bytes
  // escaped and bytes that are not UTF-8 replaced, so a hostile target cannot break
  // the line.
  static std::string Escape(std::string_view text);

 private:
  int fd_;
};

}  // namespace server
