/*
 * Polls the hero's life count each frame and pushes it into the dialog's widgets, then lays out
 * the buttons that are on offer. It changes no lives itself: the count comes from the hero's data
 * and the countdown text from LifeLogic.
 */
#include "lives/retry_dialog_logic.h"

#include <string>
#include <vector>

#include "combat/character_data.h"
#include "game/locator.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"

namespace lives {

void RetryDialogLogic::Update() {
  const platform::Window* window = retryUIWindow.Get();
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  platform::GameObject* logic = game::Locator::GetGameLogic();
  // Nothing is touched while the window is closed or the hero is absent, so the widgets keep their
  // last state until the next open frame.
  if (window == nullptr || !window->IsOpen() || hero == nullptr || logic == nullptr) return;
  const auto* lifeLogic = logic->GetComponent<LifeLogic>();
  const auto* adLogic = logic->GetComponent<AdLogic>();
  if (platform::Label* text = retryText.Get(); text != nullptr && lifeLogic != nullptr) {
    text->text = "You have " + std::to_string(hero->lives) + " lives left\nNew life in " +
                 lifeLogic->timeLeftStringRepresentation + "\nDo you want to try again ? ";
  }
  if (platform::Button* button = retryButton.Get()) button->interactable = hero->lives > 0;
  if (platform::GameObject* button = adButton.Get()) {
    button->SetActive(hero->lives <= 0 && adLogic != nullptr && adLogic->AdsEnabled());
  }
  if (platform::GameObject* button = townButton.Get()) button->SetActive(hero->lives <= 0);
  // Has to follow the SetActive calls above, because the layout reads activeSelf to decide which
  // buttons take up room.
  CentreOfferRow();
}

void RetryDialogLogic::CentreOfferRow() {
  const platform::Button* retry = retryButton.Get();
  if (retry == nullptr) return;
  std::vector<platform::Button*> shown;
  for (const auto* handle : {&adButton, &townButton}) {
    platform::GameObject* object = handle->Get();
    platform::Button* button = object != nullptr && object->activeSelf()
                                   ? object->GetComponent<platform::Button>()
                                   : nullptr;
    if (button != nullptr) shown.push_back(button);
  }
  // Starts one gap below zero, since n buttons have n - 1 gaps between them. Widths 100 and 140
  // give -20 + 120 + 160 = 260; with Retry centred at 400 the row starts at 270 and the second
  // button at 390. With no button shown, both loops do nothing.
  float width = -kOfferGap;
  for (const platform::Button* button : shown) width += button->rect.w + kOfferGap;
  float x = retry->rect.x + retry->rect.w / 2 - width / 2;
  for (platform::Button* button : shown) {
    button->rect.x = x;
    x += button->rect.w + kOfferGap;
  }
}

}  // namespace lives
