/*
 * Converts the surface to a byte order libpng accepts and writes that copy, leaving the caller's
 * surface unchanged.
 */
#include "frontend/png_file.h"

#include <png.h>

#include <SDL2/SDL.h>

namespace frontend {

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
  if (surface == nullptr) {
    error = "no picture";
    return false;
  }
  const bool alpha = surface->format->Amask != 0;
  // RGBA32 and RGB24 name the order of bytes in memory, so they match the PNG formats below on any
  // machine.
  SDL_Surface* bytes =
      SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
  if (bytes == nullptr) {
    error = SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bytes->w);
  image.height = static_cast<png_uint_32>(bytes->h);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Passing the pitch lets libpng step over padding at row ends.
  const bool written =
      png_image_write_to_file(&image, file.c_str(), 0, bytes->pixels, bytes->pitch, nullptr) != 0;
  if (!written) error = image.message;
  png_image_free(&image);
  SDL_FreeSurface(bytes);
  return written;
}

}  // namespace frontend
