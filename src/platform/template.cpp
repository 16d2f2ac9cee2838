/*
 * Converts templates between JSON and Template trees, and keeps the table of component factories
 * by type name. FromJson checks the shape of the values it takes and gives up on the whole tree at
 * the first misfit, while ReadEntries logs a misfit and reads nothing from it. Component type
 * names are not looked up in the registry here, so a template naming an unregistered type still
 * reads.
 */
#include "platform/template.h"

#include <map>

namespace platform {
namespace {

// Built on first use, so a Register call that runs during static initialisation in another source
// file still finds a constructed map.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory> factories;
  return factories;
}

}  // namespace

bool ReadVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  // All elements are checked before out is written, so [1, "a"] leaves it untouched, while [1, 2]
  // gives (1, 2, 0).
  for (const auto& v : j) {
    if (!v.is_number()) return false;
  }
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
  return true;
}

void ReadEntries(
    const nlohmann::json& fields, const char* key,
    const std::function<void(const std::string& name, const nlohmann::json& value)>& read) {
  auto it = fields.find(key);
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_object()) {
    Log::Write(std::string("Field ") + key + " must be an object of named entries: " + it->dump());
    return;
  }
  for (const auto& [name, value] : it->items()) read(name, value);
}

// Registering a type name again replaces its earlier factory.
void ComponentRegistry::Register(const std::string& type, Factory factory) {
  Factories()[type] = std::move(factory);
}

// The pointer aims into the map and stays valid as other types are added, since std::map does not
// move its nodes.
const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) {
  auto it = Factories().find(type);
  return it == Factories().end() ? nullptr : &it->second;
}

nlohmann::json Template::ToJson() const {
  nlohmann::json j = {{"name", name},
                      {"tag", tag},
                      {"active", active},
                      {"position", {localPosition.x, localPosition.y, localPosition.z}},
                      {"look", look}};
  // Setting the array explicitly makes a template with no components write [] instead of lacking
  // the key.
  j["components"] = nlohmann::json::array();
  for (const ComponentSpec& c : components) {
    j["components"].push_back({{"type", c.type}, {"fields", c.fields}});
  }
  j["children"] = nlohmann::json::array();
  for (const Template& child : children) j["children"].push_back(child.ToJson());
  return j;
}

std::optional<Template> Template::FromJson(const nlohmann::json& j, std::string* error) {
  return FromJson(j, error, 0);
}

std::optional<Template> Template::FromJson(const nlohmann::json& j, std::string* error, int depth) {
  // The error pointer may be null here; the reason is then dropped.
  auto fail = [&](const std::string& why) -> std::optional<Template> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  if (!j.is_object()) return fail("a template must be an object");
  // The root is depth 0, so depth 32 still reads and depth 33 is refused before its own children
  // are visited.
  if (depth > kMaxDepth)
    return fail("templates nest more than " + std::to_string(kMaxDepth) + " deep");
  Template t;
  auto name = j.find("name");
  if (name == j.end() || !name->is_string()) return fail("a template needs a text name");
  t.name = name->get<std::string>();
  if (auto tag = j.find("tag"); tag != j.end()) {
    if (!tag->is_string()) return fail("the tag of " + t.name + " must be text");
    t.tag = tag->get<std::string>();
  }
  if (auto active = j.find("active"); active != j.end()) {
    if (!active->is_boolean()) return fail("the active flag of " + t.name + " must be true/false");
    t.active = active->get<bool>();
  }
  if (auto pos = j.find("position"); pos != j.end() && !ReadVec3(*pos, t.localPosition)) {
    return fail("the position of " + t.name + " must be [x, y] or [x, y, z]");
  }
  if (auto look = j.find("look"); look != j.end()) {
    if (!look->is_object()) return fail("the look of " + t.name + " must be an object");
    t.look = *look;
  }
  if (auto comps = j.find("components"); comps != j.end()) {
    if (!comps->is_array()) return fail("the components of " + t.name + " must be a list");
    for (const auto& c : *comps) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        return fail("a component of " + t.name + " needs a text type");
      }
      ComponentSpec spec{c["type"].get<std::string>()};
      if (auto fields = c.find("fields"); fields != c.end()) {
        if (!fields->is_object()) return fail("the fields of " + spec.type + " must be an object");
        spec.fields = *fields;
      }
      t.components.push_back(std::move(spec));
    }
  }
  if (auto children = j.find("children"); children != j.end()) {
    if (!children->is_array()) return fail("the children of " + t.name + " must be a list");
    for (const auto& c : *children) {
      std::optional<Template> child = FromJson(c, error, depth + 1);
      // The nested call has already put its reason in *error, so that is passed up as it is rather
      // than overwritten.
      if (!child) return std::nullopt;
      t.children.push_back(std::move(*child));
    }
  }
  return t;
}

}  // namespace platform
