/*
 * Serves bundle files by name: the name is checked before it becomes a path, the file is read
 * whole, and a tag made from its contents decides between a full answer and a 304.
 */
#include "server/bundle_routes.h"

#include <optional>

#include "platform/bundles/bundle_file.h"
#include "platform/bundles/installed_bundles.h"
#include "platform/bundles/sha256.h"
#include "platform/files.h"

namespace server {

void BundleRoutes::Handle(std::string_view rest, Reply reply) {
  Handle(rest, {}, std::move(reply));
}

void BundleRoutes::Handle(std::string_view rest, std::string_view ifNoneMatch, Reply reply) {
  if (!platform::IsBundleName(rest)) return reply({404, "not found\n"});
  const std::filesystem::path file = directory_ / (std::string(rest) + ".bundle");
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return reply({404, "not found\n"});
  std::optional<std::string> bytes = platform::ReadFile(file);
  // The size is checked after reading, and a bundle over the limit is answered like an unreadable
  // one.
  if (!bytes || bytes->size() > platform::kMaxBundleBytes) {
    return reply({503, "the bundle cannot be read\n"});
  }
  // The quotes are part of the tag, so a client's header must contain them to match.
  const std::string etag = "\"" + platform::Sha256Hex(*bytes).substr(0, 32) + "\"";
  if (ifNoneMatch == etag || ifNoneMatch == "*") {
    return reply({304, "", "application/octet-stream", etag});
  }
  reply({200, std::move(*bytes), "application/octet-stream", etag});
}

}  // namespace server
