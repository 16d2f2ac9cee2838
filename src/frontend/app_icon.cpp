/*
 * Draws one spell icon into an off-screen surface with SDL's software renderer and saves the
 * surface as a PNG.
 */
#include "frontend/app_icon.h"

#include <string>

#include <SDL2/SDL.h>

#include "frontend/frame_drawing.h"
#include "frontend/png_file.h"
#include "frontend/spell_icons.h"
#include "platform/log.h"

namespace frontend {

bool SaveAppIcon(int size, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool saved = false;
  // Also reached when the surface couldn't be created, since no renderer is made then.
  if (renderer == nullptr) {
    platform::Log::Write(std::string("Could not draw the game's icon: ") + SDL_GetError());
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Zero alpha keeps the pixels around the drawing transparent.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    ClearTarget(renderer);
    const float side = static_cast<float>(size);
    DrawSpellIcon(renderer, "magic_weapon_128", SDL_FRect{0, 0, side, side}, 1.0f);
    // SDL may batch draw calls, so they must be carried out before the surface's pixels are read.
    SDL_RenderFlush(renderer);
    std::string error;
    saved = SavePng(surface, file, error);
    if (!saved)
      platform::Log::Write("Could not save the game's icon " + file.string() + ": " + error);
  }
  // The renderer draws into the surface and so has to go first.
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
  return saved;
}

}  // namespace frontend
