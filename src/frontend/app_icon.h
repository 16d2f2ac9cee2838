#pragma once

#include <filesystem>

namespace frontend {

// Saves the game's icon as a square PNG of `size` pixels: the enchanted sword on its
// violet plate, drawn by the same recipe as that spell's icon on the action bar, so the
// desktop shows the picture players know from the game. False (logged) on failure.
bool SaveAppIcon(int size, const std::filesystem::path& file);

}  // namespace frontend
