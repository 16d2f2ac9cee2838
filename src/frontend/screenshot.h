#pragma once

#include <filesystem>

#include "platform/scene.h"

namespace frontend {

// Draws the scene as it stands onto an offscreen canvas and saves it as a PNG, so a
// screenshot needs neither a window nor a display. False (logged) on failure.
bool SaveScreenshot(const platform::Scene& scene, const std::filesystem::path& file);

// Saves a screenshot for every picture the game has asked for (PictureRequests) and
// tells each asker whether it was saved.
void TakeRequestedPictures(const platform::Scene& scene);

}  // namespace frontend
