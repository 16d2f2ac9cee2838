/*
 * Builds widgets for a spell-book row from the JSON fields of a template.
 * RegisterSpellWidgetComponents hands one reader function per kind name to the component registry.
 * Each reader first goes through AddWidget, which adds the component to the object and applies the
 * placement fields, then reads the fields of its own kind on top.
 */
#include "content/spell_widget_components.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/hex_color.h"
#include "platform/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/spell_book_row.h"
#include "platform/widgets/spell_slot.h"

namespace content {
namespace {

using nlohmann::json;
using platform::Component;
using platform::GameObject;

template <class W>
W& AddWidget(GameObject& object, const json& fields) {
  auto& widget = object.AddComponent<W>();
  // The array starts from the widget's own rectangle and takes x, y, width and height in that
  // order: [10, 20, 200, 40] puts a 200 by 40 widget at (10, 20).
  std::array<float, 4> rect{widget.rect.x, widget.rect.y, widget.rect.w, widget.rect.h};
  platform::ReadField(fields, "rect", rect);
  widget.rect = {rect[0], rect[1], rect[2], rect[3]};
  platform::ReadField(fields, "layer", widget.layer);
  return widget;
}

// A word other than "center" or "right", such as a misspelt one, gives left alignment without a
// message.
platform::TextAlign ReadAlign(const json& fields) {
  std::string align = "left";
  platform::ReadField(fields, "align", align);
  if (align == "center") return platform::TextAlign::kCenter;
  if (align == "right") return platform::TextAlign::kRight;
  return platform::TextAlign::kLeft;
}

Component& ReadLabel(GameObject& object, const json& fields) {
  auto& label = AddWidget<platform::Label>(object, fields);
  platform::ReadField(fields, "text", label.text);
  platform::ReadField(fields, "fontSize", label.fontSize);
  platform::ReadField(fields, "bold", label.bold);
  std::string hex;
  platform::ReadField(fields, "color", hex);
  // Text that doesn't parse as a colour leaves the label with the colour it was constructed with.
  if (std::optional<platform::Color> color = platform::ParseHexColor(hex)) label.color = *color;
  label.align = ReadAlign(fields);
  return label;
}

Component& ReadButton(GameObject& object, const json& fields) {
  auto& button = AddWidget<platform::Button>(object, fields);
  platform::ReadField(fields, "caption", button.caption);
  return button;
}

Component& ReadSpellSlot(GameObject& object, const json& fields) {
  auto& slot = AddWidget<platform::SpellSlot>(object, fields);
  platform::ReadField(fields, "id", slot.ID);
  std::string drag = "move";
  platform::ReadField(fields, "drag", drag);
  // Just the exact word "copy" selects copying; other text means moving.
  slot.dragMode =
      drag == "copy" ? platform::SpellSlot::DragMode::kCopy : platform::SpellSlot::DragMode::kMove;
  platform::ReadField(fields, "acceptsDrops", slot.acceptsDrops);
  platform::ReadField(fields, "keyHint", slot.keyHint);
  return slot;
}

Component& ReadSpellBookRow(GameObject& object, const json& fields) {
  return AddWidget<platform::SpellBookRow>(object, fields);
}

}  // namespace

// Templates name their components by these strings, so a renamed kind must be renamed in the
// templates too.
void RegisterSpellWidgetComponents() {
  platform::ComponentRegistry::Register("Label", ReadLabel);
  platform::ComponentRegistry::Register("Button", ReadButton);
  platform::ComponentRegistry::Register("SpellSlot", ReadSpellSlot);
  platform::ComponentRegistry::Register("SpellBookRow", ReadSpellBookRow);
}

}  // namespace content
