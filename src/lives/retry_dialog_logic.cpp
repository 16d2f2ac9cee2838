#include "lives/retry_dialog_logic.h"

#include <string>

#include "combat/character_data.h"
#include "game/locator.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"

namespace lives {

void RetryDialogLogic::Update() {
  const platform::Window* window = retryUIWindow.Get();
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  platform::GameObject* logic = game::Locator::GetGameLogic();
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
}

}  // namespace lives
