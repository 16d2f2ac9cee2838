#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace ui {

// What the item window and the new-spell window share: the window, its title and the
// body that lines are appended to, and the colour tags of gains, losses and plain values.
// Labels the scene does not have are skipped.
class TooltipText : public platform::Component {
 public:
  std::string GREEN_COLOR = "<color=#009e47>";
  std::string RED_COLOR = "<color=#c40c31>";
  std::string WHITE_COLOR = "<color=#d9d7d7>";
  std::string END_COLOR_TAG = "</color>";
  platform::Handle<platform::Window> window;
  platform::Handle<platform::Label> title;
  platform::Handle<platform::Label> description;

  void AddTitle(const std::string& text);
  // Appends the text and a line break. The forms with a type (a row style elsewhere)
  // and the column form write the same line here: this body has one column and style.
  void AddLine(const std::string& text);
  void AddLine(const std::string& text, const std::string& type);
  void AddLineColumn(const std::string& text, const std::string& type);
  void AddSpacer();
  // "+" and the value in general form, "-" and the value, the value alone.
  std::string Positive(float stat) const;
  std::string Negative(float stat) const;
  std::string Neutral(float stat) const;
  std::string Brackets(const std::string& stat) const { return " (" + stat + ")"; }
  std::string Desc(const std::string& text) const { return text; }
  std::string ColorGreen(const std::string& text) const {
    return GREEN_COLOR + text + END_COLOR_TAG;
  }
  std::string ColorWhite(const std::string& text) const {
    return WHITE_COLOR + text + END_COLOR_TAG;
  }
  std::string ColorRed(const std::string& text) const { return RED_COLOR + text + END_COLOR_TAG; }
};

}  // namespace ui
