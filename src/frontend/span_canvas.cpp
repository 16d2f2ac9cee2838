#include "frontend/span_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/canvas.h"
#include "frontend/frame_drawing.h"

namespace frontend {
namespace {

using Pixel = std::uint32_t;

// `color` over the pixel `under`, as SDL blends: the channels mixed by the alpha.
Pixel Over(SDL_Color color, Pixel under) {
  const Pixel a = color.a;
  const Pixel keep = 255 - a;
  auto mix = [&](Pixel c, int shift) {
    return ((c * a + ((under >> shift) & 0xff) * keep + 127) / 255) << shift;
  };
  const Pixel alpha = a + (((under >> 24) * keep + 127) / 255);
  return (alpha << 24) | mix(color.r, 16) | mix(color.g, 8) | mix(color.b, 0);
}

// The four bytes of two pixels added byte by byte, each capped at 255, in plain word
// arithmetic the compiler turns into vector code: the low seven bits of each byte add
// with room for their carry, the top bits are added into that, and a byte whose sum
// carried out of it is set to 255.
Pixel AddCapped(Pixel p, Pixel q) {
  constexpr Pixel kLow = 0x7f7f7f7fu;
  constexpr Pixel kTop = 0x80808080u;
  const Pixel low = (p & kLow) + (q & kLow);
  const Pixel over = ((p & q) | (low & (p | q))) & kTop;
  return (low ^ ((p ^ q) & kTop)) | ((over >> 7) * 0xffu);
}

// Two channels of a pixel side by side in the low bytes of two 16-bit lanes, the way
// the blends below work on them: red and blue, or alpha and green.
constexpr Pixel kLanes = 0x00ff00ffu;

// Each lane (at most 255 × 255) divided by 255, rounded down: exact over that range.
Pixel LanesBy255(Pixel lanes) {
  return ((lanes + 0x00010001u + ((lanes >> 8) & kLanes)) >> 8) & kLanes;
}

// How many light sprites (one per radius) are kept.
constexpr std::size_t kLightSprites = 12;

// Frames whose pixels hold red, green and blue in the bytes of an ARGB word, with or
// without alpha, are drawn into directly.
bool Drawable(const SDL_Surface* surface, int w, int h) {
  return surface != nullptr && surface->w == w && surface->h == h &&
         (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
          surface->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

PictureRuns RunsOf(const SDL_Surface* picture) {
  PictureRuns runs;
  runs.w = picture->w;
  runs.h = picture->h;
  runs.rows.reserve(static_cast<std::size_t>(picture->h) + 1);
  for (int y = 0; y < picture->h; ++y) {
    runs.rows.push_back(static_cast<std::uint32_t>(runs.runs.size()));
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(picture->pixels) +
                                                     y * picture->pitch);
    for (int x = 0; x < picture->w;) {
      const Pixel alpha = row[x] >> 24;
      int end = x + 1;
      const auto same = [&](Pixel a) { return alpha == 255 ? a == 255 : a != 0 && a != 255; };
      if (alpha != 0) {
        while (end < picture->w && same(row[end] >> 24)) ++end;
        runs.runs.push_back(
            {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(end), alpha == 255});
      }
      x = end;
    }
  }
  runs.rows.push_back(static_cast<std::uint32_t>(runs.runs.size()));
  return runs;
}

SpanCanvas::SpanCanvas(SDL_Renderer* target, int w, int h)
    : target_(target), w_(w), h_(h), clipRight_(w), clipBottom_(h) {}

void SpanCanvas::SetClip(const SDL_Rect& clip) {
  clipLeft_ = std::clamp(clip.x, 0, w_);
  clipTop_ = std::clamp(clip.y, 0, h_);
  clipRight_ = std::clamp(clip.x + clip.w, clipLeft_, w_);
  clipBottom_ = std::clamp(clip.y + clip.h, clipTop_, h_);
}

bool SpanCanvas::ready() const {
  return open_ != nullptr || Drawable(FramePixelsOf(target_), w_, h_);
}

SDL_Surface* SpanCanvas::Open() {
  if (open_ != nullptr) return open_;
  SDL_RenderFlush(target_);
  SDL_Surface* frame = FramePixelsOf(target_);
  if (!Drawable(frame, w_, h_) || SDL_LockSurface(frame) != 0) return nullptr;
  open_ = frame;
  return open_;
}

Pixel* SpanCanvas::Row(int y) const {
  return reinterpret_cast<Pixel*>(static_cast<Uint8*>(open_->pixels) + y * open_->pitch);
}

template <class ColorAtRow>
void SpanCanvas::Scan(const CanvasPolygon& polygon, ColorAtRow colorAtRow) {
  if (polygon.size() < 3) return;
  const auto [low, high] = std::minmax_element(
      polygon.begin(), polygon.end(), [](SDL_FPoint a, SDL_FPoint b) { return a.y < b.y; });
  const int first = std::max(clipTop_, static_cast<int>(std::ceil(low->y - 0.5f)));
  const int last = std::min(clipBottom_ - 1, static_cast<int>(std::ceil(high->y - 0.5f)) - 1);
  if (last < first) return;
  // Each edge marks where it crosses the centre line of the rows it spans; a row's span
  // runs from the leftmost to the rightmost crossing.
  const auto rows = static_cast<std::size_t>(last - first + 1);
  from_.assign(rows, INFINITY);
  to_.assign(rows, -INFINITY);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    SDL_FPoint a = polygon[i];
    SDL_FPoint b = polygon[(i + 1) % polygon.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    const int top = std::max(first, static_cast<int>(std::ceil(a.y - 0.5f)));
    const int bottom = std::min(last, static_cast<int>(std::ceil(b.y - 0.5f)) - 1);
    const float slope = (b.x - a.x) / (b.y - a.y);
    for (int y = top; y <= bottom; ++y) {
      const float x = a.x + (static_cast<float>(y) + 0.5f - a.y) * slope;
      const auto row = static_cast<std::size_t>(y - first);
      from_[row] = std::min(from_[row], x);
      to_[row] = std::max(to_[row], x);
    }
  }
  const auto minX = *std::min_element(from_.begin(), from_.end());
  const auto maxX = *std::max_element(to_.begin(), to_.end());
  const int left = std::max(clipLeft_, static_cast<int>(std::ceil(minX - 0.5f)));
  const int right = std::min(clipRight_, static_cast<int>(std::ceil(maxX - 0.5f)));
  if (right <= left || Open() == nullptr) return;
  MarkDrawn(target_, {static_cast<float>(left), static_cast<float>(first),
                      static_cast<float>(right - left), static_cast<float>(last - first + 1)});
  for (int y = first; y <= last; ++y) {
    const auto row = static_cast<std::size_t>(y - first);
    const int x0 = std::max(left, static_cast<int>(std::ceil(from_[row] - 0.5f)));
    const int x1 = std::min(right, static_cast<int>(std::ceil(to_[row] - 0.5f)));
    if (x0 >= x1) continue;
    const SDL_Color color = colorAtRow(static_cast<float>(y) + 0.5f);
    Pixel* pixels = Row(y);
    if (color.a == 255) {
      const Pixel opaque = 0xff000000u | (Pixel{color.r} << 16) | (Pixel{color.g} << 8) | color.b;
      std::fill(pixels + x0, pixels + x1, opaque);
    } else if (color.a > 0) {
      for (int x = x0; x < x1; ++x) pixels[x] = Over(color, pixels[x]);
    }
  }
}

void SpanCanvas::Fill(const CanvasPolygon& polygon, SDL_Color color) {
  Scan(polygon, [color](float) { return color; });
}

void SpanCanvas::FillRect(const SDL_FRect& rect, SDL_Color color) {
  // SDL truncates each of the corner and the size to whole pixels and fills at least one.
  const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  const int x = whole(rect.x);
  const int y = whole(rect.y);
  const int left = std::max(clipLeft_, x);
  const int top = std::max(clipTop_, y);
  const int right = std::min(clipRight_, x + std::max(whole(rect.w), 1));
  const int bottom = std::min(clipBottom_, y + std::max(whole(rect.h), 1));
  if (right <= left || bottom <= top || color.a == 0 || Open() == nullptr) return;
  MarkDrawn(target_, {static_cast<float>(left), static_cast<float>(top),
                      static_cast<float>(right - left), static_cast<float>(bottom - top)});
  if (color.a == 255) {
    const Pixel opaque = 0xff000000u | (Pixel{color.r} << 16) | (Pixel{color.g} << 8) | color.b;
    for (int row = top; row < bottom; ++row) std::fill(Row(row) + left, Row(row) + right, opaque);
    return;
  }
  // As SDL blends a rectangle: the colour's share and what stays of the pixel are each
  // rounded down.
  const Pixel a = color.a;
  const Pixel keep = 255 - a;
  const Pixel added =
      (a << 24) | ((color.r * a / 255) << 16) | ((color.g * a / 255) << 8) | (color.b * a / 255);
  for (int row = top; row < bottom; ++row) {
    Pixel* pixels = Row(row);
    for (int i = left; i < right; ++i) {
      const Pixel p = pixels[i];
      pixels[i] =
          (LanesBy255((p & kLanes) * keep) | (LanesBy255(((p >> 8) & kLanes) * keep) << 8)) + added;
    }
  }
}

void SpanCanvas::Blit(const PictureRuns& runs, const void* pixels, int pitch, SDL_FPoint where) {
  // SDL places a copy at the corner truncated to whole pixels.
  const int x = static_cast<int>(std::clamp(where.x, -1e6f, 1e6f));
  const int y = static_cast<int>(std::clamp(where.y, -1e6f, 1e6f));
  const int top = std::max(clipTop_, y);
  const int bottom = std::min(clipBottom_, y + runs.h);
  const int left = std::max(clipLeft_, x);
  const int right = std::min(clipRight_, x + runs.w);
  if (bottom <= top || right <= left || Open() == nullptr) return;
  MarkDrawn(target_, {static_cast<float>(left), static_cast<float>(top),
                      static_cast<float>(right - left), static_cast<float>(bottom - top)});
  for (int row = top; row < bottom; ++row) {
    const auto picture = static_cast<std::size_t>(row - y);
    const auto* from =
        reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(pixels) + picture * pitch);
    Pixel* to = Row(row);
    for (std::uint32_t i = runs.rows[picture]; i < runs.rows[picture + 1]; ++i) {
      const PictureRuns::Run& run = runs.runs[i];
      const int a = std::max(left, x + run.from);
      const int b = std::min(right, x + run.to);
      if (b <= a) continue;
      if (run.opaque) {
        std::copy(from + (a - x), from + (b - x), to + a);
        continue;
      }
      // As SDL blends a texture: each channel's two shares are rounded down by a
      // division by 256, the alpha's as the colours'.
      for (int px = a; px < b; ++px) {
        const Pixel s = from[px - x];
        const Pixel d = to[px];
        const Pixel alpha = s >> 24;
        const Pixel keep = 255 - alpha;
        const Pixel redBlue =
            ((((s & kLanes) * alpha) >> 8) & kLanes) + ((((d & kLanes) * keep) >> 8) & kLanes);
        // The alpha lane takes all of the picture's alpha, the green lane `alpha` of its green.
        const Pixel alphaGreen =
            (((((s >> 24) * 255) >> 8) << 16) | ((((s >> 8) & 0xff) * alpha) >> 8)) +
            (((((d >> 8) & kLanes) * keep) >> 8) & kLanes);
        to[px] = redBlue | (alphaGreen << 8);
      }
    }
  }
}

void SpanCanvas::FillShaded(const CanvasPolygon& polygon, SDL_Color color) {
  const VerticalShading shading(polygon, color);
  Scan(polygon, [&shading](float y) { return shading.At(y); });
}

const SpanCanvas::Light& SpanCanvas::Falloff(int radius) {
  ++tick_;
  for (Light& sprite : sprites_) {
    if (sprite.radius == radius) {
      sprite.used = tick_;
      return sprite;
    }
  }
  if (sprites_.size() >= kLightSprites) {
    sprites_.erase(std::min_element(sprites_.begin(), sprites_.end(),
                                    [](const auto& a, const auto& b) { return a.used < b.used; }));
  }
  // A square of 2r × 2r pixels: 255 at the centre falling linearly to 0 at the rim.
  Light& sprite = sprites_.emplace_back();
  sprite.radius = radius;
  sprite.used = tick_;
  const int side = 2 * radius;
  sprite.falloff.resize(static_cast<std::size_t>(side) * side);
  sprite.lit.assign(static_cast<std::size_t>(side), {side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - static_cast<float>(radius),
                                 static_cast<float>(y) + 0.5f - static_cast<float>(radius)) /
                      static_cast<float>(radius);
      const auto a = static_cast<Uint8>(std::lround(std::max(0.0f, 1 - d) * 255));
      sprite.falloff[static_cast<std::size_t>(y) * side + x] = a;
      auto& [from, to] = sprite.lit[static_cast<std::size_t>(y)];
      if (a > 0) {
        from = std::min(from, x);
        to = x + 1;
      }
    }
  }
  return sprite;
}

void SpanCanvas::Glow(SDL_FPoint centre, float radius, SDL_Color color, float strength) {
  const int r = static_cast<int>(std::lround(radius));
  if (r <= 0 || strength <= 0) return;
  // The light is placed on whole pixels, as a sprite is copied.
  const int spriteLeft = static_cast<int>(std::lround(centre.x - radius));
  const int spriteTop = static_cast<int>(std::lround(centre.y - radius));
  const int top = std::max(clipTop_, spriteTop);
  const int bottom = std::min(clipBottom_, spriteTop + 2 * r);
  if (bottom <= top || spriteLeft >= clipRight_ || spriteLeft + 2 * r <= clipLeft_ ||
      Open() == nullptr) {
    return;
  }
  MarkDrawn(target_, {static_cast<float>(spriteLeft), static_cast<float>(spriteTop),
                      static_cast<float>(2 * r), static_cast<float>(2 * r)});
  const Light& sprite = Falloff(r);
  // What each step of the falloff adds, per channel in 1/255 steps as SDL's colour and
  // alpha modulation give it; channels add as SDL adds a light (capped, alpha kept).
  const auto inner = static_cast<Pixel>(std::clamp(strength, 0.0f, 1.0f) * 255);
  const Pixel kr = color.r * inner / 255;
  const Pixel kg = color.g * inner / 255;
  const Pixel kb = color.b * inner / 255;
  std::array<Pixel, 256> added{};
  for (Pixel a = 0; a < added.size(); ++a) {
    added[a] = (((a * kr * 257 + 32768) >> 16) << 16) | (((a * kg * 257 + 32768) >> 16) << 8) |
               ((a * kb * 257 + 32768) >> 16);
  }
  const int side = 2 * r;
  for (int y = top; y < bottom; ++y) {
    const auto [from, to] = sprite.lit[static_cast<std::size_t>(y - spriteTop)];
    const int left = std::max(clipLeft_, spriteLeft + from);
    const int right = std::min(clipRight_, spriteLeft + to);
    if (right <= left) continue;
    const Uint8* light =
        sprite.falloff.data() + static_cast<std::size_t>(y - spriteTop) * side - spriteLeft;
    light_.resize(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) light_[static_cast<std::size_t>(x - left)] = added[light[x]];
    Pixel* pixels = Row(y) + left;
    for (std::size_t i = 0; i < light_.size(); ++i) pixels[i] = AddCapped(pixels[i], light_[i]);
  }
}

void SpanCanvas::Flush() {
  if (open_ == nullptr) return;
  SDL_UnlockSurface(open_);
  open_ = nullptr;
}

}  // namespace frontend
