#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "frontend/fonts.h"
#include "platform/rich_text.h"

namespace frontend {

// A stretch of one line in one font and colour, `x` pixels from the start of the line.
struct TextPiece {
  std::string text;
  FontFace face;
  SDL_Color color{255, 255, 255, 255};
  int x = 0;
  int width = 0;
  // The face's ascent at its size, so drawing the piece needs no font.
  int ascent = 0;
};

// One line of laid-out text; pieces of different sizes share the baseline, `ascent`
// pixels below the top of the line.
struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
  int height = 0;
  int ascent = 0;
};

// Breaks styled runs into lines: at every newline, and at spaces where a line would
// grow wider than maxWidth (a single word wider than that keeps a line of its own).
// Runs whose style has size 0 use baseSize. Runs whose font is missing are left out.
std::vector<TextLine> LayOutText(const std::vector<platform::TextRun>& runs, float baseSize,
                                 int maxWidth, Fonts& fonts);

// The height of laid-out lines down to the last one that shows anything: blank lines
// after the text (a trailing spacer) take no room.
int ShownHeight(const std::vector<TextLine>& lines);

}  // namespace frontend
