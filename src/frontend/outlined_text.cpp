/*
 * Blends separately rendered text pieces into one ARGB picture with integer arithmetic.
 * ComposeOutlined first checks every piece and unites their outlined rectangles, then lays all
 * rings and after them all glyphs into a Picture whose pixels start transparent. Picture keeps its
 * colours premultiplied while layers pile up, and Surface divides the alpha back out once at the
 * end.
 */
#include "frontend/outlined_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace frontend {
namespace {

// A pixel while the layers are laid: channels premultiplied and kept times 255,
// so the layers add up without rounding.
struct Layered {
  std::uint32_t r = 0, g = 0, b = 0, a = 0;
};

class Picture {
 public:
  explicit Picture(SDL_Rect bounds)
      : bounds_(bounds), pixels_(static_cast<std::size_t>(bounds.w) * bounds.h) {}

  // `layer` over the picture with its top-left corner at `at`, its alpha scaled
  // by `opacity`, blending as SDL blends a copy.
  void Lay(const SDL_Surface* layer, SDL_Point at, std::uint32_t opacity) {
    // Nothing is clipped here: the layer must lie wholly inside the bounds, which ComposeOutlined
    // ensures by sizing them for every offset.
    for (int y = 0; y < layer->h; ++y) {
      const auto* source = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(layer->pixels) + y * layer->pitch);
      Layered* row = pixels_.data() + static_cast<std::size_t>(at.y + y - bounds_.y) * bounds_.w +
                     at.x - bounds_.x;
      for (int x = 0; x < layer->w; ++x) {
        const std::uint32_t p = source[x];
        const std::uint32_t a = (p >> 24) * opacity / 255;
        if (a == 0) continue;
        const std::uint32_t keep = 255 - a;
        Layered& under = row[x];
        // White at alpha 128 over an empty pixel stores 255 * 128 = 32640. No sum passes 255 *
        // 255, so 32 bits leave ample room.
        under.r = ((p >> 16) & 0xff) * a + under.r * keep / 255;
        under.g = ((p >> 8) & 0xff) * a + under.g * keep / 255;
        under.b = (p & 0xff) * a + under.b * keep / 255;
        under.a = a + under.a * keep / 255;
      }
    }
  }

  // The picture in straight ARGB8888, or null.
  SDL_Surface* Surface() const {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, bounds_.w, bounds_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    for (int y = 0; y < bounds_.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                   y * out->pitch);
      for (int x = 0; x < bounds_.w; ++x) {
        const Layered& p = pixels_[static_cast<std::size_t>(y) * bounds_.w + x];
        if (p.a == 0) {
          row[x] = 0;
          continue;
        }
        // Adding half the alpha rounds to nearest. The cap is needed because alpha is truncated at
        // each layer: two white layers of alpha 1 give colour 255 + 254 = 509 over alpha 1.
        const auto straight = [&p](std::uint32_t c) {
          return std::min<std::uint32_t>(255, (c + p.a / 2) / p.a);
        };
        row[x] = (p.a << 24) | (straight(p.r) << 16) | (straight(p.g) << 8) | straight(p.b);
      }
    }
    return out;
  }

 private:
  SDL_Rect bounds_;
  std::vector<Layered> pixels_;
};

// Lay reads whole 32-bit pixels with alpha in the top byte, so no other format will do.
bool Usable(const SDL_Surface* surface) {
  return surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SDL_Surface* ComposeOutlined(const std::vector<OutlinedPiece>& pieces, float pixels, Uint8 opacity,
                             SDL_Point& origin) {
  // A copy at a fractional place lands on the whole pixel below it.
  const int before = static_cast<int>(std::floor(-pixels));
  const int after = static_cast<int>(std::floor(pixels));
  SDL_Rect bounds{0, 0, 0, 0};
  for (const OutlinedPiece& piece : pieces) {
    if (!Usable(piece.glyphs) || !Usable(piece.rings)) return nullptr;
    // With `pixels` 1.5 the offsets are -2 and 1, so a piece 10 wide needs 10 + 1 + 2 = 13
    // columns.
    const SDL_Rect ringed{piece.at.x + before, piece.at.y + before,
                          std::max(piece.glyphs->w, piece.rings->w) + after - before,
                          std::max(piece.glyphs->h, piece.rings->h) + after - before};
    if (bounds.w <= 0) {
      bounds = ringed;
    } else {
      SDL_UnionRect(&bounds, &ringed, &bounds);
    }
  }
  // Also the way out for an empty list; `origin` is then left untouched.
  if (bounds.w <= 0 || bounds.h <= 0) return nullptr;
  Picture picture(bounds);
  const int b = before;
  const int a = after;
  const SDL_Point offsets[] = {{b, b}, {0, b}, {a, b}, {b, 0}, {a, 0}, {b, a}, {0, a}, {a, a}};
  for (const OutlinedPiece& piece : pieces) {
    for (const SDL_Point offset : offsets) {
      picture.Lay(piece.rings, {piece.at.x + offset.x, piece.at.y + offset.y}, opacity);
    }
  }
  for (const OutlinedPiece& piece : pieces) picture.Lay(piece.glyphs, piece.at, opacity);
  origin = {bounds.x, bounds.y};
  return picture.Surface();
}

}  // namespace frontend
