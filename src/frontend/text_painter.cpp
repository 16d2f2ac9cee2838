/*
 * Draws blocks of styled text from two caches, one of line layouts and one of rendered pictures.
 * Draw fetches the layout, works out a whole-pixel position for each piece, and blits the pieces
 * one by one or, with an outline, as one composed block. A lookup marks its entry as used;
 * EndFrame frees the unmarked ones and clears the marks, so it belongs after the last Draw of a
 * frame.
 */
#include "frontend/text_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <SDL2/SDL_ttf.h>

#include "frontend/frame_drawing.h"
#include "frontend/outlined_text.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

// One key per text, font and colour.
std::string Key(const TextPiece& piece) {
  // The zero byte keeps text and size apart: "a1" at size 2 and "a" at size 12 would otherwise
  // both begin with a12.
  std::string key = piece.text;
  key += '\0';
  key += std::to_string(piece.face.size);
  key += piece.face.bold ? 'b' : '-';
  key += piece.face.italic ? 'i' : '-';
  key += {'\0', static_cast<char>(piece.color.r), static_cast<char>(piece.color.g),
          static_cast<char>(piece.color.b), static_cast<char>(piece.color.a)};
  return key;
}

// One key per laid-out block: the runs with their styles, the size and the
// width.
std::string LayoutKey(const std::vector<platform::TextRun>& runs, float size, int width) {
  // Alignment and box position are left out because Draw applies them afterwards; colours are in
  // because the laid-out pieces carry them.
  std::string key = std::to_string(size) + ' ' + std::to_string(width);
  for (const platform::TextRun& run : runs) {
    const platform::TextStyle& style = run.style;
    key += '\0';
    key += run.text;
    key += '\0';
    for (float value : {style.color.r, style.color.g, style.color.b, style.color.a, style.size}) {
      key += std::to_string(value);
      key += ' ';
    }
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
  }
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

// The pointers are left dangling, so the entry has to be erased or destroyed right after.
void TextPainter::Release(Cached& cached) {
  if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
  if (cached.surface != nullptr) SDL_FreeSurface(cached.surface);
}

TextPainter::~TextPainter() {
  for (auto& [key, cached] : cache_) Release(cached);
}

SDL_Surface* TextPainter::Render(const TextPiece& piece) {
  TTF_Font* font = fonts_.Get(piece.face);
  return font != nullptr ? TTF_RenderUTF8_Blended(font, piece.text.c_str(), piece.color) : nullptr;
}

// The entry is made before rendering, so a failure is kept as a null texture, which Blit skips,
// and is not retried while the piece stays in use.
const TextPainter::Cached& TextPainter::Texture(const TextPiece& piece) {
  auto [slot, added] = cache_.try_emplace(Key(piece));
  slot->second.used = true;
  if (!added) return slot->second;
  SDL_Surface* surface = Render(piece);
  if (surface == nullptr) return slot->second;
  slot->second.texture = BlendedTexture(target_, surface, slot->second.runs);
  SDL_FreeSurface(surface);
  return slot->second;
}

// The cache owns the returned surface, so callers must not free it. The suffix keeps it apart from
// the same piece's texture entry.
SDL_Surface* TextPainter::Surface(const TextPiece& piece) {
  auto [slot, added] = cache_.try_emplace(Key(piece) + '\0' + "pixels");
  slot->second.used = true;
  if (added) slot->second.surface = Render(piece);
  return slot->second.surface;
}

const TextPainter::Cached& TextPainter::Outlined(const Placed& placed, const TextFinish& finish,
                                                 Uint8 opacity) {
  const SDL_FPoint first = placed.front().second;
  const SDL_Color& o = finish.outline;
  std::string key = "outlined";
  for (const auto& [piece, at] : placed) {
    // Offsets count from the first piece, so a block that moves as a whole finds its picture
    // again.
    key += '\0' + Key(*piece) + ' ' + std::to_string(static_cast<int>(at.x - first.x)) + ' ' +
           std::to_string(static_cast<int>(at.y - first.y));
  }
  key += '\0' + std::to_string(finish.outlinePixels);
  // Opacity is baked into the picture, so it is part of the key.
  key += {static_cast<char>(o.r), static_cast<char>(o.g), static_cast<char>(o.b),
          static_cast<char>(o.a), static_cast<char>(opacity)};
  auto [slot, added] = cache_.try_emplace(key);
  // Surface adds to this same map below; a rehash would invalidate slot, but references to
  // elements stay valid.
  Cached& block = slot->second;
  block.used = true;
  if (!added) return block;
  std::vector<OutlinedPiece> pieces;
  for (const auto& [piece, at] : placed) {
    TextPiece ring = *piece;
    ring.color = o;
    // The ring fades with its glyph: outline alpha 200 and piece alpha 128 give 100.
    ring.color.a = static_cast<Uint8>(o.a * piece->color.a / 255);
    pieces.push_back({Surface(*piece),
                      Surface(ring),
                      {static_cast<int>(at.x - first.x), static_cast<int>(at.y - first.y)}});
  }
  SDL_Surface* picture = ComposeOutlined(pieces, finish.outlinePixels, opacity, block.origin);
  if (picture == nullptr) return block;
  block.texture = BlendedTexture(target_, picture, block.runs);
  SDL_FreeSurface(picture);
  return block;
}

const std::vector<TextLine>& TextPainter::Layout(const std::vector<platform::TextRun>& runs,
                                                 float size, int width) {
  auto [slot, added] = layouts_.try_emplace(LayoutKey(runs, size, width));
  slot->second.used = true;
  if (added) slot->second.lines = LayOutText(runs, size, width, fonts_);
  return slot->second.lines;
}

void TextPainter::Blit(const Cached& cached, SDL_FPoint at, float opacity) {
  SDL_Texture* texture = cached.texture;
  if (texture == nullptr) return;
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Textures are shared between draws, so every draw sets its own alpha.
  SDL_SetTextureAlphaMod(texture,
                         static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255)));
  const SDL_FRect where{at.x, at.y, static_cast<float>(w), static_cast<float>(h)};
  PutBlended(target_, texture, cached.runs.get(), where);
}

void TextPainter::Draw(const std::vector<platform::TextRun>& runs, float size,
                       platform::TextAlign align, const SDL_FRect& box, const TextFinish& finish) {
  const std::vector<TextLine>& lines = Layout(runs, size, static_cast<int>(std::floor(box.w)));
  int blockHeight = 0;
  for (const TextLine& line : lines) blockHeight += line.height;
  // These point into the cached layout, which stays put until EndFrame.
  Placed placed;
  // A block taller than its box sticks out evenly: box height 20 and block height 30 start it 5
  // above box.y.
  float top = finish.top ? box.y : box.y + (box.h - blockHeight) / 2;
  for (const TextLine& line : lines) {
    const float left = AlignedX(align, box, line.width);
    for (const TextPiece& piece : line.pieces) {
      // On a line with ascent 20, a piece with ascent 12 starts 8 pixels lower, which puts both on
      // one baseline.
      placed.emplace_back(&piece, SDL_FPoint{std::round(left + piece.x),
                                             std::round(top + line.ascent - piece.ascent)});
    }
    top += line.height;
  }
  if (finish.outlinePixels <= 0) {
    for (const auto& [piece, at] : placed) Blit(Texture(*piece), at, finish.opacity);
    return;
  }
  if (placed.empty()) return;
  // The whole outline goes under every glyph, so no ring covers a neighbouring
  // glyph.
  const auto opacity =
      static_cast<Uint8>(std::lround(std::clamp(finish.opacity, 0.0f, 1.0f) * 255));
  const Cached& block = Outlined(placed, finish, opacity);
  const SDL_FPoint first = placed.front().second;
  // Opacity is 1 here because the picture already contains it.
  Blit(block, {first.x + block.origin.x, first.y + block.origin.y}, 1);
}

void TextPainter::EndFrame() {
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    it = std::exchange(it->second.used, false) ? std::next(it) : layouts_.erase(it);
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      // Erasing a Cached does not free its SDL objects, so that has to come first.
      Release(it->second);
      it = cache_.erase(it);
    }
  }
}

}  // namespace frontend
