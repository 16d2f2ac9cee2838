/*
 * Runs each GET on a detached worker thread and hands its outcome to the asking thread through a
 * block both of them own. Get() raises the in-flight count and starts the worker; the worker fills
 * the block under its mutex and then lowers the count; isDone() moves the result into the
 * request's own fields, which the accessors read without a lock. The time limits are shared by all
 * requests behind a separate mutex. EscapeUrl stands apart and works byte by byte.
 */
#include "platform/web/web_request.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

std::atomic<int> inFlight{0};
// Guards the last decrement of inFlight, so that a waiter never misses it.
std::mutex idleMutex;
std::condition_variable idleChanged;
std::mutex timeoutsMutex;
WebTimeouts timeouts;

}  // namespace

struct WebRequest::Shared {
  std::atomic<float> progress{0};
  std::mutex mutex;
  bool finished = false;
  int status = 0;
  std::string error;
  std::string body;
};

WebRequest::WebRequest() : shared_(std::make_shared<Shared>()) {}
WebRequest::~WebRequest() = default;

void WebRequest::SetTimeouts(WebTimeouts value) {
  std::lock_guard lock(timeoutsMutex);
  timeouts = value;
}

int WebRequest::InFlight() {
  return inFlight.load();
}

bool WebRequest::WaitUntilIdle(double maxSeconds) {
  std::unique_lock lock(idleMutex);
  return idleChanged.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                              [] { return inFlight.load() == 0; });
}

WebTimeouts WebRequest::Timeouts() {
  std::lock_guard lock(timeoutsMutex);
  return timeouts;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::size_t maxBytes) {
  std::shared_ptr<WebRequest> request(new WebRequest());
  // Counted before the thread exists, so a WaitUntilIdle() called right after Get() cannot see
  // zero while this request has yet to run.
  ++inFlight;
  // The worker owns its share of the state, so a request dropped by its routine
  // finishes harmlessly in the background (bounded by the time limits).
  std::thread([shared = request->shared_, url = std::move(url), limits = Timeouts(), maxBytes] {
    const auto advance = [&shared](std::uint64_t received, std::uint64_t total) {
      // While the total is unknown there is nothing to divide by, and progress keeps its last
      // value.
      if (total > 0) shared->progress = static_cast<float>(received) / total;
    };
    HttpAnswer answer = HttpGet(url, limits, maxBytes, advance);
    if (answer.error.empty() && (answer.status < 200 || answer.status > 299)) {
      answer.error = "HTTP " + std::to_string(answer.status);
    }
    std::lock_guard lock(shared->mutex);
    shared->status = answer.status;
    shared->error = std::move(answer.error);
    shared->body = std::move(answer.body);
    shared->finished = true;
    // Taken after the result is stored, so once WaitUntilIdle() has returned true, isDone() finds
    // the answer of each request it waited for.
    std::lock_guard idle(idleMutex);
    if (--inFlight == 0) idleChanged.notify_all();
  }).detach();
  return request;
}

bool WebRequest::isDone() {
  if (done_) return true;
  std::lock_guard lock(shared_->mutex);
  if (!shared_->finished) return false;
  status_ = shared_->status;
  // The move empties the shared strings; the done_ check above keeps a later call from moving them
  // again over the result.
  error_ = std::move(shared_->error);
  body_ = std::move(shared_->body);
  done_ = true;
  return true;
}

float WebRequest::progress() const {
  return done_ ? 1.0f : shared_->progress.load();
}

WaitForWebRequest::WaitForWebRequest(std::shared_ptr<WebRequest> request)
    : WaitUntil{[request = std::move(request)] { return request->isDone(); }} {}

std::string EscapeUrl(std::string_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(segment.size());
  for (const char c : segment) {
    // Unsigned, so bytes from 0x80 up do not turn negative and both halves index kHex within 0 to
    // 15: "/" is 0x2F and becomes "%2F".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

}  // namespace platform
