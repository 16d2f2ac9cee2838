#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/fonts.h"
#include "frontend/span_canvas.h"
#include "frontend/text_layout.h"
#include "platform/rich_text.h"
#include "platform/widgets/label.h"

namespace frontend {

// How a block of text is finished: `opacity` (0 … 1) multiplies its alpha, and
// an outline of `outlinePixels` > 0 in the `outline` colour rings every glyph,
// so the text reads over a busy background. With `top` the block starts at the
// top of its box.
struct TextFinish {
  float opacity = 1;
  SDL_Color outline{0, 0, 0, 255};
  float outlinePixels = 0;
  bool top = false;
};

// Draws styled text into canvas rectangles on one render target. A block's
// layout (its lines, measured with the fonts) and its rendered pieces (as
// textures; an outlined block with its outline as one) are kept while they stay
// on screen, so unchanged text is never measured or rasterised again: what was
// not drawn during a frame is released at EndFrame.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* target, Fonts& fonts) : target_(target), fonts_(fonts) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // The runs laid out within the width of `box`, the block centred vertically
  // in it and each line placed by `align`.
  void Draw(const std::vector<platform::TextRun>& runs, float size, platform::TextAlign align,
            const SDL_FRect& box, const TextFinish& finish = {});
  void EndFrame();
  // The fonts the text is drawn with, for measuring.
  Fonts& fonts() const { return fonts_; }

 private:
  using Placed = std::vector<std::pair<const TextPiece*, SDL_FPoint>>;
  struct Cached;
  void Blit(const Cached& cached, SDL_FPoint at, float opacity);

  // A rendered piece or outlined block: its texture and where that lies against
  // the block's first piece, and for pieces that outlines are made of, their
  // pixels.
  struct Cached {
    SDL_Texture* texture = nullptr;
    // Where the texture shows, for putting it straight into a software frame's pixels.
    std::shared_ptr<const PictureRuns> runs;
    SDL_Surface* surface = nullptr;
    SDL_Point origin{0, 0};
    bool used = false;
  };
  static void Release(Cached& cached);
  SDL_Surface* Render(const TextPiece& piece);
  const Cached& Texture(const TextPiece& piece);
  SDL_Surface* Surface(const TextPiece& piece);
  // The placed pieces ringed by the finish's outline at `opacity` as one
  // texture (outlined_text.h), and where it lies against the first piece.
  const Cached& Outlined(const Placed& placed, const TextFinish& finish, Uint8 opacity);
  const std::vector<TextLine>& Layout(const std::vector<platform::TextRun>& runs, float size,
                                      int width);

  struct CachedLayout {
    std::vector<TextLine> lines;
    bool used = false;
  };

  SDL_Renderer* target_;
  Fonts& fonts_;
  std::unordered_map<std::string, Cached> cache_;
  std::unordered_map<std::string, CachedLayout> layouts_;
};

}  // namespace frontend
