/*
 * Fills polygons, shaded polygons and glows by the cheapest route the renderer offers. Each fill
 * first asks for a span canvas and flushes it straight after drawing; polygons qualify only when
 * convex. Otherwise polygons become a triangle fan around their centroid, while a glow tries a
 * cached sprite before its own fan. The triangle routes set the renderer's draw blend mode and put
 * it back to blending afterwards. Disc and Grow only compute outlines to be passed to these fills.
 */
#include "frontend/polygon_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/frame_drawing.h"
#include "frontend/paint.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

constexpr float kTopLight = 1.22f;
constexpr float kBottomShade = 0.72f;
// Limits how far Grow stretches a corner's bisector, in multiples of the growth, so sharp corners
// don't shoot out into spikes.
constexpr float kMaxMiter = 2.5f;
constexpr int kGlowSegments = 28;
constexpr int kGlowSprite = 256;

// The mean of the corners, not the centre of area; it lies inside a convex polygon, which the fan
// relies on. The polygon must not be empty, or this divides by zero.
SDL_FPoint Centroid(const CanvasPolygon& polygon) {
  SDL_FPoint c{0, 0};
  for (const SDL_FPoint& p : polygon) {
    c.x += p.x;
    c.y += p.y;
  }
  const float n = static_cast<float>(polygon.size());
  return {c.x / n, c.y / n};
}

// A fan around the centroid with each vertex coloured by `colorAt`.
template <class ColorAt>
void FillFan(SDL_Renderer* renderer, const CanvasPolygon& polygon, ColorAt colorAt) {
  if (polygon.size() < 3) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(polygon.size() + 1);
  const SDL_FPoint centre = Centroid(polygon);
  vertices.push_back({centre, colorAt(centre), {0, 0}});
  for (const SDL_FPoint& p : polygon) vertices.push_back({p, colorAt(p), {0, 0}});
  std::vector<int> indices;
  const int n = static_cast<int>(polygon.size());
  indices.reserve(3 * n);
  // Vertex 0 is the centroid, so corner i sits at 1 + i. The modulo closes the fan: with four
  // corners the last triangle is 0, 4, 1.
  for (int i = 0; i < n; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    indices.push_back(1 + (i + 1) % n);
  }
  DrawTriangles(renderer, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

// Shoelace sum whose sign tells the winding: the square (0,0), (1,0), (1,1), (0,1) gives +1, and
// the reverse order gives -1.
float SignedArea(const CanvasPolygon& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_FPoint& a = polygon[i];
    const SDL_FPoint& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// `winding` is the sign of the area and makes the normal point out for either order. On the square
// above, the edge (0,0) to (1,0) gives (0,-1), up on the canvas. Two equal points have no
// direction and yield a zero normal, which Grow copes with.
SDL_FPoint OutwardNormal(SDL_FPoint a, SDL_FPoint b, float winding) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  if (length <= 0) return {0, 0};
  return {winding * dy / length, -winding * dx / length};
}

// Whether every corner of the polygon turns the same way (a span canvas fills each row
// from its leftmost to its rightmost edge, which only a convex polygon fills whole).
bool Convex(const CanvasPolygon& polygon) {
  const std::size_t n = polygon.size();
  bool left = false;
  bool right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint& a = polygon[i];
    const SDL_FPoint& b = polygon[(i + 1) % n];
    const SDL_FPoint& c = polygon[(i + 2) % n];
    // Cross product of the two edges meeting at b. Straight or doubled corners give zero and count
    // for neither side.
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    left = left || turn > 0;
    right = right || turn < 0;
  }
  return !(left && right);
}

// The span canvas for a lone polygon: small shapes such as the particles of spells are
// filled span by span into the frame, a fraction of what SDL's triangles cost.
SpanCanvas* ConvexSpans(SDL_Renderer* renderer, const CanvasPolygon& polygon) {
  return polygon.size() >= 3 && Convex(polygon) ? SpansOf(renderer) : nullptr;
}

// A white disc whose alpha falls linearly from full at the centre to nothing at the rim,
// the same falloff as the fan of triangles it stands for; null without a cache.
SDL_Texture* GlowSprite(SDL_Renderer* renderer) {
  TextureCache* cache = TextureCache::For(renderer);
  if (cache == nullptr) return nullptr;
  SDL_Texture* sprite =
      cache->FromPixels("glow", kGlowSprite, kGlowSprite, [](SDL_Surface* surface) {
        const float half = kGlowSprite / 2.0f;
        for (int y = 0; y < kGlowSprite; ++y) {
          auto* row =
              reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
          for (int x = 0; x < kGlowSprite; ++x) {
            // Distance is taken from the pixel's centre in units of the radius. It exceeds 1 in
            // the square's corners (about 1.41), where the max below keeps alpha at 0.
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const auto a = static_cast<Uint32>(std::lround(std::max(0.0f, 1 - d) * 255));
            // White in every pixel lets FillGlow tint the sprite to any colour by modulation.
            row[x] = (a << 24) | 0xffffffu;
          }
        }
      });
  if (sprite != nullptr) SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_ADD);
  return sprite;
}

}  // namespace

void FillPolygon(SDL_Renderer* renderer, const CanvasPolygon& polygon, SDL_Color color) {
  if (SpanCanvas* spans = ConvexSpans(renderer, polygon)) {
    spans->Fill(polygon, color);
    spans->Flush();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, BlendFor(color));
  FillFan(renderer, polygon, [color](SDL_FPoint) { return color; });
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

VerticalShading::VerticalShading(const CanvasPolygon& polygon, SDL_Color color) : color_(color) {
  if (polygon.empty()) return;
  const auto [low, high] = std::minmax_element(
      polygon.begin(), polygon.end(), [](SDL_FPoint a, SDL_FPoint b) { return a.y < b.y; });
  top_ = low->y;
  // At least one pixel, so a flat polygon doesn't divide by zero in At.
  span_ = std::max(high->y - top_, 1.0f);
}

// The factor runs from 1.22 at the top through 0.97 halfway to 0.72 at the bottom, so a channel of
// 100 becomes 122, 97 and 72. Shade caps bright channels at 255.
SDL_Color VerticalShading::At(float y) const {
  const float t = (y - top_) / span_;
  return Shade(color_, kTopLight + (kBottomShade - kTopLight) * t);
}

void FillShadedPolygon(SDL_Renderer* renderer, const CanvasPolygon& polygon, SDL_Color color) {
  if (polygon.empty()) return;
  if (SpanCanvas* spans = ConvexSpans(renderer, polygon)) {
    spans->FillShaded(polygon, color);
    spans->Flush();
    return;
  }
  const VerticalShading shading(polygon, color);
  // Shading leaves alpha alone, so the base colour decides the blend mode for all vertices.
  SDL_SetRenderDrawBlendMode(renderer, BlendFor(color));
  FillFan(renderer, polygon, [&shading](SDL_FPoint p) { return shading.At(p.y); });
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Corners are 20 degrees apart, starting at (cx + rx, cy). The first is not repeated at the end,
// since users of a polygon wrap round by index.
CanvasPolygon Disc(float cx, float cy, float rx, float ry) {
  constexpr int kSides = 18;
  CanvasPolygon disc;
  for (int i = 0; i < kSides; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    disc.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return disc;
}

CanvasPolygon Grow(const CanvasPolygon& polygon, float pixels) {
  const std::size_t n = polygon.size();
  if (n < 3) return polygon;
  const float winding = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
  CanvasPolygon grown(n);
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint& previous = polygon[(i + n - 1) % n];
    const SDL_FPoint& p = polygon[i];
    const SDL_FPoint& next = polygon[(i + 1) % n];
    const SDL_FPoint a = OutwardNormal(previous, p, winding);
    const SDL_FPoint b = OutwardNormal(p, next, winding);
    SDL_FPoint bisector{a.x + b.x, a.y + b.y};
    // Both normals have length 1, so this is 1 plus the cosine of the angle between them. Dividing
    // by it moves both edges out by exactly `pixels`: a right angle gives 1 and moves the corner
    // by `pixels` along each normal, a straight run gives 2 and halves the doubled normal.
    const float dot = bisector.x * a.x + bisector.y * a.y;
    const float scale = dot > 1e-4f ? std::min(pixels / dot, kMaxMiter * pixels) : pixels;
    const float length = std::hypot(bisector.x, bisector.y);
    // Here the normals cancel or the previous edge has no length. Dividing by the dot product
    // would blow up, so the corner moves `pixels` along whatever direction is left, or stays put
    // if there is none.
    if (length > 0 && dot <= 1e-4f) bisector = {bisector.x / length, bisector.y / length};
    grown[i] = {p.x + bisector.x * scale, p.y + bisector.y * scale};
  }
  return grown;
}

void FillGlow(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color color,
              float strength) {
  if (radius <= 0 || strength <= 0) return;
  if (SpanCanvas* spans = SpansOf(renderer)) {
    spans->Glow(centre, radius, color, strength);
    spans->Flush();
    return;
  }
  // The sprite and the fan take their peak alpha from `strength` alone; the alpha of `color` plays
  // no part.
  const auto inner = static_cast<Uint8>(std::clamp(strength, 0.0f, 1.0f) * 255);
  if (SDL_Texture* sprite = GlowSprite(renderer)) {
    // Modulation stays on the texture after a draw, so both values are set anew each time.
    SDL_SetTextureColorMod(sprite, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sprite, inner);
    const SDL_FRect where{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    DrawTexture(renderer, sprite, nullptr, where);
    return;
  }
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(kGlowSegments + 1);
  // The rim keeps the colour and loses only alpha, so the light fades without shifting hue.
  SDL_Color outer = color;
  outer.a = 0;
  vertices.push_back({centre, {color.r, color.g, color.b, inner}, {0, 0}});
  for (int i = 0; i < kGlowSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / kGlowSegments;
    vertices.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
                        outer,
                        {0, 0}});
  }
  std::vector<int> indices;
  for (int i = 0; i < kGlowSegments; ++i) {
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % kGlowSegments});
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
  DrawTriangles(renderer, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace frontend
