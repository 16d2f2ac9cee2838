#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

inline constexpr std::size_t kMaxTargetBytes = 1024;

// An answer's body: bytes of its own, or bytes shared with a cache, which hands one
// immutable buffer to every answer that carries it instead of a copy each.
class Body {
 public:
  Body() = default;
  Body(std::string bytes) : owned_(std::move(bytes)) {}
  Body(const char* bytes) : owned_(bytes) {}
  Body(std::shared_ptr<const std::string> bytes) : shared_(std::move(bytes)) {}

  std::string_view view() const { return shared_ ? std::string_view(*shared_) : owned_; }

 private:
  std::string owned_;
  std::shared_ptr<const std::string> shared_;
};

// What a handler answers: a status and a body, plain text unless it says otherwise;
// an entity tag lets a client ask again with If-None-Match and get 304. The content
// type is a constant text (it is not copied).
struct Response {
  static constexpr std::string_view kPlainText = "text/plain; charset=utf-8";

  Response(int status = 200, Body body = {}, std::string_view contentType = kPlainText,
           std::string etag = {})
      : status(status), body(std::move(body)), contentType(contentType), etag(std::move(etag)) {}

  int status;
  Body body;
  std::string_view contentType;
  std::string etag;
};

using Reply = std::function<void(Response)>;

// One family of routes below a path prefix (the leaderboard's "/lb/", later others).
// A handler gets the raw rest of the target after the prefix, never a decoded path,
// so an escaped "/" inside a segment cannot split it; it answers through `reply`
// exactly once, at once or later from another thread.
class RouteFamily {
 public:
  virtual ~RouteFamily() = default;
  virtual void Handle(std::string_view rest, Reply reply) = 0;
  // The same with the request's If-None-Match header (empty when it has none), for
  // families that answer with entity tags.
  virtual void Handle(std::string_view rest, std::string_view ifNoneMatch, Reply reply) {
    static_cast<void>(ifNoneMatch);
    Handle(rest, std::move(reply));
  }
  // The rest of a target of this family as the access log may show it: secrets in it
  // replaced by "…".
  virtual std::string Redact(std::string_view rest) const { return Scrub(std::string(rest)); }
  // Any text with this family's secrets replaced by "…" (for targets of other families
  // or of none, which may still carry them).
  virtual std::string Scrub(std::string text) const { return text; }
};

// Sends a raw request target to the family whose prefix it starts with. Targets over
// kMaxTargetBytes answer 414 before any matching; unknown ones 404.
class Router {
 public:
  void Add(std::string prefix, std::shared_ptr<RouteFamily> family);
  void Route(std::string_view target, Reply reply, std::string_view ifNoneMatch = {}) const;
  std::string Redact(std::string_view target) const;

 private:
  const std::pair<std::string, std::shared_ptr<RouteFamily>>* Find(std::string_view target) const;
  std::vector<std::pair<std::string, std::shared_ptr<RouteFamily>>> families_;
};

}  // namespace server
