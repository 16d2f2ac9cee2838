#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL2/SDL.h>

#include "frontend/frame_damage.h"
#include "frontend/span_canvas.h"

namespace frontend {

// Pictures that do not change between frames, drawn once into textures of one render
// target and reused: the sky, glow sprites, and whatever else is keyed by what decides
// its pixels (its state, colours and size). An entry that no frame asked for during
// kKeepFrames frames is released, so a changed key renews its entry and the old
// one goes. One cache per target; while it lives, helpers deep in the drawing find it
// with For(target).
class TextureCache {
 public:
  static constexpr int kKeepFrames = 60;

  explicit TextureCache(SDL_Renderer* target);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The newest cache of `target`, or null when none lives.
  static TextureCache* For(SDL_Renderer* target);

  // Paints a picture on `target` with its top-left corner at `origin`. For a cache entry
  // the target is a fresh, fully transparent texture and the origin is (0, 0).
  using Painter = std::function<void(SDL_Renderer* target, SDL_FPoint origin)>;
  // The texture under `key`, `w` × `h` pixels, painted by `paint` the first time the key
  // is asked for; translucent pixels blend onto a frame as the painting itself would.
  // Null when SDL cannot make it (the caller then draws directly).
  SDL_Texture* Get(const std::string& key, int w, int h, const Painter& paint);
  // The same from a surface that `make` fills (pixel-exact pictures); the surface is
  // ARGB8888, w × h, all zero.
  using SurfaceMaker = std::function<void(SDL_Surface*)>;
  SDL_Texture* FromPixels(const std::string& key, int w, int h, const SurfaceMaker& make);
  // A picture drawn directly while its key changes from frame to frame (a view that
  // scrolls), and from the cache once the same key comes again (the view stands still):
  // then the whole view costs one copy. One such picture is kept at a time; the entries
  // whose keys start with `piecesPrefix` are what it is painted from, and they stay while
  // it is used, so a view that starts moving again finds them. Null when it is to be
  // drawn directly, and always where the canvas is scaled onto the target, which then
  // draws the pieces at its own resolution.
  SDL_Texture* Steady(const std::string& key, const std::string& piecesPrefix, int w, int h,
                      const Painter& paint);
  // Puts the still view's picture `view` (from Steady) down at `where`. Where the frame's
  // pixels still hold the same picture from the frame before (a software renderer drawing
  // straight into them, one to one), only what was drawn over since is copied back.
  void PutSteady(SDL_Texture* view, const SDL_FRect& where);
  // Puts the picture `texture` of the entry under `key` (from Get) down at `where`, the
  // picture's own size: on a software renderer a picture with transparent pixels goes
  // straight into the frame's pixels, run by run (span_canvas.h).
  void PutPicture(const std::string& key, SDL_Texture* texture, const SDL_FRect& where);
  // Notes that `area` of the frame (canvas coordinates, within the viewport) was drawn
  // over (frame_drawing.h); nothing while a texture is drawn into.
  void Drawn(const SDL_FRect& area);
  void DrawnAll();
  // What draws shapes, rectangles and glows straight into the frame's pixels
  // (span_canvas.h), made on first use and held to the renderer's clip; null where SDL's
  // own drawing is the one to use: on an accelerated renderer, or when the canvas is scaled
  // onto the target, which then draws at its own resolution; and while a texture or a
  // viewport is drawn into.
  SpanCanvas* Spans();
  // Ends a frame: entries unused for kKeepFrames frames are released.
  void EndFrame();

  // What the cache holds and how many entries it has made so far (for tests and the
  // developer overlay).
  bool Holds(const std::string& key) const { return entries_.count(key) > 0; }
  std::size_t size() const { return entries_.size(); }
  std::int64_t made() const { return made_; }
  // The share of the canvas the last PutSteady copied: 1 for the whole view.
  double restoredShare() const { return restored_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::int64_t lastUsed = 0;
    // For a picture with transparent pixels on a software renderer: where it shows. Its
    // texture then streams, and its pixels (the renderer's own copy) are read back when
    // it is put straight into the frame's pixels.
    std::shared_ptr<const PictureRuns> runs;
  };
  // Whether canvas pixels are the target's pixels.
  bool OneToOne() const;
  SDL_Texture* Find(const std::string& key);
  SDL_Texture* Keep(const std::string& key, SDL_Texture* texture,
                    std::shared_ptr<const PictureRuns> runs = nullptr);
  void Release(const std::string& key);
  void Destroy(SDL_Texture* texture);
  // Whether the still view can be put back in part on the frame's pixels `frame`.
  bool PartlyRestorable(SDL_Texture* view, const SDL_FRect& where, const SDL_Surface* frame) const;
  static int SDLCALL NoteWindowEvent(void* cache, SDL_Event* event);

  // What identifies the pixels a frame is drawn into: a window's pixels made anew (the
  // window resized) are not the ones the view was put on.
  struct FrameIdentity {
    const SDL_Surface* surface = nullptr;
    const void* pixels = nullptr;
    int w = 0;
    int h = 0;
    int pitch = 0;
    bool operator==(const FrameIdentity&) const = default;
  };

  SDL_Renderer* target_;
  std::unique_ptr<SpanCanvas> spans_;
  std::unordered_map<std::string, Entry> entries_;
  std::string steadyKey_;
  std::string lastSteadyAsk_;
  std::int64_t frame_ = 0;
  std::int64_t made_ = 0;
  // The still view's picture the frame's pixels hold wherever damage_ has no mark, and
  // those pixels; null when they hold no known picture.
  SDL_Texture* shown_ = nullptr;
  FrameIdentity shownOn_;
  FrameDamage damage_;
  bool putThisFrame_ = false;
  // Set by SDL's event thread on any window event (a resize makes the pixels anew).
  std::atomic<bool> windowChanged_{false};
  double restored_ = 0;
};

// The span canvas of the cache of `renderer`, or null where SDL draws (TextureCache::Spans).
SpanCanvas* SpansOf(SDL_Renderer* renderer);

// A texture that blends the picture `pixels` (ARGB8888, colours not multiplied by their
// alpha) onto frames of `renderer`. On a software renderer it streams (its pixels are the
// renderer's own copy, which locking gives) and `runs` gets where the picture shows, so
// PutBlended can put it straight into the frame's pixels.
SDL_Texture* BlendedTexture(SDL_Renderer* renderer, SDL_Surface* pixels,
                            std::shared_ptr<const PictureRuns>& runs);
// Puts such a texture down at `where`, its own size: straight into the frame's pixels run
// by run where the span canvas draws and the texture is neither tinted nor faded, else by
// SDL.
void PutBlended(SDL_Renderer* renderer, SDL_Texture* texture, const PictureRuns* runs,
                const SDL_FRect& where);

// Draws the picture under `key` into `where` (its size in whole pixels): from the cache of
// `target` when it has one, else painted directly.
void DrawCached(SDL_Renderer* target, const std::string& key, const SDL_FRect& where,
                const TextureCache::Painter& paint);

// The same for a view that is either drawn directly or from one cached picture
// (TextureCache::Steady).
void DrawCachedWhenSteady(SDL_Renderer* target, const std::string& key,
                          const std::string& piecesPrefix, const SDL_FRect& where,
                          const TextureCache::Painter& paint);

// "W×H" of a rectangle in whole pixels, for keys of pictures that depend on their size.
std::string SizeKey(const SDL_FRect& where);

// The size of the canvas that `target` draws on: its logical size where it has one, else
// its output size.
SDL_Point CanvasSizeOf(SDL_Renderer* target);

}  // namespace frontend
