/*
 * Reads the JSON description of how something looks into drawing values. ReadBoxLook checks the
 * shape and then runs one reader per field, each of which returns false for a malformed value.
 * Size is required, while colour, layer and detail keep the defaults of BoxLook when absent.
 * HasShape and HexColorOr are separate, lenient lookups that report no problem.
 */
#include "frontend/look.h"

#include "frontend/paint.h"
#include "platform/hex_color.h"

namespace frontend {
namespace {

bool ReadSize(const nlohmann::json& look, BoxLook& box) {
  auto size = look.find("size");
  if (size == look.end() || !size->is_array() || size->size() != 2) return false;
  if (!(*size)[0].is_number() || !(*size)[1].is_number()) return false;
  box.width = (*size)[0].get<float>();
  box.height = (*size)[1].get<float>();
  // Zero is allowed, a negative size is not. The box is already written by then, but ReadBoxLook
  // discards it on failure.
  return box.width >= 0 && box.height >= 0;
}

bool ReadColor(const nlohmann::json& look, BoxLook& box) {
  auto color = look.find("color");
  if (color == look.end()) return true;
  if (!color->is_array() || color->size() < 3 || color->size() > 4) return false;
  for (const nlohmann::json& channel : *color) {
    if (!channel.is_number()) return false;
  }
  platform::Color c{(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>()};
  if (color->size() == 4) c.a = (*color)[3].get<float>();
  box.color = ToSdlColor(c);
  return true;
}

bool ReadLayer(const nlohmann::json& look, BoxLook& box) {
  auto layer = look.find("layer");
  if (layer == look.end()) return true;
  if (!layer->is_number_integer()) return false;
  box.layer = layer->get<int>();
  return true;
}

bool ReadDetail(const nlohmann::json& look, BoxLook& box) {
  auto detail = look.find("detail");
  if (detail == look.end()) return true;
  if (!detail->is_string()) return false;
  box.detail = detail->get<std::string>();
  return true;
}

}  // namespace

// An empty result has two meanings, told apart by the problem text: if that is empty too, there is
// simply no look (null or {}); otherwise the look was rejected.
std::optional<BoxLook> ReadBoxLook(const nlohmann::json& look, std::string& problem) {
  problem.clear();
  if (look.is_null() || (look.is_object() && look.empty())) return std::nullopt;
  if (!look.is_object()) {
    problem = "the look is not an object";
    return std::nullopt;
  }
  auto shape = look.find("shape");
  if (shape == look.end() || !shape->is_string() || *shape != "box") {
    problem = "the look has a shape that cannot be drawn: " +
              (shape == look.end() ? std::string("none") : shape->dump());
    return std::nullopt;
  }
  BoxLook box;
  // The chain stops at the first reader that fails, so one problem is reported at a time.
  if (!ReadSize(look, box))
    problem = "the size of the box look is not two numbers of at least 0";
  else if (!ReadColor(look, box))
    problem = "the colour of the box look is not 3 or 4 numbers";
  else if (!ReadLayer(look, box))
    problem = "the layer of the box look is not a whole number";
  else if (!ReadDetail(look, box))
    problem = "the detail of the box look is not a name";
  if (!problem.empty()) return std::nullopt;
  return box;
}

bool HasShape(const nlohmann::json& look, const char* shape) {
  if (!look.is_object()) return false;
  auto it = look.find("shape");
  return it != look.end() && it->is_string() && *it == shape;
}

SDL_Color HexColorOr(const nlohmann::json& look, const char* key, SDL_Color fallback) {
  // On a value that is not an object, find returns end(), so such a look yields the fallback, as
  // does text that does not parse as a colour.
  auto it = look.find(key);
  if (it == look.end() || !it->is_string()) return fallback;
  std::optional<platform::Color> color = platform::ParseHexColor(it->get<std::string>());
  return color ? ToSdlColor(*color) : fallback;
}

}  // namespace frontend
