#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "items/ui_item_info.h"

namespace persistence {

// Appends a single-precision real as the JSON number that reads back to the same value:
// a whole number as an integer (a potion stock of 7 is written 7), otherwise the
// shortest decimal that parses back to it. A value that is not finite has no JSON form
// and is written null.
void AppendReal(std::string& out, float value);

// Appends the visited fields of a record to `out` as the members of a JSON object
// ("key":value pairs separated by commas, no whitespace), in visiting order.
// Enumerations go as their integer values; a picture reference as its text form.
// Texts that are not valid UTF-8 are written with replacement characters.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out_(out) {}

  void operator()(const char* key, const std::int32_t& value);
  void operator()(const char* key, const float& value) {
    Key(key);
    AppendReal(out_, value);
  }
  void operator()(const char* key, const std::string& value);
  void operator()(const char* key, const platform::IconRef& icon);
  template <class Enum>
  requires std::is_enum_v<Enum>
  void operator()(const char* key, const Enum& value) {
    const auto number = static_cast<std::int32_t>(value);
    (*this)(key, number);
  }

 private:
  void Key(const char* key);

  std::string& out_;
  bool first_ = true;
};

// Reads the visited fields of a record from a JSON object by name. A missing key (or
// null) leaves its field at the record's default, unknown keys are never looked at, and
// "Icon" is never read. A value of the wrong kind (text for a number, a fraction or an
// out-of-range number for an integer, a real beyond single precision) makes the record
// unreadable: ok() turns false and failure() says which field; the fields read so far
// keep what was read. An enumeration reads any 32-bit integer; whether it is one of its
// values is for the load to check (KeepInRange).
class FieldReader {
 public:
  explicit FieldReader(const nlohmann::json& object) : object_(object) {}

  bool ok() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }

  template <class Field>
  void operator()(const char* key, Field& field) {
    if (!ok() || std::string_view(key) == "Icon") return;
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return;
    if (!Read(*it, field)) failure_ = std::string("the field ") + key + " holds " + it->dump();
  }

 private:
  static bool Read(const nlohmann::json& value, std::int32_t& field);
  static bool Read(const nlohmann::json& value, float& field);
  static bool Read(const nlohmann::json& value, std::string& field);
  static bool Read(const nlohmann::json& value, items::UIItemQuality& field);
  static bool Read(const nlohmann::json& value, items::UIEquipmentType& field);
  static bool Read(const nlohmann::json&, platform::IconRef&) { return true; }

  const nlohmann::json& object_;
  std::string failure_;
};

}  // namespace persistence
