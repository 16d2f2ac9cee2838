#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

// Where access-log lines end up: a file descriptor shared by every event loop, written
// whole chunks at a time under a lock, so lines from many loops never interleave.
class AccessLogSink {
 public:
  // -1 logs nothing.
  explicit AccessLogSink(int fd) : fd_(fd) {}

  bool enabled() const { return fd_ >= 0; }
  // Writes `lines` (complete lines only) in full.
  void Write(std::string_view lines);

 private:
  int fd_;
  std::mutex mutex_;
};

// One JSON line per request, gathered in memory by one event loop and handed to the
// sink once a chunk is full or when the loop asks (on a timer and when it stops), so a
// busy server makes one write for many requests instead of one each. Targets arrive
// already redacted. Not thread-safe: one per loop.
class AccessLog {
 public:
  explicit AccessLog(std::shared_ptr<AccessLogSink> sink) : sink_(std::move(sink)) {}
  ~AccessLog() { Flush(); }
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  void Write(std::string_view remote, std::string_view method, std::string_view target, int status,
             std::size_t bytes, double seconds);
  // Hands every gathered line to the sink.
  void Flush();

  // `text` as the inside of a JSON string: quotes, backslashes and control bytes
  // escaped and bytes that are not UTF-8 replaced, so a hostile target cannot break
  // the line.
  static std::string Escape(std::string_view text);

 private:
  std::shared_ptr<AccessLogSink> sink_;
  std::string pending_;
};

}  // namespace server
