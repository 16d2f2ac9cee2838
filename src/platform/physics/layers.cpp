/*
 * Reads physics layers and layer masks from JSON fields. LayerOf turns one value into a layer
 * number, passing text on to Layers::FromName, and both ReadLayer and ReadLayerMask build on it. A
 * missing or null field is skipped without a log line, so the caller's default stands.
 */
#include "platform/physics/layers.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

constexpr std::array<std::pair<const char*, int>, 6> kNames{{
    {"Default", Layers::Default},
    {"Ground", Layers::Ground},
    {"Player", Layers::Player},
    {"Enemy", Layers::Enemy},
    {"Projectile", Layers::Projectile},
    {"Hazard", Layers::Hazard},
}};

std::optional<int> LayerOf(const nlohmann::json& value) {
  // A number with a fraction part, even 8.0, is not an integer in JSON terms here and gives no
  // layer.
  if (value.is_number_integer()) {
    const auto layer = value.get<std::int64_t>();
    if (layer >= 0 && layer < Layers::Count) return static_cast<int>(layer);
    return std::nullopt;
  }
  if (value.is_string()) return Layers::FromName(value.get<std::string>());
  return std::nullopt;
}

}  // namespace

std::optional<int> Layers::FromName(const std::string& name) {
  for (const auto& [known, layer] : kNames) {
    if (name == known) return layer;
  }
  int layer = -1;
  const char* end = name.data() + name.size();
  auto [rest, error] = std::from_chars(name.data(), end, layer);
  // The whole text must be the number: "8" gives 8, while "8x" stops early and "32" is out of
  // range.
  if (error != std::errc() || rest != end || layer < 0 || layer >= Count) return std::nullopt;
  return layer;
}

void ReadLayer(const nlohmann::json& fields, const char* key, int& out) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  if (std::optional<int> layer = LayerOf(*it)) {
    out = *layer;
    return;
  }
  Log::Write(std::string("Field ") + key + " names no physics layer: " + it->dump());
}

void ReadLayerMask(const nlohmann::json& fields, const char* key, std::uint32_t& out) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  // Larger numbers are refused before the cast, which would drop their high bits.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() <= Layers::All) {
    out = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    return;
  }
  if (it->is_array()) {
    std::uint32_t mask = 0;
    bool valid = true;
    // The loop gathers bits: ["Ground", 9] gives 1 << 8 | 1 << 9 = 768. One bad entry rejects the
    // whole list, leaving `out` as it was, whereas an empty list is valid and gives 0, a mask
    // without layers.
    for (const auto& entry : *it) {
      std::optional<int> layer = LayerOf(entry);
      valid = valid && layer.has_value();
      if (layer) mask |= Layers::Mask(*layer);
    }
    if (valid) {
      out = mask;
      return;
    }
  }
  Log::Write(std::string("Field ") + key + " is no physics layer mask: " + it->dump());
}

}  // namespace platform
