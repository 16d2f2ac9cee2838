#pragma once

#include "platform/runtime.h"

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameScene = "Game";

// Registers the game's component types with the template registry and its scenes with
// the runtime: "Loading" (the loading screen, which loads "Game") and "Game".
void RegisterScenes(platform::Runtime& runtime);

}  // namespace content
