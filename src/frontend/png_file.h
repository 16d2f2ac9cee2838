#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace frontend {

// Writes the surface as a PNG file: RGBA when the surface has an alpha channel, RGB
// otherwise. False, with `error` saying why, when it cannot be written.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace frontend
