#pragma once

#include <functional>
#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace platform {

class Scene;

// The modal confirmation box: a question, a line of detail, a confirm button with the
// caller's caption and a cancel button. While it is open, pointer input reaches only
// the box. Either button closes it; confirm then runs the caller's action. Cancel is the
// default: Enter and Escape press it (ui::DialogKeys).
class ModalBox : public Window {
 public:
  Label* text = nullptr;
  Label* description = nullptr;
  Button* confirmButton = nullptr;
  Button* cancelButton = nullptr;

  // The box with its labels and buttons on a new object, hidden; `layer` above the
  // windows it may cover.
  static ModalBox& Create(Scene& scene, int layer);
  // The scene's box, or null when the scene has none.
  static ModalBox* Find(const Scene& scene);

  // Fills the box, places it beside `anchor`, a rect as it is on screen
  // (UiScaling::ScreenRect), on the canvas at the interface scale (an empty anchor: in
  // the middle) and shows it.
  void Open(const Rect& anchor, std::string question, std::string detail,
            std::string confirmCaption, std::function<void()> onConfirm,
            std::string cancelCaption = "CANCEL");
  void Confirm();
  void Cancel() { Hide(); }

 private:
  void Place(const Rect& anchor);

  std::function<void()> onConfirm_;
};

}  // namespace platform
