#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace server {

// Where access-log lines end up: a file descriptor shared by every event loop. Loops
// hand it whole chunks, which a thread of its own writes in the order they came, so
// lines from many loops never interleave and no loop waits for the disk. At most
// `maxQueuedBytes` wait to be written; a chunk beyond that is dropped and its lines
// counted, rather than holding answers back or growing without bound.
class AccessLogSink {
 public:
  static constexpr std::size_t kDefaultMaxQueuedBytes = 16 * 1024 * 1024;

  // -1 logs nothing.
  explicit AccessLogSink(int fd, std::size_t maxQueuedBytes = kDefaultMaxQueuedBytes);
  // Writes everything still queued, then stops the thread; says on stderr how many
  // lines were dropped, if any.
  ~AccessLogSink();
  AccessLogSink(const AccessLogSink&) = delete;
  AccessLogSink& operator=(const AccessLogSink&) = delete;

  bool enabled() const { return fd_ >= 0; }
  // Queues `lines` (complete lines only) to be written in full.
  void Write(std::string_view lines);
  std::size_t droppedLines() const;

 private:
  void WriteQueued();

  const int fd_;
  const std::size_t maxQueued_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::string> queue_;
  std::size_t queuedBytes_ = 0;
  std::size_t dropped_ = 0;
  bool stopping_ = false;
  std::thread writer_;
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
