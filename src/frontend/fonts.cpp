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
  for (auto& [key, font] : open_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::Get(bool bold, bool italic, int pixelSize) {
  if (!ready_) return nullptr;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto [slot, added] = open_.try_emplace({bold, italic, size}, nullptr);
  if (!added) return slot->second;
  const std::filesystem::path file = directory_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) {
    problems_.Write("Could not open the font " + file.string() +
                    ", so its text is not drawn: " + TTF_GetError());
    return nullptr;
  }
  if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
  slot->second = font;
  return font;
}

}  // namespace frontend
