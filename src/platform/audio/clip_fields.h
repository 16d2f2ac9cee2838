#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_clip.h"

namespace platform {

// Scene data names clips by their name in AudioClips. A name that is not there, or a
// value that is not a name, is logged and read as no clip.
ClipRef ReadClip(const nlohmann::json& value);
// Reads fields[key] into out when present: a clip name, or null for no clip.
void ReadClipField(const nlohmann::json& fields, const char* key, ClipRef& out);
// Reads fields[key], a list of clip names, into out when present; unknown names are
// left out.
void ReadClipList(const nlohmann::json& fields, const char* key, std::vector<ClipRef>& out);

}  // namespace platform
