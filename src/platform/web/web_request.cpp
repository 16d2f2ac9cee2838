#include "platform/web/web_request.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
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

// Splits "http://host[:port]/path" into the part the client connects to and the
// request target. False for any other scheme or a missing host.
bool SplitUrl(const std::string& url, std::string& origin, std::string& target) {
  constexpr std::string_view scheme = "http://";
  if (url.compare(0, scheme.size(), scheme) != 0) return false;
  const std::size_t slash = url.find('/', scheme.size());
  origin = url.substr(0, slash);
  target = slash == std::string::npos ? "/" : url.substr(slash);
  return origin.size() > scheme.size();
}

void SetLimit(double seconds, void (httplib::Client::*set)(time_t, time_t),
              httplib::Client& client) {
  const double whole = std::floor(seconds);
  (client.*set)(static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6));
}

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
  ++inFlight;
  // The worker owns its share of the state, so a request dropped by its routine
  // finishes harmlessly in the background (bounded by the time limits).
  std::thread([shared = request->shared_, url = std::move(url), limits = Timeouts(), maxBytes] {
    int status = 0;
    std::string error;
    std::string body;
    std::string origin;
    std::string target;
    if (!SplitUrl(url, origin, target)) {
      error = "Unsupported URL";
    } else {
      httplib::Client client(origin);
      client.set_url_encode(false);
      client.set_keep_alive(false);
      SetLimit(limits.connectSeconds, &httplib::Client::set_connection_timeout, client);
      SetLimit(limits.readSeconds, &httplib::Client::set_read_timeout, client);
      SetLimit(limits.readSeconds, &httplib::Client::set_write_timeout, client);
      bool tooLarge = false;
      const auto answer = [&](const httplib::Response& response) {
        const std::string length = response.get_header_value("Content-Length");
        tooLarge = !length.empty() && std::strtoull(length.c_str(), nullptr, 10) > maxBytes;
        return !tooLarge;
      };
      const auto receive = [&](const char* data, std::size_t size) {
        tooLarge = body.size() + size > maxBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
      };
      const auto advance = [&shared](std::uint64_t received, std::uint64_t total) {
        if (total > 0) shared->progress = static_cast<float>(received) / total;
        return true;
      };
      if (httplib::Result result = client.Get(target, answer, receive, advance)) {
        status = result->status;
        if (status < 200 || status > 299) error = "HTTP " + std::to_string(status);
      } else if (tooLarge) {
        error = "The answer is larger than " + std::to_string(maxBytes) + " bytes";
        body.clear();
      } else {
        error = httplib::to_string(result.error());
      }
    }
    std::lock_guard lock(shared->mutex);
    shared->status = status;
    shared->error = std::move(error);
    shared->body = std::move(body);
    shared->finished = true;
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
