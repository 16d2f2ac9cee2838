#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/window.h"

namespace platform {

// Lays out the children of its object as cells of a grid, row by row: the i-th child
// that is active and not being destroyed is moved so that its own widget (the cell's
// panel) starts at its cell, and every widget below it moves along. It arranges on
// Arrange() and again every frame, so children added or removed find their place.
class GridLayout : public Component {
 public:
  // Top-left corner of the first cell, cell size and the gap between cells.
  float x = 0;
  float y = 0;
  float cellWidth = 100;
  float cellHeight = 40;
  float gap = 4;
  int columns = 1;
  // The window the grid stands in, when set, is kept as tall as the rows that are laid
  // out, with `framePadding` below the last of them.
  Handle<Window> frame;
  float framePadding = 20;

  void Arrange();
  void Update() override { Arrange(); }
};

}  // namespace platform
