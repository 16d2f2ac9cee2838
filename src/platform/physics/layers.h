#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The named physics layers. A collider lies on one layer (its category bit, 0 … 31)
// and collides with the layers of its mask.
struct Layers {
  static constexpr int Default = 0;
  static constexpr int Ground = 8;
  static constexpr int Player = 9;
  static constexpr int Enemy = 10;
  static constexpr int Projectile = 11;
  static constexpr int Hazard = 12;
  static constexpr int Count = 32;

  static constexpr std::uint32_t All = 0xFFFFFFFFu;
  static constexpr std::uint32_t Mask(int layer) {
    return layer >= 0 && layer < Count ? 1u << layer : 0u;
  }

  // The layer with this name ("Ground"), or a number written as text ("8").
  static std::optional<int> FromName(const std::string& name);
};

// Reads fields[key] as a layer: a name or a number 0 … 31. Anything else is logged and
// out keeps its value.
void ReadLayer(const nlohmann::json& fields, const char* key, int& out);
// Reads fields[key] as a layer mask: a number (the bits), or a list of layer names and
// numbers. Anything else is logged and out keeps its value.
void ReadLayerMask(const nlohmann::json& fields, const char* key, std::uint32_t& out);

}  // namespace platform
