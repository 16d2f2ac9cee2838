#include "persistence/field_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace persistence {
namespace {

// The integer of a JSON integer within [low, high], or false.
bool ReadInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                 std::int64_t& out) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(high)) return false;
    out = static_cast<std::int64_t>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  out = value.get<std::int64_t>();
  return out >= low && out <= high;
}

// Any 32-bit value reads: one outside the enumeration's values is the load's to bring
// back into range (KeepInRange), so that it does not cost the rest of the file.
template <class Enum>
bool ReadEnum(const nlohmann::json& value, Enum& field) {
  std::int64_t number = 0;
  if (!ReadInteger(value, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), number)) {
    return false;
  }
  field = static_cast<Enum>(number);
  return true;
}

}  // namespace

void AppendReal(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  // Every float of this size is a whole number exactly representable as an integer.
  constexpr float kWhole = 1e15f;
  if (std::trunc(value) == value && std::fabs(value) < kWhole) {
    out.append(text, std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value)).ptr);
    return;
  }
  char* end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  // The reader takes the number as a double and rounds it to a float. The shortest float
  // text may, in rare halfway cases, round to the other neighbour that way; the shortest
  // text of the float's exact double value always comes back.
  if (static_cast<float>(std::strtod(text, nullptr)) != value) {
    end = std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr;
  }
  out.append(text, end);
}

void FieldWriter::Key(const char* key) {
  if (!first_) out_ += ',';
  first_ = false;
  out_ += '"';
  out_ += key;
  out_ += "\":";
}

void FieldWriter::operator()(const char* key, const std::int32_t& value) {
  Key(key);
  char text[16];
  out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void FieldWriter::operator()(const char* key, const std::string& value) {
  Key(key);
  out_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FieldWriter::operator()(const char* key, const platform::IconRef& icon) {
  (*this)(key, icon != nullptr ? icon->type + "/" + icon->id : std::string());
}

bool FieldReader::Read(const nlohmann::json& value, std::int32_t& field) {
  std::int64_t number = 0;
  if (!ReadInteger(value, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), number)) {
    return false;
  }
  field = static_cast<std::int32_t>(number);
  return true;
}

bool FieldReader::Read(const nlohmann::json& value, float& field) {
  if (!value.is_number()) return false;
  // Every double converts to the nearest float (or to infinity beyond the largest one).
  const auto number = static_cast<float>(value.get<double>());
  if (!std::isfinite(number)) return false;
  field = number;
  return true;
}

bool FieldReader::Read(const nlohmann::json& value, std::string& field) {
  if (!value.is_string()) return false;
  field = value.get<std::string>();
  return true;
}

bool FieldReader::Read(const nlohmann::json& value, items::UIItemQuality& field) {
  return ReadEnum(value, field);
}

bool FieldReader::Read(const nlohmann::json& value, items::UIEquipmentType& field) {
  return ReadEnum(value, field);
}

}  // namespace persistence
