#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

inline constexpr std::size_t kMaxTargetBytes = 1024;

// What a handler answers: a status and a body, plain text unless it says otherwise;
// an entity tag lets a client ask again with If-None-Match and get 304.
struct Response {
  static constexpr const char* kPlainText = "text/plain; charset=utf-8";

  Response(int status = 200, std::string body = {}, std::string contentType = kPlainText,
           std::string etag = {})
      : status(status),
        body(std::move(body)),
        contentType(std::move(contentType)),
        etag(std::move(etag)) {}

  int status;
  std::string body;
  std::string contentType;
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
