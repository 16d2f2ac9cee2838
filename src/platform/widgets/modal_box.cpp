/*
 * Builds a reusable question box, with two labels and two buttons as child objects, and leaves it
 * inactive. Open() fills in the texts and the action, places the box and shows it; a click then
 * leads to Confirm() or Cancel(). A box has to come from Create(), because Open() and Place()
 * write through the part pointers set there. Place() lays the parts out at unscaled size and
 * leaves the scaling to the group on the same object.
 */
#include "platform/widgets/modal_box.h"

#include <utility>

#include "platform/canvas.h"
#include "platform/display_options.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/widgets/ui_scale.h"

namespace platform {
namespace {

constexpr float kWidth = 420;
constexpr float kHeight = 230;
constexpr float kGap = 8;
constexpr float kButtonWidth = 150;
constexpr float kButtonHeight = 48;
constexpr Color kText{0.96f, 0.94f, 0.88f, 1};
constexpr Color kDetail{0.78f, 0.76f, 0.72f, 1};

Label& AddLabel(Scene& scene, GameObject& box, const char* name, float size, Color color) {
  auto& label = scene.CreateObject(name, "Untagged", &box).AddComponent<Label>();
  label.fontSize = size;
  label.color = color;
  label.align = TextAlign::kCenter;
  return label;
}

Button& AddButton(Scene& scene, GameObject& box, const char* name, std::string caption) {
  auto& button = scene.CreateObject(name, "Untagged", &box).AddComponent<Button>();
  button.caption = std::move(caption);
  return button;
}

}  // namespace

ModalBox& ModalBox::Create(Scene& scene, int layer) {
  GameObject& object = scene.CreateObject("ModalBox");
  // The pivot has to match Place(), which computes the top-left corner of the box as drawn.
  object.AddComponent<ScaleGroup>().pivot = ScaleGroup::Pivot::kTopLeft;
  auto& box = object.AddComponent<ModalBox>();
  box.modal = true;
  box.layer = layer;
  box.rect = {0, 0, kWidth, kHeight};
  box.text = &AddLabel(scene, object, "Text", 22, kText);
  box.description = &AddLabel(scene, object, "Description", 17, kDetail);
  box.confirmButton = &AddButton(scene, object, "ConfirmButton", "OK");
  box.cancelButton = &AddButton(scene, object, "CancelButton", "CANCEL");
  for (Widget* part :
       {static_cast<Widget*>(box.text), static_cast<Widget*>(box.description),
        static_cast<Widget*>(box.confirmButton), static_cast<Widget*>(box.cancelButton)}) {
    part->layer = layer + 1;
  }
  // Every box asks before something that cannot be undone (a new game over a saved hero,
  // a sale): Enter and Escape both take the safe answer unless the player moves to it.
  box.defaultButtons = {box.cancelButton};
  box.escapeButtons = {box.cancelButton};
  // The listeners hold a handle and check it at each click instead of keeping a raw pointer to the
  // box.
  Handle<ModalBox> handle(&box);
  box.confirmButton->onClick.Add([handle] {
    if (ModalBox* b = handle.Get()) b->Confirm();
  });
  box.cancelButton->onClick.Add([handle] {
    if (ModalBox* b = handle.Get()) b->Cancel();
  });
  // An anchor without width or height makes Place() centre the box; its x and y are not used then.
  box.Place({kCanvasWidth / 2, kCanvasHeight / 2, 0, 0});
  object.SetActive(false);
  return box;
}

ModalBox* ModalBox::Find(const Scene& scene) {
  for (const GameObject* object : scene.Objects()) {
    if (auto* box = object->GetComponent<ModalBox>()) return box;
  }
  return nullptr;
}

void ModalBox::Open(const Rect& anchor, std::string question, std::string detail,
                    std::string confirmCaption, std::function<void()> onConfirm,
                    std::string cancelCaption) {
  text->text = std::move(question);
  description->text = std::move(detail);
  confirmButton->caption = std::move(confirmCaption);
  cancelButton->caption = std::move(cancelCaption);
  onConfirm_ = std::move(onConfirm);
  Place(anchor);
  Show();
}

void ModalBox::Confirm() {
  // Taken first: the action may open the box again with a new one.
  std::function<void()> action = std::move(onConfirm_);
  // A moved-from std::function is left in an unspecified state, so it is cleared explicitly; a
  // second Confirm() then runs nothing.
  onConfirm_ = nullptr;
  // Hidden before the action runs, so a box that the action opens again stays open.
  Hide();
  if (action) action();
}

void ModalBox::Place(const Rect& anchor) {
  // Placed by the size it is drawn at; its group scales it about its top-left corner.
  const float scale = FittedScale({0, 0, kWidth, kHeight}, DisplayOptions::Current().uiScale);
  // The drawn size, used only to find the corner: at scale 1.5 the box takes 630 by 345.
  const float width = kWidth * scale;
  const float height = kHeight * scale;
  const Rect placed =
      anchor.w > 0 || anchor.h > 0
          ? PlaceBeside(anchor, width, height, kGap)
          : Rect{(kCanvasWidth - width) / 2, (kCanvasHeight - height) / 2, width, height};
  const float x = placed.x;
  const float y = placed.y;
  // Unscaled again from here on, or the group's scale would apply twice.
  rect = {x, y, kWidth, kHeight};
  // Measured from the box's top, the question spans 14 to 104, the detail 104 to 160 and the
  // buttons 168 to 216 of the 230.
  text->rect = {x + 16, y + 14, kWidth - 32, 90};
  description->rect = {x + 16, y + 104, kWidth - 32, 56};
  // The buttons stand 8 to either side of the middle: confirm from 52 to 202, cancel from 218 to
  // 368.
  confirmButton->rect = {x + kWidth / 2 - kButtonWidth - 8, y + kHeight - kButtonHeight - 14,
                         kButtonWidth, kButtonHeight};
  cancelButton->rect = {x + kWidth / 2 + 8, y + kHeight - kButtonHeight - 14, kButtonWidth,
                        kButtonHeight};
}

}  // namespace platform
