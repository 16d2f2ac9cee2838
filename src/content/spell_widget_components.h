#pragma once

namespace content {

// Registers the widget kinds a spell-book row template is made of, with their fields
// (every one takes "rect": [x, y, w, h] and "layer"):
//   "Label":        {"text", "fontSize", "color": "RRGGBB[AA]", "align": "left" | "center" |
//                    "right", "bold"}
//   "Button":       {"caption"}
//   "SpellSlot":    {"id", "drag": "move" | "copy", "acceptsDrops", "keyHint"}
//   "SpellBookRow": {}
void RegisterSpellWidgetComponents();

}  // namespace content
