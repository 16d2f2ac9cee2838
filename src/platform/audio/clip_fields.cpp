/*
 * Turns clip names in scene data into clips, with ReadClip doing the lookup for both the single
 * field and the list.
 */
#include "platform/audio/clip_fields.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {

ClipRef ReadClip(const nlohmann::json& value) {
  // Null is a proper way to ask for no clip, so it is not logged.
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    Log::Write("A sound clip is named by text, not by " + value.dump());
    return nullptr;
  }
  ClipRef clip = AudioClips::Find(value.get<std::string>());
  if (!clip) Log::Write("There is no sound clip named " + value.get<std::string>());
  return clip;
}

void ReadClipField(const nlohmann::json& fields, const char* key, ClipRef& out) {
  auto it = fields.find(key);
  if (it != fields.end()) out = ReadClip(*it);
}

void ReadClipList(const nlohmann::json& fields, const char* key, std::vector<ClipRef>& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  if (!it->is_array()) {
    Log::Write(std::string("The clip list ") + key + " is not a list: " + it->dump());
    return;
  }
  // Cleared only now, so a missing key or a value that is no list leaves the old clips in place.
  out.clear();
  for (const nlohmann::json& name : *it) {
    if (ClipRef clip = ReadClip(name)) out.push_back(std::move(clip));
  }
}

}  // namespace platform
