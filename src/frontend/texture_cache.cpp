#include "frontend/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {
namespace {

// The live caches, newest last (a target may briefly have two, such as a screenshot's
// renderer made while another one still draws).
std::vector<TextureCache*>& LiveCaches() {
  static std::vector<TextureCache*> caches;
  return caches;
}

// Painting on a transparent texture leaves colours multiplied by their alpha; dividing
// it out again makes the texture blend onto the frame as the painting would have.
// True when every pixel is opaque: such a picture is copied without blending.
bool Unpremultiply(SDL_Surface* surface) {
  bool opaque = true;
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      opaque = opaque && a == 255;
      if (a == 0 || a == 255) continue;
      auto channel = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) |
               channel(p & 0xff);
    }
  }
  return opaque;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* target) : target_(target) {
  LiveCaches().push_back(this);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  std::vector<TextureCache*>& caches = LiveCaches();
  caches.erase(std::find(caches.begin(), caches.end(), this));
}

TextureCache* TextureCache::For(SDL_Renderer* target) {
  const std::vector<TextureCache*>& caches = LiveCaches();
  for (auto it = caches.rbegin(); it != caches.rend(); ++it) {
    if ((*it)->target_ == target) return *it;
  }
  return nullptr;
}

SDL_Texture* TextureCache::Find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return found->second.texture;
}

SDL_Texture* TextureCache::Keep(const std::string& key, SDL_Texture* texture) {
  if (texture == nullptr) return nullptr;
  entries_[key] = {texture, frame_};
  ++made_;
  return texture;
}

void TextureCache::Release(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return;
  SDL_DestroyTexture(found->second.texture);
  entries_.erase(found);
}

SDL_Texture* TextureCache::Steady(const std::string& key, const std::string& piecesPrefix, int w,
                                  int h, const Painter& paint) {
  if (!OneToOne()) return nullptr;
  if (key != lastSteadyAsk_) {
    lastSteadyAsk_ = key;
    return nullptr;
  }
  if (key != steadyKey_) {
    Release(steadyKey_);
    steadyKey_ = key;
  }
  SDL_Texture* texture = Get(key, w, h, paint);
  if (texture != nullptr) {
    for (auto& [name, entry] : entries_) {
      if (name.starts_with(piecesPrefix)) entry.lastUsed = frame_;
    }
  }
  return texture;
}

SDL_Texture* TextureCache::Get(const std::string& key, int w, int h, const Painter& paint) {
  if (SDL_Texture* cached = Find(key)) return cached;
  SDL_Texture* canvas =
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (canvas == nullptr) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(target_);
  if (SDL_SetRenderTarget(target_, canvas) != 0) {
    SDL_DestroyTexture(canvas);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
  SDL_RenderClear(target_);
  paint(target_, {0, 0});
  // A renderer that blends premultiplied colours (the accelerated ones) draws the
  // painting as it is; reading it back would stall the graphics pipeline.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(canvas, premultiplied) == 0) {
    SDL_SetRenderTarget(target_, previous);
    return Keep(key, canvas);
  }
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  const bool painted =
      pixels != nullptr && SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(target_, previous);
  SDL_DestroyTexture(canvas);
  SDL_Texture* texture = nullptr;
  if (painted) {
    const bool opaque = Unpremultiply(pixels);
    texture = SDL_CreateTextureFromSurface(target_, pixels);
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
  }
  SDL_FreeSurface(pixels);
  return Keep(key, texture);
}

SDL_Texture* TextureCache::FromPixels(const std::string& key, int w, int h,
                                      const SurfaceMaker& make) {
  if (SDL_Texture* cached = Find(key)) return cached;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  make(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Keep(key, texture);
}

bool TextureCache::OneToOne() const {
  float scaleX = 0;
  float scaleY = 0;
  SDL_RenderGetScale(target_, &scaleX, &scaleY);
  return scaleX == 1 && scaleY == 1;
}

SpanCanvas* TextureCache::Spans() {
  SDL_RendererInfo info{};
  const SDL_Point size = CanvasSizeOf(target_);
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  if (SDL_GetRendererInfo(target_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
      !OneToOne() || size.x <= 0 || size.y <= 0 || SDL_GetRenderTarget(target_) != nullptr ||
      SDL_RenderIsClipEnabled(target_) || viewport.x != 0 || viewport.y != 0 ||
      viewport.w != size.x || viewport.h != size.y) {
    return nullptr;
  }
  if (!spans_ || spans_->width() != size.x || spans_->height() != size.y) {
    spans_ = std::make_unique<SpanCanvas>(target_, size.x, size.y);
  }
  return spans_->ready() ? spans_.get() : nullptr;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::string SizeKey(const SDL_FRect& where) {
  return std::to_string(static_cast<int>(std::ceil(where.w))) + "x" +
         std::to_string(static_cast<int>(std::ceil(where.h)));
}

SDL_Point CanvasSizeOf(SDL_Renderer* target) {
  SDL_Point size{0, 0};
  SDL_RenderGetLogicalSize(target, &size.x, &size.y);
  if (size.x <= 0 || size.y <= 0) SDL_GetRendererOutputSize(target, &size.x, &size.y);
  return size;
}

namespace {

// Draws into `where` the texture that `find` gives for its size in whole pixels (from a
// cache of `target`), or the painting itself where there is none.
template <class Find>
void DrawFrom(SDL_Renderer* target, const SDL_FRect& where, const TextureCache::Painter& paint,
              Find find) {
  TextureCache* cache = TextureCache::For(target);
  const int w = static_cast<int>(std::ceil(where.w));
  const int h = static_cast<int>(std::ceil(where.h));
  SDL_Texture* texture = cache != nullptr && w > 0 && h > 0 ? find(*cache, w, h) : nullptr;
  if (texture == nullptr) {
    paint(target, {where.x, where.y});
    return;
  }
  const SDL_FRect placed{where.x, where.y, static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(target, texture, nullptr, &placed);
}

}  // namespace

void DrawCached(SDL_Renderer* target, const std::string& key, const SDL_FRect& where,
                const TextureCache::Painter& paint) {
  DrawFrom(target, where, paint,
           [&](TextureCache& cache, int w, int h) { return cache.Get(key, w, h, paint); });
}

void DrawCachedWhenSteady(SDL_Renderer* target, const std::string& key,
                          const std::string& piecesPrefix, const SDL_FRect& where,
                          const TextureCache::Painter& paint) {
  DrawFrom(target, where, paint, [&](TextureCache& cache, int w, int h) {
    return cache.Steady(key, piecesPrefix, w, h, paint);
  });
}

}  // namespace frontend
