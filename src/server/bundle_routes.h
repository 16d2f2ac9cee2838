#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "server/router.h"

namespace server {

// The content server's bundles below its base path ("/quessa/bundles/"):
//   <asset name>   the file <asset name>.bundle of the bundle directory
// with its length, an entity tag from its SHA-256 and 304 for a matching If-None-Match.
// A name outside [A-Za-z0-9._-], starting with '.', or longer than 128 characters
// answers 404 before the file system is touched; the name is taken from the raw
// target, so "%2F" or "%00" never become a separator or a NUL.
class BundleRoutes : public RouteFamily {
 public:
  explicit BundleRoutes(std::filesystem::path directory) : directory_(std::move(directory)) {}

  void Handle(std::string_view rest, Reply reply) override;
  void Handle(std::string_view rest, std::string_view ifNoneMatch, Reply reply) override;

 private:
  std::filesystem::path directory_;
};

// The path of the content server's bundles on every server.
inline constexpr const char* kBundlePath = "/quessa/bundles/";

}  // namespace server
