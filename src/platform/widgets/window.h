#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_event.h"

namespace platform {

class Label;

// A window: a panel whose open state is its object's own active flag. Hiding it
// therefore hides every widget below it and pauses the components there, as closing a
// window should; showing it again brings them back as they were. onShow and onHide are
// raised only when the state really changes. The panel takes pointer input, so clicks
// on an open window do not fall through to widgets behind it.
class Window : public Widget {
 public:
  WidgetEvent onShow{"window show"};
  WidgetEvent onHide{"window hide"};
  // A modal window (a dialog that must be answered) takes all pointer input while it is
  // open, and the frontend dims everything drawn before it.
  bool modal = false;
  // The keys of a modal window (ui::DialogKeys): Enter presses the focused button, which
  // is at first the default, the first of defaultButtons that can be pressed (shown and
  // interactable); Escape presses the first of escapeButtons that can be pressed. With
  // none to press, the key does nothing: the dialog waits for its answer.
  std::vector<Handle<Button>> defaultButtons;
  std::vector<Handle<Button>> escapeButtons;

  void Show();
  void Hide();
  void Toggle();
  // Whether the window itself is open (its own flag), whatever its parents are.
  bool IsOpen() const;
  // Whether it is open and on screen: parents active and UI layers on (IsShown).
  bool IsVisible() const { return IsShown(); }

  // Sizes the window to the text of `body`, a label of it: the label takes the height its
  // text needs (TextHeight, and a few percent of room for other interface scales), and the window's
  // bottom edge and every widget of the window below the label move with the label's bottom edge.
  void FitToText(Label& body);

  bool HandlesPointer() const override { return true; }
  bool IsModal() const override { return modal; }
};

}  // namespace platform
