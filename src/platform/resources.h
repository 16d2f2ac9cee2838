#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Assets the game loads by path ("Databases/ItemDatabase"), as JSON documents. The
// content registers them before a scene is built; the game reads them when it needs
// them. A path nobody registered reads as nothing, which the reader logs and survives.
class Resources {
 public:
  // Stores `document` under `path`, replacing what was there.
  static void Register(std::string path, nlohmann::json document);
  static std::optional<nlohmann::json> Load(std::string_view path);
};

}  // namespace platform
