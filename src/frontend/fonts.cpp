/*
 * Opens font faces on demand and resizes them in place, keeping them in a map by bold and italic.
 */
#include "frontend/fonts.h"

#include <algorithm>
#include <string>

namespace frontend {
namespace {

constexpr int kMaxPixelSize = 500;

}  // namespace

Fonts::Fonts(std::filesystem::path directory) : directory_(std::move(directory)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) problems_.Write(std::string("Text cannot be drawn: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, open] : open_) {
    if (open.font != nullptr) TTF_CloseFont(open.font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::Get(bool bold, bool italic, int pixelSize) {
  if (!ready_) return nullptr;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The entry is added before the file is opened and stays if that fails, so a null font marks a
  // face that is not tried again.
  auto [slot, added] = open_.try_emplace({bold, italic});
  Open& open = slot->second;
  if (added) {
    const std::filesystem::path file =
        directory_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    open.font = TTF_OpenFont(file.c_str(), size);
    if (open.font == nullptr) {
      problems_.Write("Could not open the font " + file.string() +
                      ", so its text is not drawn: " + TTF_GetError());
      return nullptr;
    }
    if (italic) TTF_SetFontStyle(open.font, TTF_STYLE_ITALIC);
    open.size = size;
  }
  if (open.font == nullptr) return nullptr;
  if (open.size != size) {
    if (TTF_SetFontSize(open.font, size) != 0) {
      problems_.Write(std::string("A font could not be set to its size: ") + TTF_GetError());
      // The size is now uncertain. Requests are clamped to at least 1, so 0 never matches and the
      // next call sets the size again.
      open.size = 0;
      return nullptr;
    }
    open.size = size;
  }
  return open.font;
}

}  // namespace frontend
