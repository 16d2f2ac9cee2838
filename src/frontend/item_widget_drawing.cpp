/*
 * Draws the bag and equipment widgets and the item being dragged. DrawItemWidget sorts widgets by
 * dynamic type and reports whether it drew one, so that its caller can handle the rest. Slots go
 * to DrawSlot, which paints the plate and then either the framed item or the empty slot's name.
 * DrawDraggedItem shares DrawFramedItem with the slots and paints over what is already on the
 * canvas, so it must run after the widgets are drawn.
 */
#include "frontend/item_widget_drawing.h"

#include <string>

#include "frontend/item_icon_drawing.h"
#include "frontend/paint.h"
#include "items/ui_item_info.h"
#include "items/ui_item_quality_color.h"
#include "platform/display_options.h"
#include "platform/widgets/equip_slot.h"
#include "platform/widgets/image.h"
#include "platform/widgets/item_slot.h"

namespace frontend {
namespace {

constexpr SDL_Color kSlotFace{22, 22, 30, 240};
constexpr SDL_Color kSlotEdge{96, 88, 72, 255};
constexpr SDL_Color kSlotEdgeHovered{236, 200, 110, 255};
constexpr SDL_Color kDragShade{0, 0, 0, 150};
constexpr platform::Color kEmptyText{0.5f, 0.5f, 0.52f, 1};
constexpr float kFramePixels = 3;
constexpr float kIconInset = 6;
constexpr float kDraggedSize = 60;
constexpr float kLetterTab = 20;
constexpr SDL_Color kLetterBacking{10, 10, 14, 230};

SDL_FRect Inset(const SDL_FRect& r, float by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// The quality's letter on a dark tab in the slot's lower right corner.
void DrawQualityLetter(SDL_Renderer* renderer, TextPainter& text, const items::UIItemInfo& item,
                       const SDL_FRect& area, float scale) {
  const float side = kLetterTab * scale;
  // The tab grows with the scale, but its margin stays at 3 pixels: in a slot 80 wide at scale 1
  // it runs from 57 to 77.
  const SDL_FRect tab{area.x + area.w - side - 3, area.y + area.h - side - 3, side, side};
  FillRect(renderer, tab, kLetterBacking);
  const platform::TextStyle style{items::UIItemQualityColor::GetColor(item.Quality), true};
  text.Draw({platform::TextRun{std::string(1, items::UIItemQualityColor::GetLetter(item.Quality)),
                               style}},
            side - 4, platform::TextAlign::kCenter, tab);
}

// The icon framed in the colour of its quality.
void DrawFramedItem(SDL_Renderer* renderer, const items::UIItemInfo& item, const SDL_FRect& area) {
  // An item without an icon still gets its quality frame. The icon is inset by 6 and the frame by
  // 2, so the frame's outer edge lies outside the icon's box.
  if (item.Icon != nullptr) DrawItemIcon(renderer, *item.Icon, Inset(area, kIconInset));
  OutlineRect(renderer, Inset(area, 2),
              ToSdlColor(items::UIItemQualityColor::GetColor(item.Quality)), kFramePixels);
}

std::string EmptySlotName(const platform::RecordSlot& slot) {
  const auto* equipment = dynamic_cast<const platform::EquipSlot*>(&slot);
  // A slot that is not an equipment slot has no type to name, and the empty string makes DrawSlot
  // leave the plate blank.
  if (equipment == nullptr) return "";
  // Without a default case, compilers that check enum switches can point out a type added later; a
  // value outside the enum falls through to the empty string.
  switch (static_cast<items::UIEquipmentType>(equipment->equipType)) {
    case items::UIEquipmentType::Weapon_MainHand:
      return "Weapon";
    case items::UIEquipmentType::Weapon_OffHand:
      return "Shield";
    case items::UIEquipmentType::Head:
      return "Head";
    case items::UIEquipmentType::Chest:
      return "Chest";
    case items::UIEquipmentType::Back:
      return "Back";
    case items::UIEquipmentType::Gloves:
      return "Hands";
    case items::UIEquipmentType::Boots:
      return "Feet";
    case items::UIEquipmentType::Finger:
      return "Ring";
    case items::UIEquipmentType::None:
      break;
  }
  return "";
}

void DrawSlot(SDL_Renderer* renderer, TextPainter& text, const platform::RecordSlot& slot,
              const WidgetPlacement& at, bool hovered) {
  FillRect(renderer, at.area, kSlotFace);
  OutlineRect(renderer, at.area, hovered ? kSlotEdgeHovered : kSlotEdge, 1);
  // A filled slot returns early, so the type name appears only on an empty one.
  if (const auto item = slot.RecordAs<items::UIItemInfo>()) {
    DrawFramedItem(renderer, *item, at.area);
    // Colour alone does not tell every player the quality.
    if (platform::DisplayOptions::Current().qualityMarks) {
      DrawQualityLetter(renderer, text, *item, at.area, at.textScale);
    }
    return;
  }
  const std::string name = EmptySlotName(slot);
  if (!name.empty()) {
    text.Draw({platform::TextRun{name, platform::TextStyle{kEmptyText}}}, 13 * at.textScale,
              platform::TextAlign::kCenter, at.area);
  }
}

void DrawPicture(SDL_Renderer* renderer, const platform::Image& image, const SDL_FRect& area) {
  if (image.sprite == "coin") {
    DrawCoin(renderer, area, image.color);
  } else {
    // DrawItemWidget lets only "coin" and "bag" through, so this branch stands for "bag". A new
    // picture name has to be added in both places.
    DrawPouch(renderer, area);
  }
}

}  // namespace

bool DrawItemWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                    const WidgetPlacement& placement, bool hovered) {
  if (const auto* image = dynamic_cast<const platform::Image*>(&widget)) {
    // Other images are refused here, before anything is painted.
    if (image->sprite != "coin" && image->sprite != "bag") return false;
    DrawPicture(renderer, *image, placement.area);
    return true;
  }
  const auto* slot = dynamic_cast<const platform::RecordSlot*>(&widget);
  // Being a RecordSlot is not enough, since other kinds of slot may hold records that are not
  // items. The RecordSlot pointer is what DrawSlot reads, and the two casts here only narrow the
  // kind.
  const bool itemSlot = dynamic_cast<const platform::ItemSlot*>(&widget) != nullptr ||
                        dynamic_cast<const platform::EquipSlot*>(&widget) != nullptr;
  if (slot == nullptr || !itemSlot) return false;
  DrawSlot(renderer, text, *slot, placement, hovered);
  return true;
}

void DrawDraggedItem(SDL_Renderer* renderer, const platform::WidgetInput& input,
                     const platform::UiScaling& scaling) {
  // The cast gives null both when nothing is dragged and when the dragged widget is not a record
  // slot. A slot whose record is not an item ends at the same return.
  const auto* slot = dynamic_cast<const platform::RecordSlot*>(input.dragged());
  const auto item = slot != nullptr ? slot->RecordAs<items::UIItemInfo>() : nullptr;
  if (item == nullptr) return;
  const platform::Rect from = scaling.ScreenRect(*slot);
  FillRect(renderer, {from.x, from.y, from.w, from.h}, kDragShade);
  const platform::Vec2 at = input.pointer();
  const float size = kDraggedSize * scaling.ScaleOf(*slot);
  // Centres the box on the pointer: at scale 1 with the pointer at (400, 300), the 60 pixel box
  // starts at (370, 270).
  const SDL_FRect box{at.x - size / 2, at.y - size / 2, size, size};
  FillRect(renderer, box, kSlotFace);
  DrawFramedItem(renderer, *item, box);
}

}  // namespace frontend
