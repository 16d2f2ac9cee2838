#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/vec3.h"

namespace platform {

class Component;
class GameObject;

// One component of a template: its registered type name and its field values.
struct ComponentSpec {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
};

// A stored scene object as data: copying it (Scene::Instantiate) builds a new object
// with these components, children and look. The playfield bundle carries templates as
// JSON in this shape:
//   {"name":…, "tag":…, "active":true, "position":[x,y,z], "look":{…},
//    "components":[{"type":…, "fields":{…}}], "children":[…]}
struct Template {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 localPosition;
  nlohmann::json look = nlohmann::json::object();
  std::vector<ComponentSpec> components;
  std::vector<Template> children;

  nlohmann::json ToJson() const;
  // Null (with the reason in *error) when the JSON does not have the shape above, or
  // its children nest deeper than kMaxDepth (downloaded data must not exhaust the stack).
  static std::optional<Template> FromJson(const nlohmann::json& json, std::string* error);
  static constexpr int kMaxDepth = 32;

 private:
  static std::optional<Template> FromJson(const nlohmann::json& json, std::string* error,
                                          int depth);
};

// Component types by name, so that template data can name them.
class ComponentRegistry {
 public:
  using Factory = std::function<Component&(GameObject&, const nlohmann::json& fields)>;
  static void Register(const std::string& type, Factory factory);
  static const Factory* Find(const std::string& type);

  // Registers T: added with AddComponent<T>(), then given its fields through
  // T::ReadFields(const json&) when T has one.
  template <class T>
  static void Register(const std::string& type);
};

// Reads a position written as [x, y] or [x, y, z] (z is 0 when left out); false, with
// out unchanged, for any other shape.
bool ReadVec3(const nlohmann::json& json, Vec3& out);

// Calls read(name, value) for every entry of fields[key] when that is an object of
// named entries (views by name, animation states by name). A value of another shape is
// logged and nothing is read; an absent key reads nothing.
void ReadEntries(
    const nlohmann::json& fields, const char* key,
    const std::function<void(const std::string& name, const nlohmann::json& value)>& read);

// Reads fields[key] into out when present and of a fitting type; a value of the wrong
// type is logged and out keeps its value.
template <class T>
void ReadField(const nlohmann::json& fields, const char* key, T& out) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  try {
    out = it->template get<T>();
  } catch (const nlohmann::json::exception&) {
    Log::Write(std::string("Field ") + key + " has the wrong type: " + it->dump());
  }
}

}  // namespace platform

#include "platform/game_object.h"

template <class T>
void platform::ComponentRegistry::Register(const std::string& type) {
  Register(type, [](GameObject& object, const nlohmann::json& fields) -> Component& {
    T& component = object.AddComponent<T>();
    if constexpr (requires { component.ReadFields(fields); }) component.ReadFields(fields);
    return component;
  });
}
