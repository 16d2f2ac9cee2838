/*
 * Parses the JSON look of a character into a CharacterLook, checking types and ranges on the way.
 * ReadCharacterLook starts from the struct's defaults and runs one small reader per key. The
 * readers share a contract: an absent key succeeds and leaves the default, while a bad value
 * returns false and sets the problem text. The first failure stops the parse and no partial look
 * is returned.
 */
#include "frontend/character_look.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/hex_color.h"

namespace frontend {
namespace {

using nlohmann::json;

// Reads an optional number that must lie in [low, high]; false when present and not.
bool ReadNumber(const json& look, const char* key, float low, float high, float& out,
                std::string& problem) {
  auto it = look.find(key);
  if (it == look.end()) return true;
  if (it->is_number()) {
    const float value = it->get<float>();
    // Both bounds are allowed, and the output is written only after the value has passed.
    if (std::isfinite(value) && value >= low && value <= high) {
      out = value;
      return true;
    }
  }
  problem = std::string("the \"") + key + "\" of the character look is not a number from " +
            std::to_string(low) + " to " + std::to_string(high);
  return false;
}

// Matches the text exactly, including case. Several names may stand for one value, as "beast" and
// "quadruped" do for the rig.
template <class T>
bool ReadName(const json& look, const char* key,
              const std::vector<std::pair<const char*, T>>& names, T& out, std::string& problem) {
  auto it = look.find(key);
  if (it == look.end()) return true;
  if (it->is_string()) {
    for (const auto& [name, value] : names) {
      if (*it == name) {
        out = value;
        return true;
      }
    }
  }
  // Reached by values that are not strings as well; dump() writes the value as JSON, so a rig of 3
  // is reported as 3.
  problem = std::string("the character look has an unknown \"") + key + "\": " + it->dump();
  return false;
}

bool ReadColor(const json& palette, const char* key, platform::Color& out, std::string& problem) {
  auto it = palette.find(key);
  if (it == palette.end()) return true;
  if (it->is_string()) {
    // A view into the string held by the JSON value, which outlives this call, so nothing is
    // copied.
    std::string_view digits = it->get_ref<const std::string&>();
    // The leading # is optional, and just one is removed before parsing.
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (std::optional<platform::Color> color = platform::ParseHexColor(digits)) {
      out = *color;
      return true;
    }
  }
  problem = std::string("the palette colour \"") + key + "\" is not written as #RRGGBB";
  return false;
}

bool ReadPalette(const json& look, CharacterPalette& palette, std::string& problem) {
  auto it = look.find("palette");
  if (it == look.end()) return true;
  if (!it->is_object()) {
    problem = "the palette of the character look is not an object";
    return false;
  }
  // The chain ends at the first bad colour. Colours read before it stay in the palette, which is
  // harmless because the caller then drops the whole look.
  return ReadColor(*it, "skin", palette.skin, problem) &&
         ReadColor(*it, "hair", palette.hair, problem) &&
         ReadColor(*it, "primary", palette.primary, problem) &&
         ReadColor(*it, "secondary", palette.secondary, problem) &&
         ReadColor(*it, "accent", palette.accent, problem) &&
         ReadColor(*it, "eyes", palette.eyes, problem) &&
         ReadColor(*it, "metal", palette.metal, problem) &&
         ReadColor(*it, "glow", palette.glow, problem);
}

bool ReadFacing(const json& look, int& facing, std::string& problem) {
  auto it = look.find("facing");
  if (it == look.end()) return true;
  // Any number but zero is accepted and reduced to its sign: 2.5 becomes 1 and -0.1 becomes -1.
  // Zero has no direction and is refused.
  if (it->is_number() && it->get<double>() != 0) {
    facing = it->get<double>() > 0 ? 1 : -1;
    return true;
  }
  problem = "the facing of the character look is not 1 or -1";
  return false;
}

bool ReadFeatures(const json& look, std::set<std::string>& features, std::string& problem) {
  auto it = look.find("features");
  if (it == look.end()) return true;
  if (it->is_array()) {
    bool names = true;
    for (const json& feature : *it) {
      // Once an entry is not a string the flag stays false, so nothing after it is stored:
      // ["ears", 3, "bald"] inserts "ears" and then fails. Repeated names collapse in the set, and
      // names are not checked against a known list.
      names = names && feature.is_string();
      if (names) features.insert(feature.get<std::string>());
    }
    if (names) return true;
  }
  problem = "the features of the character look are not a list of names";
  return false;
}

bool ReadEquipment(const json& look, std::map<std::string, std::string>& equipment,
                   std::string& problem) {
  auto it = look.find("equipment");
  if (it == look.end()) return true;
  if (it->is_object()) {
    bool names = true;
    for (const auto& [slot, name] : it->items()) {
      // Works like the feature list, with one bad value failing the whole object. Slot and picture
      // names are stored as written, without a check that they exist.
      names = names && name.is_string();
      if (names) equipment[slot] = name.get<std::string>();
    }
    if (names) return true;
  }
  problem = "the equipment of the character look is not slot names with picture names";
  return false;
}

bool ReadLayer(const json& look, int& layer, std::string& problem) {
  auto it = look.find("layer");
  if (it == look.end()) return true;
  // The JSON type decides, not the value: 2 is accepted but 2.0 is a floating-point number and is
  // refused.
  if (it->is_number_integer()) {
    layer = it->get<int>();
    return true;
  }
  problem = "the layer of the character look is not a whole number";
  return false;
}

}  // namespace

bool IsCharacterLook(const json& look) {
  if (!look.is_object()) return false;
  auto shape = look.find("shape");
  // A shape that is not a string compares unequal, so it needs no type test of its own.
  return shape != look.end() && *shape == "character";
}

std::optional<CharacterLook> ReadCharacterLook(const json& look, std::string& problem) {
  // Callers may reuse one string for many looks; clearing it keeps an old message from surviving a
  // success.
  problem.clear();
  if (!IsCharacterLook(look)) {
    problem = "the look is not a character";
    return std::nullopt;
  }
  CharacterLook c;
  // The && chain fixes the order of the checks, so the problem names the first bad key in this
  // order. With a height of 80 and a bad palette, only the height is reported. Keys that no reader
  // asks for are ignored.
  const bool read = ReadName<Rig>(look, "rig",
                                  {{"humanoid", Rig::kHumanoid},
                                   {"quadruped", Rig::kQuadruped},
                                   {"beast", Rig::kQuadruped},
                                   {"slime", Rig::kSlime}},
                                  c.rig, problem) &&
                    ReadName<Weapon>(look, "weapon",
                                     {{"none", Weapon::kNone},
                                      {"sword", Weapon::kSword},
                                      {"axe", Weapon::kAxe},
                                      {"club", Weapon::kClub},
                                      {"dagger", Weapon::kDagger},
                                      {"staff", Weapon::kStaff}},
                                     c.weapon, problem) &&
                    ReadNumber(look, "height", 0.05f, 50, c.height, problem) &&
                    ReadNumber(look, "head", 0.05f, 0.8f, c.head, problem) &&
                    ReadNumber(look, "limb", 0.01f, 0.5f, c.limb, problem) &&
                    ReadNumber(look, "bulk", 0.2f, 4, c.bulk, problem) &&
                    ReadNumber(look, "aura", 0, 1, c.aura, problem) &&
                    ReadPalette(look, c.palette, problem) && ReadFacing(look, c.facing, problem) &&
                    ReadFeatures(look, c.features, problem) &&
                    ReadEquipment(look, c.equipment, problem) && ReadLayer(look, c.layer, problem);
  if (!read) return std::nullopt;
  // The worn layers are still unset here; DrawCharacterObject fills them in from the scene object
  // at drawing time.
  return c;
}

}  // namespace frontend
