#pragma once

#include "platform/scene.h"

namespace content {

// The name of the playfield bundle on the content server, of its file, and of the
// object inside it.
inline constexpr const char* kPlayfieldAsset = "playfield";
// The version under which devices cache it: raise it when the playfield changes.
inline constexpr int kPlayfieldVersion = 3;

// The object that brings the playfield in at scene start, with its download screen: a
// panel over the whole canvas (so nothing behind it can be pressed while the playfield
// is on its way) with a title, a status line and the download bar.
void BuildPlayfieldLoader(platform::Scene& scene);

}  // namespace content
