#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

namespace frontend {

// Where a frame was drawn over, on a grid of cells kCellWidth × kCellHeight pixels: what
// is drawn over the still view in one frame is what the next frame must put the view back
// over, and no more. Areas outside the canvas are ignored.
class FrameDamage {
 public:
  static constexpr int kCellWidth = 16;
  static constexpr int kCellHeight = 8;

  // A grid for a canvas of w × h pixels, nothing drawn over.
  void Reset(int w, int h);
  void Add(const SDL_Rect& area);
  void AddAll() { Add({0, 0, w_, h_}); }
  void Clear();

  // The cells drawn over as rectangles in canvas pixels: each run of cells along a row of
  // the grid, joined with the same run in the rows below it. They do not overlap.
  std::vector<SDL_Rect> Areas() const;

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  int w_ = 0;
  int h_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  int words_ = 0;
  // Row after row of the grid, a bit per cell.
  std::vector<Word> cells_;
};

}  // namespace frontend
