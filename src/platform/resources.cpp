/*
 * Keeps registered JSON documents in one process-wide map and hands out copies of them.
 */
#include "platform/resources.h"

#include <map>

namespace platform {
namespace {

// std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, nlohmann::json, std::less<>>& Store() {
  static std::map<std::string, nlohmann::json, std::less<>> store;
  return store;
}

}  // namespace

void Resources::Register(std::string path, nlohmann::json document) {
  Store()[std::move(path)] = std::move(document);
}

std::optional<nlohmann::json> Resources::Load(std::string_view path) {
  auto it = Store().find(path);
  if (it == Store().end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
