#include "frontend/span_canvas.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

using Pixel = std::uint32_t;

// Areas taken from the target grow by this much beyond what a shape needs, so the
// next shapes of a character mostly fall inside, and their edges lie on whole blocks of
// this many pixels, which SDL copies fastest.
constexpr int kTakeMargin = 32;
constexpr int kTakeBlock = 16;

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

// How many light sprites (one per radius) are kept.
constexpr std::size_t kLightSprites = 12;

int RoundDown(int v, int block) {
  return v / block * block;
}
int RoundUp(int v, int block) {
  return (v + block - 1) / block * block;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

SpanCanvas::SpanCanvas(SDL_Renderer* target, int w, int h)
    : target_(target), w_(w), h_(h), pixels_(static_cast<std::size_t>(w) * h, 0) {
  texture_ = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

SpanCanvas::~SpanCanvas() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void SpanCanvas::Read(const SDL_Rect& area) {
  if (area.w <= 0 || area.h <= 0) return;
  Pixel* start = pixels_.data() + static_cast<std::size_t>(area.y) * w_ + area.x;
  // A target that cannot be read gets nothing written back, and SDL draws from then on.
  if (SDL_RenderReadPixels(target_, &area, SDL_PIXELFORMAT_ARGB8888, start,
                           w_ * static_cast<int>(sizeof(Pixel))) != 0) {
    unreadable_ = true;
  }
}

void SpanCanvas::Take(SDL_Rect area) {
  if (area.w <= 0 || area.h <= 0 || Contains(taken_, area)) return;
  if (taken_.w > 0) {
    SDL_Rect both;
    SDL_UnionRect(&taken_, &area, &both);
    area = both;
  }
  const int left = std::max(0, RoundDown(area.x - kTakeMargin, kTakeBlock));
  const int top = std::max(0, area.y - kTakeMargin);
  const int right = std::min(w_, RoundUp(area.x + area.w + kTakeMargin, kTakeBlock));
  const int bottom = std::min(h_, area.y + area.h + kTakeMargin);
  const SDL_Rect grown{left, top, right - left, bottom - top};
  if (taken_.w <= 0) {
    Read(grown);
  } else {
    // Only what lies around the taken area is read: above, below, left and right of it.
    const int takenRight = taken_.x + taken_.w;
    const int takenBottom = taken_.y + taken_.h;
    Read({left, top, grown.w, taken_.y - top});
    Read({left, takenBottom, grown.w, bottom - takenBottom});
    Read({left, taken_.y, taken_.x - left, taken_.h});
    Read({takenRight, taken_.y, right - takenRight, taken_.h});
  }
  taken_ = grown;
}

template <class ColorAtRow>
void SpanCanvas::Scan(const CanvasPolygon& polygon, ColorAtRow colorAtRow) {
  if (polygon.size() < 3) return;
  const auto [low, high] = std::minmax_element(
      polygon.begin(), polygon.end(), [](SDL_FPoint a, SDL_FPoint b) { return a.y < b.y; });
  const int first = std::max(0, static_cast<int>(std::ceil(low->y - 0.5f)));
  const int last = std::min(h_ - 1, static_cast<int>(std::ceil(high->y - 0.5f)) - 1);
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
  const int left = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
  const int right = std::min(w_, static_cast<int>(std::ceil(maxX - 0.5f)));
  if (right <= left) return;
  Take({left, first, right - left, last - first + 1});
  for (int y = first; y <= last; ++y) {
    const auto row = static_cast<std::size_t>(y - first);
    const int x0 = std::max(0, static_cast<int>(std::ceil(from_[row] - 0.5f)));
    const int x1 = std::min(w_, static_cast<int>(std::ceil(to_[row] - 0.5f)));
    if (x0 >= x1) continue;
    const SDL_Color color = colorAtRow(static_cast<float>(y) + 0.5f);
    Pixel* pixels = pixels_.data() + static_cast<std::size_t>(y) * w_;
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

void SpanCanvas::FillShaded(const CanvasPolygon& polygon, SDL_Color color) {
  const VerticalShading shading(polygon, color);
  Scan(polygon, [&shading](float y) { return shading.At(y); });
}

const std::vector<Uint8>& SpanCanvas::Falloff(int radius) {
  ++tick_;
  for (Light& sprite : sprites_) {
    if (sprite.radius == radius) {
      sprite.used = tick_;
      return sprite.falloff;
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
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - static_cast<float>(radius),
                                 static_cast<float>(y) + 0.5f - static_cast<float>(radius)) /
                      static_cast<float>(radius);
      sprite.falloff[static_cast<std::size_t>(y) * side + x] =
          static_cast<Uint8>(std::lround(std::max(0.0f, 1 - d) * 255));
    }
  }
  return sprite.falloff;
}

void SpanCanvas::Glow(SDL_FPoint centre, float radius, SDL_Color color, float strength) {
  const int r = static_cast<int>(std::lround(radius));
  if (r <= 0 || strength <= 0) return;
  // The light is placed on whole pixels, as a sprite is copied.
  const int spriteLeft = static_cast<int>(std::lround(centre.x - radius));
  const int spriteTop = static_cast<int>(std::lround(centre.y - radius));
  const int left = std::max(0, spriteLeft);
  const int top = std::max(0, spriteTop);
  const int right = std::min(w_, spriteLeft + 2 * r);
  const int bottom = std::min(h_, spriteTop + 2 * r);
  if (bottom <= top || right <= left) return;
  Take({left, top, right - left, bottom - top});
  const std::vector<Uint8>& falloff = Falloff(r);
  // The light at full falloff, per channel, in 1/255 steps as SDL's colour and alpha
  // modulation give it; channels add as SDL adds a light (capped, alpha kept).
  const auto inner = static_cast<Pixel>(std::clamp(strength, 0.0f, 1.0f) * 255);
  const Pixel kr = color.r * inner / 255;
  const Pixel kg = color.g * inner / 255;
  const Pixel kb = color.b * inner / 255;
  const int side = 2 * r;
  for (int y = top; y < bottom; ++y) {
    const Uint8* light =
        falloff.data() + static_cast<std::size_t>(y - spriteTop) * side - spriteLeft;
    Pixel* pixels = pixels_.data() + static_cast<std::size_t>(y) * w_;
    for (int x = left; x < right; ++x) {
      const Pixel p = pixels[x];
      const Pixel a = light[x];
      const Pixel lr = (a * kr * 257 + 32768) >> 16;
      const Pixel lg = (a * kg * 257 + 32768) >> 16;
      const Pixel lb = (a * kb * 257 + 32768) >> 16;
      const Pixel cr = std::min<Pixel>(255, ((p >> 16) & 0xff) + lr);
      const Pixel cg = std::min<Pixel>(255, ((p >> 8) & 0xff) + lg);
      const Pixel cb = std::min<Pixel>(255, (p & 0xff) + lb);
      pixels[x] = (p & 0xff000000u) | (cr << 16) | (cg << 8) | cb;
    }
  }
}

void SpanCanvas::Flush() {
  if (taken_.w <= 0 || taken_.h <= 0 || !ready()) {
    taken_ = {0, 0, 0, 0};
    return;
  }

  const Pixel* start = pixels_.data() + static_cast<std::size_t>(taken_.y) * w_ + taken_.x;
  SDL_UpdateTexture(texture_, &taken_, start, w_ * static_cast<int>(sizeof(Pixel)));
  SDL_RenderCopy(target_, texture_, &taken_, &taken_);
  taken_ = {0, 0, 0, 0};
}

}  // namespace frontend
