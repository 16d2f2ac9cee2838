#pragma once

namespace content {

// Registers the widget kinds that character templates carry, with their template fields:
//   "WorldSpace":  {"scale": number, "opacity": number}
//   "ProgressBar": {"size": [w, h], "fill": "RRGGBB", "background": "RRGGBBAA"}
void RegisterWidgetComponents();

}  // namespace content
