/*
 * Keeps painted pictures as textures under string keys, so that unchanged drawings are copied
 * instead of painted again. DrawCached finds the renderer's cache, lets Get paint into a texture
 * on a miss, and puts the result; without a cache or texture it paints straight to the target.
 * DrawCachedWhenSteady does so for a view asked for twice in a row, and PutSteady then copies back
 * just the areas reported through Drawn, as long as the frame still holds that view. Lookups stamp
 * entries with the frame number, and EndFrame drops those left unused too long.
 */
#include "frontend/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "frontend/canvas.h"
#include "frontend/frame_drawing.h"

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
void Unpremultiply(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      // Alpha 0 would divide by zero, and at 255 the division changes nothing.
      if (a == 0 || a == 255) continue;
      // Adding half of a rounds to nearest: c 50 at a 128 gives (12750 + 64) / 128 = 100. The cap
      // holds values whose rounded colour exceeded the alpha.
      auto channel = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) |
               channel(p & 0xff);
    }
  }
}

// Whether every pixel painted on the renderer's current target is opaque. It reads the
// target back a band of rows at a time, so no second full-size picture is held beside it.
bool PaintedOpaque(SDL_Renderer* renderer, int w, int h) {
  constexpr int kBandRows = 32;
  std::vector<Uint32> band(static_cast<std::size_t>(w) * kBandRows);
  for (int y = 0; y < h; y += kBandRows) {
    const SDL_Rect rows{0, y, w, std::min(kBandRows, h - y)};
    if (SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_ARGB8888, band.data(),
                             w * static_cast<int>(sizeof(Uint32))) != 0) {
      // A failed read counts as not opaque, which leaves Get to try its copying path.
      return false;
    }
    // The last band may be shorter and leaves older rows behind it in the buffer, so the check
    // stops at the rows just read.
    const auto end = band.begin() + static_cast<std::ptrdiff_t>(rows.w) * rows.h;
    if (std::any_of(band.begin(), end, [](Uint32 p) { return (p >> 24) != 255; })) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* target) : target_(target) {
  LiveCaches().push_back(this);
  SDL_AddEventWatch(&TextureCache::NoteWindowEvent, this);
}

TextureCache::~TextureCache() {
  SDL_DelEventWatch(&TextureCache::NoteWindowEvent, this);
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

// Takes ownership of the texture. The key must be absent, since replacing an entry would not
// destroy its texture; Get and FromPixels come here after a failed Find. A null texture is not
// stored, so the next request tries again.
SDL_Texture* TextureCache::Keep(const std::string& key, SDL_Texture* texture,
                                std::shared_ptr<const PictureRuns> runs) {
  if (texture == nullptr) return nullptr;
  entries_[key] = {texture, frame_, std::move(runs)};
  ++made_;
  return texture;
}

void TextureCache::Release(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return;
  Destroy(found->second.texture);
  entries_.erase(found);
}

void TextureCache::Destroy(SDL_Texture* texture) {
  // A new texture may get the address of this one.
  if (texture == shown_) shown_ = nullptr;
  SDL_DestroyTexture(texture);
}

// SDL may call an event watch from another thread, so this just raises a flag for PutSteady to
// take.
int SDLCALL TextureCache::NoteWindowEvent(void* cache, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT) static_cast<TextureCache*>(cache)->windowChanged_ = true;
  return 0;
}

void TextureCache::Drawn(const SDL_FRect& area) {
  // Drawing into a texture leaves the frame as it was, and without a shown view there is nothing
  // to restore.
  if (shown_ == nullptr || SDL_GetRenderTarget(target_) != nullptr) return;
  // Under a scale the area is not in canvas pixels, and infinite or NaN values cannot become an
  // int, so the whole canvas is marked.
  if (!OneToOne() || !std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.w) ||
      !std::isfinite(area.h)) {
    DrawnAll();
    return;
  }
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  // A pixel more on every side than the area's edges round to; far-off areas are held to
  // just off the canvas, where they mark nothing.
  const auto pixel = [](float at, int offset) {
    return static_cast<int>(std::clamp(at + static_cast<float>(offset), -1e6f, 1e6f));
  };
  // With the viewport at 0, x 10.4 and width 5 give left 9 and right 17.
  const int left = pixel(std::floor(area.x) - 1, viewport.x);
  const int top = pixel(std::floor(area.y) - 1, viewport.y);
  const int right = pixel(std::ceil(area.x + area.w) + 1, viewport.x);
  const int bottom = pixel(std::ceil(area.y + area.h) + 1, viewport.y);
  damage_.Add({left, top, right - left, bottom - top});
}

void TextureCache::DrawnAll() {
  if (shown_ != nullptr) damage_.AddAll();
}

// Tells whether copying parts of `view` leaves the same pixels as putting it whole: same size as
// the frame, unscaled, unblended, at the origin, and with no viewport or clip that holds parts
// back. A failed query counts as no.
bool TextureCache::PartlyRestorable(SDL_Texture* view, const SDL_FRect& where,
                                    const SDL_Surface* frame) const {
  const SDL_Point size = CanvasSizeOf(target_);
  int w = 0;
  int h = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  // Only an opaque picture covering the canvas exactly restores what it covers.
  return frame != nullptr && frame->w == size.x && frame->h == size.y && OneToOne() &&
         SDL_QueryTexture(view, nullptr, nullptr, &w, &h) == 0 && w == size.x && h == size.y &&
         SDL_GetTextureBlendMode(view, &mode) == 0 && mode == SDL_BLENDMODE_NONE && where.x == 0 &&
         where.y == 0 && where.w == static_cast<float>(w) && where.h == static_cast<float>(h) &&
         viewport.x == 0 && viewport.y == 0 && viewport.w == size.x && viewport.h == size.y &&
         !SDL_RenderIsClipEnabled(target_);
}

void TextureCache::PutSteady(SDL_Texture* view, const SDL_FRect& where) {
  const SDL_Surface* frame = FramePixelsOf(target_);
  const bool restorable = PartlyRestorable(view, where, frame);
  // The pixel address and pitch are compared as well as the surface, since a new buffer does not
  // hold what was put before.
  const FrameIdentity identity =
      frame != nullptr ? FrameIdentity{frame, frame->pixels, frame->w, frame->h, frame->pitch}
                       : FrameIdentity{};
  const bool windowChanged = windowChanged_.exchange(false);
  if (restorable && view == shown_ && identity == shownOn_ && !windowChanged) {
    long copied = 0;
    for (const SDL_Rect& area : damage_.Areas()) {
      const SDL_FRect to{static_cast<float>(area.x), static_cast<float>(area.y),
                         static_cast<float>(area.w), static_cast<float>(area.h)};
      DrawTexture(target_, view, &area, to);
      copied += static_cast<long>(area.w) * area.h;
    }
    // One area of 100 by 50 on a 1000 by 500 frame gives 0.01.
    restored_ = static_cast<double>(copied) / (static_cast<double>(frame->w) * frame->h);
  } else {
    DrawTexture(target_, view, nullptr, where);
    restored_ = 1;
  }
  // A null here stops Drawn from collecting marks and makes the next put a whole one.
  shown_ = restorable ? view : nullptr;
  shownOn_ = identity;
  if (restorable) damage_.Reset(frame->w, frame->h);
  putThisFrame_ = true;
}

// Returns null until the same key is asked for twice in a row, so a view that changes at each
// request is painted directly and costs no full-size texture.
SDL_Texture* TextureCache::Steady(const std::string& key, const std::string& piecesPrefix, int w,
                                  int h, const Painter& paint) {
  if (!OneToOne()) return nullptr;
  if (key != lastSteadyAsk_) {
    lastSteadyAsk_ = key;
    return nullptr;
  }
  if (key != steadyKey_) {
    // The old view goes before the new one is made, so the two textures are not held at once.
    Release(steadyKey_);
    steadyKey_ = key;
  }
  SDL_Texture* texture = Get(key, w, h, paint);
  if (texture != nullptr) {
    // While the whole view is shown its pieces are not looked up for it; stamping them keeps them
    // from expiring, ready for when the view changes.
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
  // Putting the earlier target back lets a Get run inside the painting of another picture.
  SDL_Texture* previous = SDL_GetRenderTarget(target_);
  if (SDL_SetRenderTarget(target_, canvas) != 0) {
    SDL_DestroyTexture(canvas);
    return nullptr;
  }
  // A new target texture has undefined contents, so it is cleared to full transparency first.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
  ClearTarget(target_);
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
  // An opaque painting has nothing to divide out: the canvas itself is kept, and the
  // largest pictures (the still view) never have a second full-size copy beside them.
  if (PaintedOpaque(target_, w, h)) {
    SDL_SetRenderTarget(target_, previous);
    // PartlyRestorable asks for this mode, so a view has to take this path to be restored in
    // parts.
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    return Keep(key, canvas);
  }
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The read has to happen while the canvas is still the target, and the canvas is destroyed after
  // the target is put back.
  const bool painted =
      pixels != nullptr && SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                pixels->pixels, pixels->pitch) == 0;
  SDL_SetRenderTarget(target_, previous);
  SDL_DestroyTexture(canvas);
  SDL_Texture* texture = nullptr;
  std::shared_ptr<const PictureRuns> runs;
  if (painted) {
    Unpremultiply(pixels);
    texture = BlendedTexture(target_, pixels, runs);
  }
  SDL_FreeSurface(pixels);
  return Keep(key, texture, std::move(runs));
}

void TextureCache::PutPicture(const std::string& key, SDL_Texture* texture,
                              const SDL_FRect& where) {
  const auto found = entries_.find(key);
  // The runs describe one texture's pixels, so they are passed on just when the entry still holds
  // this one.
  PutBlended(target_, texture,
             found != entries_.end() && found->second.texture == texture ? found->second.runs.get()
                                                                         : nullptr,
             where);
}

SDL_Texture* TextureCache::FromPixels(const std::string& key, int w, int h,
                                      const SurfaceMaker& make) {
  if (SDL_Texture* cached = Find(key)) return cached;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  // The maker must write straight alpha, since the texture is blended with SDL_BLENDMODE_BLEND,
  // which multiplies by alpha itself.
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

// Gives a span canvas just for a software renderer that draws unscaled to its own frame through a
// full viewport; otherwise the result is null, and PutBlended falls back to DrawTexture.
SpanCanvas* TextureCache::Spans() {
  SDL_RendererInfo info{};
  const SDL_Point size = CanvasSizeOf(target_);
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  if (SDL_GetRendererInfo(target_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
      !OneToOne() || size.x <= 0 || size.y <= 0 || SDL_GetRenderTarget(target_) != nullptr ||
      viewport.x != 0 || viewport.y != 0 || viewport.w != size.x || viewport.h != size.y) {
    return nullptr;
  }
  if (!spans_ || spans_->width() != size.x || spans_->height() != size.y) {
    // A change of canvas size replaces the object, so a pointer from an earlier call must not be
    // kept.
    spans_ = std::make_unique<SpanCanvas>(target_, size.x, size.y);
  }
  if (!spans_->ready()) return nullptr;
  SDL_Rect clip{0, 0, size.x, size.y};
  if (SDL_RenderIsClipEnabled(target_)) SDL_RenderGetClipRect(target_, &clip);
  spans_->SetClip(clip);
  return spans_.get();
}

SpanCanvas* SpansOf(SDL_Renderer* renderer) {
  TextureCache* cache = TextureCache::For(renderer);
  return cache != nullptr ? cache->Spans() : nullptr;
}

SDL_Texture* BlendedTexture(SDL_Renderer* renderer, SDL_Surface* pixels,
                            std::shared_ptr<const PictureRuns>& runs) {
  SDL_RendererInfo info{};
  SDL_Texture* texture = nullptr;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
      pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
    // PutBlended locks the texture to reach its pixels, which SDL allows for streaming textures
    // alone.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                pixels->w, pixels->h);
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0) {
      runs = std::make_shared<const PictureRuns>(RunsOf(pixels));
    } else {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  }
  if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer, pixels);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void PutBlended(SDL_Renderer* renderer, SDL_Texture* texture, const PictureRuns* runs,
                const SDL_FRect& where) {
  Uint8 alpha = 0;
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SpanCanvas* spans = runs != nullptr ? SpansOf(renderer) : nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  // The direct way is taken for an unscaled, unfaded, untinted picture with plain blending;
  // anything else goes through DrawTexture. The lock comes last in the chain, so it is held just
  // when the branch runs and is undone there.
  if (spans != nullptr && where.w == static_cast<float>(runs->w) &&
      where.h == static_cast<float>(runs->h) && SDL_GetTextureAlphaMod(texture, &alpha) == 0 &&
      alpha == 255 && SDL_GetTextureColorMod(texture, &r, &g, &b) == 0 && r == 255 && g == 255 &&
      b == 255 && SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == SDL_BLENDMODE_BLEND &&
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    spans->Blit(*runs, pixels, pitch, {where.x, where.y});
    SDL_UnlockTexture(texture);
    spans->Flush();
    return;
  }
  DrawTexture(renderer, texture, nullptr, where);
}

void TextureCache::EndFrame() {
  ++frame_;
  // A frame that did not start from the still view leaves other pixels under its marks.
  if (!putThisFrame_) shown_ = nullptr;
  putThisFrame_ = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at count 10 goes when the count reaches 11 + kKeepFrames.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Destroy(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Rounds up as DrawFrom does, so the key changes with the texture size: 99.2 by 40 gives 100x40.
std::string SizeKey(const SDL_FRect& where) {
  return std::to_string(static_cast<int>(std::ceil(where.w))) + "x" +
         std::to_string(static_cast<int>(std::ceil(where.h)));
}

SDL_Point CanvasSizeOf(SDL_Renderer* target) {
  SDL_Point size{0, 0};
  SDL_RenderGetLogicalSize(target, &size.x, &size.y);
  // SDL reports 0 by 0 when no logical size is set; the output size is the canvas then.
  if (size.x <= 0 || size.y <= 0) SDL_GetRendererOutputSize(target, &size.x, &size.y);
  return size;
}

namespace {

// Draws into `where` the texture that `find` gives for its size in whole pixels (from a
// cache of `target`) with `put`, or the painting itself where there is none.
template <class Find, class Put>
void DrawFrom(SDL_Renderer* target, const SDL_FRect& where, const TextureCache::Painter& paint,
              Find find, Put put) {
  TextureCache* cache = TextureCache::For(target);
  const int w = static_cast<int>(std::ceil(where.w));
  const int h = static_cast<int>(std::ceil(where.h));
  SDL_Texture* texture = cache != nullptr && w > 0 && h > 0 ? find(*cache, w, h) : nullptr;
  if (texture == nullptr) {
    paint(target, {where.x, where.y});
    return;
  }
  put(*cache, texture, SDL_FRect{where.x, where.y, static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace

// A hit returns what was first painted under `key`, whatever the size, so the key must name the
// size and whatever else changes the picture; the position is free to vary.
void DrawCached(SDL_Renderer* target, const std::string& key, const SDL_FRect& where,
                const TextureCache::Painter& paint) {
  DrawFrom(
      target, where, paint,
      [&](TextureCache& cache, int w, int h) { return cache.Get(key, w, h, paint); },
      [&key](TextureCache& cache, SDL_Texture* texture, const SDL_FRect& placed) {
        cache.PutPicture(key, texture, placed);
      });
}

void DrawCachedWhenSteady(SDL_Renderer* target, const std::string& key,
                          const std::string& piecesPrefix, const SDL_FRect& where,
                          const TextureCache::Painter& paint) {
  DrawFrom(
      target, where, paint,
      [&](TextureCache& cache, int w, int h) {
        return cache.Steady(key, piecesPrefix, w, h, paint);
      },
      [](TextureCache& cache, SDL_Texture* texture, const SDL_FRect& placed) {
        cache.PutSteady(texture, placed);
      });
}

}  // namespace frontend
