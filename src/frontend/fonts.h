#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include <SDL2/SDL_ttf.h>

#include "frontend/once_log.h"

namespace frontend {

inline const std::filesystem::path kSystemFontDirectory = "/usr/share/fonts/truetype/dejavu";

// The DejaVu Sans faces (DejaVuSans.ttf, DejaVuSans-Bold.ttf from the system fonts),
// opened on first use at each pixel size. Italic is slanted by SDL_ttf, since the core
// font package has no oblique face. A face that cannot be opened is logged once and
// gives null, so the text that needs it is skipped.
class Fonts {
 public:
  explicit Fonts(std::filesystem::path directory = kSystemFontDirectory);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Sizes are clamped to 1 … 500 pixels.
  TTF_Font* Get(bool bold, bool italic, int pixelSize);

 private:
  std::filesystem::path directory_;
  bool ready_ = false;
  std::map<std::tuple<bool, bool, int>, TTF_Font*> open_;
  OnceLog problems_;
};

}  // namespace frontend
