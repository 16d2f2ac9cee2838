/*
 * Draws a sheet of 3 rows by 7 columns and checks that no cell is left nearly empty. It goes
 * around the scene and the Renderer: looks are read from JSON, paired with hand-made animation
 * snapshots and passed to DrawCharacter on the canvas's own renderer.
 */
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/character_looks.h"
#include "frontend/canvas_fixture.h"
#include "frontend/character_drawing.h"
#include "frontend/snapshot_builders.h"

namespace frontend {
namespace {

// The sheet takes 7 × 180 = 1260 by 3 × 240 = 720 pixels, which has to fit the canvas.
constexpr float kPixelsPerUnit = 50;
constexpr int kCellWidth = 180;
constexpr int kRowHeight = 240;

struct Cell {
  nlohmann::json look;
  AnimationSnapshot animation;
};

// Rows of characters in several poses: the hero, every enemy standing, every enemy in
// action. Each cell must show its character; with WAVEBOUND_LINEUP set to a file name
// the sheet is also saved there as a PNG to look at.
TEST_F(CanvasTest, EveryCharacterIsDrawnInEveryPose) {
  ASSERT_TRUE(canvas.ready());
  const nlohmann::json hero = content::HeroLook();
  const char* enemies[] = {"Goblin", "Skeleton",    "Bandit",      "Wolf",
                           "Slime",  "Stone Golem", "Flame Warden"};
  std::vector<std::vector<Cell>> rows(3);
  rows[0] = {{hero, {}},
             {hero, Walking(0.2f)},
             {hero, InState("Jab", 0.5f)},
             {hero, InState("Slash", 0.5f)},
             {hero, InState("Cast1H", 0.5f)},
             {hero, Jumping(1)},
             {hero, DyingFor(true, 2)}};
  // Matched to `enemies` by index: the Bandit dies, the Wolf walks.
  const AnimationSnapshot actions[] = {
      InState("Slash", 0.45f), InState("Jab", 0.5f),    DyingFor(false, 2),     Walking(0.3f),
      InState("Jab", 0.5f),    InState("Slash", 0.55f), InState("Cast1H", 0.5f)};
  for (int i = 0; i < 7; ++i) {
    rows[1].push_back({content::EnemyLook(enemies[i]), {}});
    rows[2].push_back({content::EnemyLook(enemies[i]), actions[i]});
  }
  DrawSky(canvas.renderer());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Cell& cell = rows[row][column];
      std::string problem;
      const std::optional<CharacterLook> look = ReadCharacterLook(cell.look, problem);
      ASSERT_TRUE(look) << problem;
      // Middle of the column, 20 pixels above the row's lower edge: (90, 220) for the first cell,
      // (1170, 700) for the last.
      const CharacterPlacement placement{
          {kCellWidth * (column + 0.5f), kRowHeight * (row + 1.0f) - 20},
          kPixelsPerUnit,
          look->facing};
      DrawCharacter(canvas.renderer(), *look, cell.animation, placement);
    }
  }
  // SDL may batch draw calls; the flush carries them out before the surface is saved or read.
  SDL_RenderFlush(canvas.renderer());
  if (const char* file = std::getenv("WAVEBOUND_LINEUP")) IMG_SavePNG(canvas.surface(), file);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      // Inset by 10 on each side, leaving 160 × 220 = 35200 pixels, of which over 1500 must differ
      // from the sky.
      const SDL_Rect cell{kCellWidth * column + 10, kRowHeight * row + 10, kCellWidth - 20,
                          kRowHeight - 20};
      int drawn = 0;
      for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x)
          drawn += Near(Pixel(x, y), SkyAt(y), 6) ? 0 : 1;
      }
      EXPECT_GT(drawn, 1500) << "row " << row << " column " << column;
    }
  }
}

}  // namespace
}  // namespace frontend
