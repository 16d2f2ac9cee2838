/*
 * Checks JSON pictures key by key, builds shared SpritePicture objects from them, and picks parts
 * out of a list by name. The readers treat an absent key as success and leave the default alone,
 * but a known key with an unfit value, null included, fails the whole picture. Each failure writes
 * its reason through `problem` without testing the pointer, so callers must pass a real one.
 */
#include "platform/sprites/sprite_picture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/hex_color.h"

namespace platform {
namespace {

bool ReadColor(const nlohmann::json& json, const char* key, Color& out, std::string* problem) {
  auto it = json.find(key);
  if (it == json.end()) return true;
  if (it->is_string()) {
    if (std::optional<Color> color = ParseHexColor(it->get_ref<const std::string&>())) {
      out = *color;
      return true;
    }
  }
  *problem = std::string("the picture colour \"") + key + "\" is not RRGGBB: " + it->dump();
  return false;
}

bool ReadText(const nlohmann::json& json, const char* key, std::string& out, std::string* problem) {
  auto it = json.find(key);
  if (it == json.end()) return true;
  if (it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  *problem = std::string("the picture's \"") + key + "\" is not a text: " + it->dump();
  return false;
}

}  // namespace

Picture ReadPicture(const nlohmann::json& json, std::string* problem) {
  if (!json.is_object()) {
    *problem = "a picture is not an object: " + json.dump();
    return nullptr;
  }
  auto picture = std::make_shared<SpritePicture>();
  // The chain stops at the first failure, so *problem keeps the reason for that key.
  if (!ReadText(json, "name", picture->name, problem) ||
      !ReadText(json, "shape", picture->shape, problem) ||
      !ReadColor(json, "main", picture->main, problem) ||
      !ReadColor(json, "second", picture->second, problem) ||
      !ReadColor(json, "trim", picture->trim, problem)) {
    return nullptr;
  }
  auto size = json.find("size");
  if (size != json.end()) {
    // The number check comes first because get<float>() throws on text; 0 and -1 are both refused.
    if (!size->is_number() || size->get<float>() <= 0) {
      *problem = "the picture's size is not a positive number: " + size->dump();
      return nullptr;
    }
    picture->size = size->get<float>();
  }
  return picture;
}

std::vector<Picture> PartsNamed(const std::vector<Picture>& parts,
                                std::initializer_list<std::string_view> names) {
  std::vector<Picture> kept;
  for (const Picture& part : parts) {
    // A null part is skipped before its name is read; parts that share a wanted name are all kept.
    if (part != nullptr && std::find(names.begin(), names.end(), part->name) != names.end()) {
      kept.push_back(part);
    }
  }
  return kept;
}

}  // namespace platform
