/*
 * Flows styled runs into lines whose pieces can be placed without measuring again. LayOutText cuts
 * a run at newlines and then into words, and a LineBuilder appends these to its last line,
 * breaking first where the width would overflow and merging neighbours of one style. Finish then
 * measures whole pieces to settle positions and widths, so it has to come last.
 */
#include "frontend/text_layout.h"

#include <algorithm>
#include <cmath>

#include "frontend/paint.h"

namespace frontend {
namespace {

int Measure(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

// Words keep the spaces that follow them, so joining the words gives the text back.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    // For "a  b" the words are "a  " and "b"; leading spaces make a word of their own.
    end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

// Fonts share one font per face across sizes, so each step asks for its face again.
class LineBuilder {
 public:
  LineBuilder(int maxWidth, Fonts& fonts) : maxWidth_(maxWidth), fonts_(fonts) {
    lines_.emplace_back();
  }

  void Add(const std::string& word, const FontFace& face, SDL_Color color) {
    const int width = Measure(fonts_.Get(face), word);
    // With a limit of 100, a word of 30 on a line at 80 makes 110 and breaks. A word of 130 on an
    // empty line stays, as a break would just leave a blank line before it.
    if (!lines_.back().pieces.empty() && lines_.back().width + width > maxWidth_) Break(face);
    TextLine& line = lines_.back();
    if (line.pieces.empty() || line.pieces.back().face != face ||
        !SameColor(line.pieces.back().color, color)) {
      line.pieces.push_back({"", face, color, line.width, 0, 0});
    }
    line.pieces.back().text += word;
    line.width += width;
    Fit(line, face);
  }

  // Ends the current line; an empty line still takes the height of `face`.
  void Break(const FontFace& face) {
    Fit(lines_.back(), face);
    lines_.emplace_back();
  }

  std::vector<TextLine> Finish() {
    // Text ending in a newline leaves an untouched last line, which is dropped; a blank line
    // closed by Break has a height and stays.
    if (lines_.back().pieces.empty() && lines_.back().height == 0) lines_.pop_back();
    for (TextLine& line : lines_) MeasurePieces(line);
    return std::move(lines_);
  }

 private:
  static bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }

  void Fit(TextLine& line, const FontFace& face) {
    TTF_Font* font = fonts_.Get(face);
    line.height = std::max(line.height, TTF_FontLineSkip(font));
    line.ascent = std::max(line.ascent, TTF_FontAscent(font));
  }

  // Widths measured per word miss the kerning between words: measure the pieces whole.
  void MeasurePieces(TextLine& line) {
    line.width = 0;
    for (TextPiece& piece : line.pieces) {
      TTF_Font* font = fonts_.Get(piece.face);
      piece.x = line.width;
      piece.width = Measure(font, piece.text);
      piece.ascent = TTF_FontAscent(font);
      line.width += piece.width;
    }
  }

  int maxWidth_;
  Fonts& fonts_;
  std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> LayOutText(const std::vector<platform::TextRun>& runs, float baseSize,
                                 int maxWidth, Fonts& fonts) {
  LineBuilder builder(maxWidth, fonts);
  for (const platform::TextRun& run : runs) {
    const float size = run.style.size > 0 ? run.style.size : baseSize;
    const FontFace face{run.style.bold, run.style.italic, static_cast<int>(std::lround(size))};
    // LineBuilder uses the font without a null check, so a missing one must be caught here.
    if (fonts.Get(face) == nullptr) continue;
    const SDL_Color color = ToSdlColor(run.style.color);
    std::size_t start = 0;
    while (true) {
      const std::size_t newline = run.text.find('\n', start);
      // Without a further newline the length is npos - start, which substr cuts to the rest of the
      // text.
      const std::string segment = run.text.substr(start, newline - start);
      for (const std::string& word : Words(segment)) builder.Add(word, face, color);
      if (newline == std::string::npos) break;
      builder.Break(face);
      start = newline + 1;
    }
  }
  return builder.Finish();
}

// Blank lines between shown ones count: heights 20, blank 20, 20, blank 20 give 60.
int ShownHeight(const std::vector<TextLine>& lines) {
  std::size_t shown = lines.size();
  while (shown > 0 && lines[shown - 1].width == 0) --shown;
  int height = 0;
  for (std::size_t i = 0; i < shown; ++i) height += lines[i].height;
  return height;
}

}  // namespace frontend
