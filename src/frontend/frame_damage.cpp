/*
 * Keeps a bit per grid cell for the parts of a canvas that were drawn over, and turns the set bits
 * back into rectangles. Reset sizes the grid and must come before Add, which otherwise clips
 * everything away.
 */
#include "frontend/frame_damage.h"

#include <algorithm>

namespace frontend {

void FrameDamage::Reset(int w, int h) {
  w_ = std::max(0, w);
  h_ = std::max(0, h);
  // Rounded up, so a partial cell at the edge counts: 100 pixels need 7 columns of 16.
  columns_ = (w_ + kCellWidth - 1) / kCellWidth;
  rows_ = (h_ + kCellHeight - 1) / kCellHeight;
  words_ = (columns_ + kWordBits - 1) / kWordBits;
  cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(words_), 0);
}

void FrameDamage::Clear() {
  std::fill(cells_.begin(), cells_.end(), Word{0});
}

void FrameDamage::Add(const SDL_Rect& area) {
  const int left = std::max(0, area.x);
  const int top = std::max(0, area.y);
  const int right = std::min(w_, area.x + area.w);
  const int bottom = std::min(h_, area.y + area.h);
  if (right <= left || bottom <= top) return;
  const int first = left / kCellWidth;
  // The last pixel is right - 1. An area from x = 10 to 40 covers columns 0 to 2, as 39 / 16 is 2.
  const int last = (right - 1) / kCellWidth;
  for (int row = top / kCellHeight; row <= (bottom - 1) / kCellHeight; ++row) {
    Word* words = cells_.data() + static_cast<std::size_t>(row) * words_;
    for (int word = first / kWordBits; word <= last / kWordBits; ++word) {
      // Columns 60 to 70 set bits 60 to 63 of word 0 and bits 0 to 6 of word 1.
      const int from = std::max(first - word * kWordBits, 0);
      const int to = std::min(last - word * kWordBits, kWordBits - 1);
      // A full word is a case of its own because shifting a 64-bit value by 64 is undefined.
      const Word upTo = to == kWordBits - 1 ? ~Word{0} : (Word{1} << (to + 1)) - 1;
      words[word] |= upTo & ~((Word{1} << from) - 1);
    }
  }
}

std::vector<SDL_Rect> FrameDamage::Areas() const {
  std::vector<SDL_Rect> areas;
  // The areas that reach down to the row above the one being read, by where they start.
  std::vector<std::size_t> open;
  std::vector<std::size_t> stillOpen;
  const auto set = [this](const Word* words, int column) {
    return ((words[column / kWordBits] >> (column % kWordBits)) & 1) != 0;
  };
  for (int row = 0; row < rows_; ++row) {
    const Word* words = cells_.data() + static_cast<std::size_t>(row) * words_;
    const int y = row * kCellHeight;
    // The last row may be cut short: a canvas 20 pixels high has rows of 8, 8 and 4.
    const int height = std::min(kCellHeight, h_ - y);
    stillOpen.clear();
    for (int column = 0; column < columns_;) {
      if (!set(words, column)) {
        ++column;
        continue;
      }
      int end = column + 1;
      while (end < columns_ && set(words, end)) ++end;
      const int x = column * kCellWidth;
      const int width = std::min(end * kCellWidth, w_) - x;
      // Only a run with the same start and width extends the area above; any other run starts a
      // new one.
      const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return areas[i].x == x && areas[i].w == width;
      });
      if (above != open.end()) {
        areas[*above].h += height;
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(areas.size());
        areas.push_back({x, y, width, height});
      }
      column = end;
    }
    // Areas not continued in this row drop out, so the same run after a gap starts afresh.
    open.swap(stillOpen);
  }
  return areas;
}

}  // namespace frontend
