/*
 * Turns JSON into named sprite entries and answers lookups on them. Load passes each list item
 * through ReadEntry, which leans on ReadPicture for the drawings, and hands what reads well to
 * Add; both Find overloads scan the vector that Group returns. Entries live inside those vectors,
 * so a later Add to the same group, a Load or a Clear can leave earlier pointers from Find
 * dangling.
 */
#include "platform/sprites/sprite_library.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {
namespace {

bool ReadEntry(const nlohmann::json& json, SpriteEntry& entry, std::string& problem) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    problem = "an entry has no name";
    return false;
  }
  entry.name = json["name"].get<std::string>();
  // A collection that is not text is skipped silently and stays empty, whereas a bad picture or
  // part refuses the whole entry.
  if (auto it = json.find("collection"); it != json.end() && it->is_string()) {
    entry.collection = it->get<std::string>();
  }
  if (auto it = json.find("picture"); it != json.end()) {
    entry.picture = ReadPicture(*it, &problem);
    if (entry.picture == nullptr) return false;
  }
  if (auto it = json.find("parts"); it != json.end()) {
    if (!it->is_array()) {
      problem = "the parts of " + entry.name + " are not a list";
      return false;
    }
    for (const nlohmann::json& part : *it) {
      Picture picture = ReadPicture(part, &problem);
      if (picture == nullptr) return false;
      entry.parts.push_back(std::move(picture));
    }
  }
  return true;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::Load(const nlohmann::json& groups) {
  groups_.clear();
  if (!groups.is_object()) {
    Log::Write("The sprite library is not an object of groups, so it stays empty.");
    return;
  }
  for (const auto& [group, entries] : groups.items()) {
    if (!entries.is_array()) {
      Log::Write("The sprite library group " + group + " is not a list; it is left out.");
      continue;
    }
    for (const nlohmann::json& json : entries) {
      // A fresh entry for each item matters: ReadEntry may fail with the name and some parts
      // already filled in, and that half-read entry is dropped here.
      SpriteEntry entry;
      std::string problem;
      if (ReadEntry(json, entry, problem)) {
        Add(group, std::move(entry));
      } else {
        Log::Write("A sprite library entry of " + group + " is left out: " + problem);
      }
    }
  }
}

void SpriteLibrary::Add(const std::string& group, SpriteEntry entry) {
  // The group is created by its first entry, so a group whose list yields none does not appear in
  // the map.
  groups_[group].push_back(std::move(entry));
}

const std::vector<SpriteEntry>& SpriteLibrary::Group(std::string_view group) const {
  // Static, so the reference returned for an unknown group outlives the call.
  static const std::vector<SpriteEntry> kNone;
  auto it = groups_.find(group);
  return it != groups_.end() ? it->second : kNone;
}

const SpriteEntry* SpriteLibrary::Find(std::string_view group, std::string_view name) const {
  for (const SpriteEntry& entry : Group(group)) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const SpriteEntry* SpriteLibrary::Find(std::string_view group, std::string_view name,
                                       std::string_view collection) const {
  for (const SpriteEntry& entry : Group(group)) {
    if (entry.name == name && entry.collection == collection) return &entry;
  }
  return nullptr;
}

}  // namespace platform
