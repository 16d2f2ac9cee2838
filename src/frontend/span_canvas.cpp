#include "frontend/span_canvas.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

using Pixel = std::uint32_t;

// `color` with its channels multiplied by its alpha, as the picture stores it.
Pixel Premultiplied(SDL_Color color) {
  const Pixel a = color.a;
  auto times = [a](Pixel c) { return (c * a + 127) / 255; };
  return (a << 24) | (times(color.r) << 16) | (times(color.g) << 8) | times(color.b);
}

// The source over the destination, both premultiplied.
Pixel Over(Pixel source, Pixel destination) {
  const Pixel keep = 255 - (source >> 24);
  if (keep == 0) return source;
  auto channel = [&](int shift) {
    const Pixel s = (source >> shift) & 0xff;
    const Pixel d = (destination >> shift) & 0xff;
    return std::min<Pixel>(255, s + (d * keep + 127) / 255) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// Straight ARGB again, for a texture that blends onto the frame.
Pixel Straight(Pixel p) {
  const Pixel a = p >> 24;
  if (a == 0 || a == 255) return p;
  auto channel = [&](int shift) {
    return std::min<Pixel>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

}  // namespace

SpanCanvas::SpanCanvas(SDL_Renderer* target, int w, int h)
    : target_(target), w_(w), h_(h), pixels_(static_cast<std::size_t>(w) * h, 0) {
  texture_ = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

SpanCanvas::~SpanCanvas() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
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
  int left = w_;
  int right = -1;
  for (int y = first; y <= last; ++y) {
    const auto row = static_cast<std::size_t>(y - first);
    const int x0 = std::max(0, static_cast<int>(std::ceil(from_[row] - 0.5f)));
    const int x1 = std::min(w_, static_cast<int>(std::ceil(to_[row] - 0.5f)));
    if (x0 >= x1) continue;
    const Pixel source = Premultiplied(colorAtRow(static_cast<float>(y) + 0.5f));
    Pixel* pixels = pixels_.data() + static_cast<std::size_t>(y) * w_;
    if ((source >> 24) == 255) {
      std::fill(pixels + x0, pixels + x1, source);
    } else {
      for (int x = x0; x < x1; ++x) pixels[x] = Over(source, pixels[x]);
    }
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (right > left) dirty_ = Union(dirty_, {left, first, right - left, last - first + 1});
}

void SpanCanvas::Fill(const CanvasPolygon& polygon, SDL_Color color) {
  Scan(polygon, [color](float) { return color; });
}

void SpanCanvas::FillShaded(const CanvasPolygon& polygon, SDL_Color color) {
  const VerticalShading shading(polygon, color);
  Scan(polygon, [&shading](float y) { return shading.At(y); });
}

void SpanCanvas::Flush() {
  if (dirty_.w <= 0 || dirty_.h <= 0 || texture_ == nullptr) return;
  for (int y = dirty_.y; y < dirty_.y + dirty_.h; ++y) {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * w_;
    std::transform(row + dirty_.x, row + dirty_.x + dirty_.w, row + dirty_.x, Straight);
  }
  const Pixel* start = pixels_.data() + static_cast<std::size_t>(dirty_.y) * w_ + dirty_.x;
  SDL_UpdateTexture(texture_, &dirty_, start, w_ * static_cast<int>(sizeof(Pixel)));
  SDL_RenderCopy(target_, texture_, &dirty_, &dirty_);
  for (int y = dirty_.y; y < dirty_.y + dirty_.h; ++y) {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * w_;
    std::fill(row + dirty_.x, row + dirty_.x + dirty_.w, 0);
  }
  dirty_ = {0, 0, 0, 0};
}

}  // namespace frontend
