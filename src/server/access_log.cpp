/*
 * Builds request lines as JSON text and writes them to a file descriptor from a background thread.
 * AccessLog appends to its own buffer without a lock and passes it on when it is large enough or
 * flushed. AccessLogSink copies each chunk into a queue guarded by the mutex, and WriteQueued
 * empties that queue with the lock released during the writes. Destroying the sink lets the thread
 * finish the queue before it is joined.
 */
#include "server/access_log.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace server {
namespace {

// Gathered lines go to the sink once they pass this.
constexpr std::size_t kChunkBytes = 64 * 1024;

// The mark that stands for a redacted code.
constexpr std::string_view kRedacted = "…";

// Printable ASCII without quotes or backslashes, and the redaction mark, stand in a
// JSON string as they are.
bool PlainJson(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 0x20 && c <= 0x7e && c != '"' && c != '\\') continue;
    if (!text.substr(i).starts_with(kRedacted)) return false;
    // The mark takes three bytes in UTF-8: this skips two and the loop's own step the third.
    i += kRedacted.size() - 1;
  }
  return true;
}

void AppendEscaped(std::string& out, std::string_view text) {
  if (PlainJson(text))
    out += text;
  else
    out += AccessLog::Escape(text);
}

void AppendNumber(std::string& out, long long value) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
  // room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

AccessLogSink::AccessLogSink(int fd, std::size_t maxQueuedBytes)
    : fd_(fd), maxQueued_(maxQueuedBytes) {
  if (fd_ >= 0) writer_ = std::thread(&AccessLogSink::WriteQueued, this);
}

AccessLogSink::~AccessLogSink() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the writer cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  queued_.notify_one();
  writer_.join();
  if (dropped_ > 0) {
    std::cerr << "wavebound-server: " << dropped_
              << " access-log lines were dropped because the log could not be written fast "
                 "enough"
              << std::endl;
  }
}

void AccessLogSink::Write(std::string_view lines) {
  if (fd_ < 0 || lines.empty()) return;
  {
    std::lock_guard lock(mutex_);
    // A chunk is taken whole or not at all: with a limit of 100 and 80 bytes queued, 20 more fit,
    // but 30 are dropped and their newlines counted.
    if (queuedBytes_ + lines.size() > maxQueued_) {
      dropped_ += static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
      return;
    }
    queue_.emplace_back(lines);
    queuedBytes_ += lines.size();
  }
  queued_.notify_one();
}

std::size_t AccessLogSink::droppedLines() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void AccessLogSink::WriteQueued() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Reached with an empty queue only when stopping; while chunks remain, the thread keeps
    // writing even after the stop request.
    if (queue_.empty()) return;
    std::deque<std::string> taken;
    // Taking the whole queue at once keeps the lock short, so Write can add chunks during a slow
    // write.
    taken.swap(queue_);
    lock.unlock();
    for (const std::string& chunk : taken) {
      std::string_view rest = chunk;
      while (!rest.empty()) {
        const ssize_t written = write(fd_, rest.data(), rest.size());
        // An interrupted call is repeated, and a short write goes on from the first byte not yet
        // written.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
      }
    }
    lock.lock();
    // Subtracted only after the writes, so chunks being written still count towards the limit.
    for (const std::string& chunk : taken) queuedBytes_ -= chunk.size();
  }
}

std::string AccessLog::Escape(std::string_view text) {
  // The replace handler matters because dump would otherwise throw on invalid UTF-8.
  const std::string quoted = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Drops the quotes dump puts around the string, since Write adds its own.
  return quoted.substr(1, quoted.size() - 2);
}

void AccessLog::Write(std::string_view remote, std::string_view method, std::string_view target,
                      int status, std::size_t bytes, double seconds) {
  if (!sink_ || !sink_->enabled()) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  pending_ += "{\"time\":";
  AppendNumber(pending_, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  pending_ += ",\"remote\":\"";
  AppendEscaped(pending_, remote);
  pending_ += "\",\"method\":\"";
  AppendEscaped(pending_, method);
  pending_ += "\",\"target\":\"";
  AppendEscaped(pending_, target);
  pending_ += "\",\"status\":";
  AppendNumber(pending_, status);
  pending_ += ",\"bytes\":";
  AppendNumber(pending_, static_cast<long long>(bytes));
  pending_ += ",\"us\":";
  AppendNumber(pending_, std::llround(seconds * 1e6));
  pending_ += "}\n";
  // Checked after a complete line, so a chunk may pass the threshold but never ends in the middle
  // of a line.
  if (pending_.size() >= kChunkBytes) Flush();
}

void AccessLog::Flush() {
  if (pending_.empty()) return;
  if (sink_) sink_->Write(pending_);
  pending_.clear();
}

}  // namespace server
