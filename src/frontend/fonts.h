#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include <SDL2/SDL_ttf.h>

#include "frontend/once_log.h"

namespace frontend {

inline const std::filesystem::path kSystemFontDirectory = "/usr/share/fonts/truetype/dejavu";

// What picks a font: the face and its size in pixels.
struct FontFace {
  bool bold = false;
  bool italic = false;
  int size = 0;
  bool operator==(const FontFace&) const = default;
};

// The DejaVu Sans faces (DejaVuSans.ttf, DejaVuSans-Bold.ttf from the system fonts),
// each opened once on first use and set to whatever pixel size is asked for, so the
// game holds one font per face rather than one per size. Italic is slanted by SDL_ttf,
// since the core font package has no oblique face. A face that cannot be opened is
// logged once and gives null, so the text that needs it is skipped.
class Fonts {
 public:
  explicit Fonts(std::filesystem::path directory = kSystemFontDirectory);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face at the size asked for (clamped to 1 … 500 pixels). It keeps that size only
  // until the next call, so measure or draw with it at once rather than keep it.
  TTF_Font* Get(bool bold, bool italic, int pixelSize);
  TTF_Font* Get(const FontFace& face) { return Get(face.bold, face.italic, face.size); }

 private:
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::filesystem::path directory_;
  bool ready_ = false;
  std::map<std::pair<bool, bool>, Open> open_;
  OnceLog problems_;
};

}  // namespace frontend
