#pragma once

#include <cstddef>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace ui {

// A developer aid: the windowed frames' cost (platform/frame_figures.h) when there is
// one, then the item table in a label, worn items first ("Name [-1]"), then the rest,
// each in table order, refreshed every frame while its object is active. A window on the
// label's object is kept as tall as the listing.
class DebugScript : public platform::Component {
 public:
  // Holds, in itself or a child, the label written.
  platform::Handle<platform::GameObject> debugText;

  void Start() override;
  void Update() override;
  void debug(const std::string& value);

 private:
  std::ptrdiff_t fittedLines_ = -1;
};

// Shows and hides the developer overlay with F3; it starts hidden.
class DeveloperOverlay : public platform::Component {
 public:
  platform::Handle<platform::GameObject> overlay;

  void Update() override;
};

}  // namespace ui
