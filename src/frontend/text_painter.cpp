#include "frontend/text_painter.h"

#include <cmath>
#include <cstdint>

#include <SDL2/SDL_ttf.h>

namespace frontend {
namespace {

// One key per text, font and colour.
std::string Key(const TextPiece& piece) {
  std::string key = piece.text;
  key += '\0';
  key += std::to_string(reinterpret_cast<std::uintptr_t>(piece.font));
  key += {'\0', static_cast<char>(piece.color.r), static_cast<char>(piece.color.g),
          static_cast<char>(piece.color.b), static_cast<char>(piece.color.a)};
  return key;
}

float AlignedX(platform::TextAlign align, const SDL_FRect& box, int lineWidth) {
  switch (align) {
    case platform::TextAlign::kCenter:
      return box.x + (box.w - lineWidth) / 2;
    case platform::TextAlign::kRight:
      return box.x + box.w - lineWidth;
    case platform::TextAlign::kLeft:
      break;
  }
  return box.x;
}

}  // namespace

TextPainter::~TextPainter() {
  for (auto& [key, cached] : cache_) {
    if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
  }
}

SDL_Texture* TextPainter::Texture(const TextPiece& piece) {
  auto [slot, added] = cache_.try_emplace(Key(piece));
  slot->second.used = true;
  if (!added) return slot->second.texture;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color);
  if (surface == nullptr) return nullptr;
  slot->second.texture = SDL_CreateTextureFromSurface(target_, surface);
  SDL_FreeSurface(surface);
  return slot->second.texture;
}

void TextPainter::Draw(const std::vector<platform::TextRun>& runs, float size,
                       platform::TextAlign align, const SDL_FRect& box) {
  const std::vector<TextLine> lines =
      LayOutText(runs, size, static_cast<int>(std::floor(box.w)), fonts_);
  int blockHeight = 0;
  for (const TextLine& line : lines) blockHeight += line.height;
  float top = box.y + (box.h - blockHeight) / 2;
  for (const TextLine& line : lines) {
    const float left = AlignedX(align, box, line.width);
    for (const TextPiece& piece : line.pieces) {
      SDL_Texture* texture = Texture(piece);
      if (texture == nullptr) continue;
      int w = 0;
      int h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      const SDL_FRect where{std::round(left + piece.x),
                            std::round(top + line.ascent - TTF_FontAscent(piece.font)),
                            static_cast<float>(w), static_cast<float>(h)};
      SDL_RenderCopyF(target_, texture, nullptr, &where);
    }
    top += line.height;
  }
}

void TextPainter::EndFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    }
  }
}

}  // namespace frontend
