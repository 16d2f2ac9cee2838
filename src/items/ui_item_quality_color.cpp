/*
 * Maps each quality to fixed colour digits and a letter. GetColor parses the digits from
 * GetHexColor, so rich text and drawn colour share one source.
 */
#include "items/ui_item_quality_color.h"

#include "platform/hex_color.h"

namespace items {

std::string UIItemQualityColor::GetHexColor(UIItemQuality quality) {
  switch (quality) {
    case UIItemQuality::Common:
      return "ffffffff";
    case UIItemQuality::Uncommon:
      return "1eff00ff";
    case UIItemQuality::Rare:
      return "0070ddff";
    case UIItemQuality::Epic:
      return "a335eeff";
    case UIItemQuality::Legendary:
      return "ff8000ff";
    case UIItemQuality::Poor:
      // Poor leaves the switch and shares the final return with values outside the enum.
      break;
  }
  return "9d9d9dff";
}

char UIItemQualityColor::GetLetter(UIItemQuality quality) {
  switch (quality) {
    case UIItemQuality::Common:
      return 'C';
    case UIItemQuality::Uncommon:
      return 'U';
    case UIItemQuality::Rare:
      return 'R';
    case UIItemQuality::Epic:
      return 'E';
    case UIItemQuality::Legendary:
      return 'L';
    case UIItemQuality::Poor:
      break;
  }
  return 'P';
}

platform::Color UIItemQualityColor::GetColor(UIItemQuality quality) {
  // The default colour is used only if the digits cannot be parsed.
  return platform::ParseHexColor(GetHexColor(quality)).value_or(platform::Color{});
}

}  // namespace items
