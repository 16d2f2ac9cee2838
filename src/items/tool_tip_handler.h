#pragma once

#include "items/ui_item_info.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace items {

// Shows and hides one tooltip object for a chosen item (the scene's controls call it).
class ToolTipHandler : public platform::Component {
 public:
  platform::Handle<platform::GameObject> tooltip;
  ItemRef itemSelected;

  void SetItem(const ItemRef& item) {
    itemSelected = item;
    ShowToolTip();
  }
  void ShowToolTip() {
    if (tooltip) tooltip->SetActive(true);
  }
  void HideToolTip() {
    if (tooltip) tooltip->SetActive(false);
  }
  // The tooltip object keeps its own text; there is nothing to refresh here.
  void UpdateItemInfo() {}
};

}  // namespace items
