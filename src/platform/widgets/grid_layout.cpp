/*
 * Places cells by moving whole subtrees: Arrange() works out where each cell belongs, and Shift()
 * applies the difference from where it stands now to all widgets below it. A cell already in place
 * moves by zero, which lets Update() repeat this every frame.
 */
#include "platform/widgets/grid_layout.h"

#include <algorithm>

#include "platform/game_object.h"

namespace platform {
namespace {

void Shift(const GameObject& object, float dx, float dy) {
  for (const auto& component : object.components()) {
    if (auto* widget = dynamic_cast<Widget*>(component.get())) {
      widget->rect.x += dx;
      widget->rect.y += dy;
    }
  }
  for (const GameObject* child : object.children()) Shift(*child, dx, dy);
}

}  // namespace

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  int index = 0;
  for (const GameObject* child : gameObject().children()) {
    if (!child->activeSelf() || child->destroyPending()) continue;
    const Widget* cell = child->GetComponent<Widget>();
    // A child without a widget uses up no cell.
    if (cell == nullptr) continue;
    const float left = x + static_cast<float>(index % perRow) * (cellWidth + gap);
    const float top = y + static_cast<float>(index / perRow) * (cellHeight + gap);
    Shift(*child, left - cell->rect.x, top - cell->rect.y);
    ++index;
  }
  if (Window* window = frame.Get()) {
    const int rows = (index + perRow - 1) / perRow;
    // Five cells in 2 columns make 3 rows; with y 0, height 40 and gap 4 the bottom is 132 - 4 =
    // 128.
    const float bottom = y + static_cast<float>(rows) * (cellHeight + gap) - (rows > 0 ? gap : 0);
    window->rect.h = bottom + framePadding - window->rect.y;
  }
}

}  // namespace platform
