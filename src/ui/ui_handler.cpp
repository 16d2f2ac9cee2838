// The HUD's lifecycle, its per-frame refresh and the timed messages.
#include "ui/ui_handler.h"

#include <algorithm>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "lives/life_logic.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/number_text.h"

namespace ui {
namespace {

// A bar's fill; an empty bar while the maximum is not known yet.
float Fraction(float current, float max) {
  return max > 0 ? current / max : 0;
}

std::string LivesText(int count) {
  return std::to_string(count) + " lives left";
}

// The start menu keeps the countdown in sight while the pool is not full, so a player
// who came back from the retry dialog without lives knows when to return.
std::string MenuLivesText(int count) {
  const lives::LifeLogic* lifeLogic = game::Locator::GetLifeLogic();
  if (count >= lives::LifeLogic::kMaxLives || lifeLogic == nullptr ||
      lifeLogic->timeLeftStringRepresentation.empty()) {
    return LivesText(count);
  }
  return LivesText(count) + "\nNew life in " + lifeLogic->timeLeftStringRepresentation;
}

// The label of a timed message, in the holder or a child.
platform::Label* MessageLabel(const platform::Handle<platform::GameObject>& holder) {
  return holder ? holder->GetComponentInChildren<platform::Label>() : nullptr;
}

// False when the scene has no such label.
bool WriteMessage(const platform::Handle<platform::GameObject>& holder, const std::string& text) {
  platform::Label* label = MessageLabel(holder);
  if (label != nullptr) label->text = text;
  return label != nullptr;
}

}  // namespace

void UIHandler::Awake() {
  RegisterOperation("ClearLootText", [this] { ClearLootText(); });
  RegisterOperation("ClearLevelUpText", [this] { ClearLevelUpText(); });
  RegisterOperation("ShowItemToolTip", [this] { ShowItemToolTip(); });
  RegisterOperation("ShowSpellToolTip", [this] { ShowSpellToolTip(); });
  const std::string name = platform::Preferences::GetString(game::Game::PLAYER_NAME);
  if (!name.empty()) platform::Log::Write("Player name set was : " + name);
}

void UIHandler::Start() {
  if (platform::Preferences::GetInt(SFX, 1) == 0) sfxOn = false;
  if (platform::Preferences::GetInt(BGM, 1) == 0) bgmOn = false;
  ClearLootText();
  ClearLevelUpText();
  SetSFXText();
  SetSBGMText();
  if (jumpButton) jumpButton->SetActive(false);
  // The field is wired after this component is created, so the stored name goes into
  // it here, before the first frame shows it.
  if (playerNameInputField)
    playerNameInputField->SetTextWithoutNotify(
        platform::Preferences::GetString(game::Game::PLAYER_NAME));
}

void UIHandler::Update() {
  if (combat::CharacterData* hero = game::Locator::GetPlayerCharacterData()) {
    // An overkill leaves hit points below zero; the bar shows an empty bar, not -300%.
    SetHpAmount(Fraction(std::max(hero->hp, 0.0f), hero->maxHp));
    SetXpAmount(Fraction(hero->xp, hero->xpForLevel));
    if (playerNotification) {
      playerNotification->text = "Level " + std::to_string(hero->level);
      playerNotification->enabled = levelVisible;
    }
    if (livesInMenu) livesInMenu->text = MenuLivesText(hero->lives);
    ShowLivesText();
  }
  ShowWaveText();
}

void UIHandler::SetHpAmount(float amount) {
  if (!hpBar) return;
  hpBar->fillAmount = amount;
  if (!m_Text) return;
  // The value is formatted only for the variants that show it.
  auto value = [&] {
    return FormatNumber(static_cast<float>(m_TextValue) * amount, m_TextValueFormat);
  };
  switch (m_TextVariant) {
    case TextVariant::Percent:
      m_Text->text = RoundedText(amount * 100.0f) + "%";
      break;
    case TextVariant::Value:
      m_Text->text = value();
      break;
    case TextVariant::ValueMax:
      m_Text->text = value() + "/" + std::to_string(m_TextValue);
      break;
  }
}

void UIHandler::SetXpAmount(float amount) {
  if (xpBar) xpBar->fillAmount = amount;
}

void UIHandler::ShowLivesText() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return;
  if (lives) lives->text = LivesText(hero->lives);
  if (livesInRetry) livesInRetry->text = LivesText(hero->lives);
}

void UIHandler::ShowWaveText() {
  const game::Game* game = game::Locator::GetGame();
  if (game == nullptr || !levelNotification) return;
  // The same rule by which the flow controller picks a boss.
  levelNotification->text = game->level % 10 == 0 ? "Boss!" : "Wave " + std::to_string(game->level);
}

void UIHandler::SetLootText(const std::string& lootTextValue) {
  if (!WriteMessage(lootText, lootTextValue)) {
    platform::Log::Write("There is no loot message label to show: " + lootTextValue);
    return;
  }
  Invoke("ClearLootText", kMessageSeconds);
}

void UIHandler::SetLevelUpText(const std::string& levelUpTextValue) {
  if (!WriteMessage(levelupText, levelUpTextValue)) {
    platform::Log::Write("There is no level-up message label to show: " + levelUpTextValue);
    return;
  }
  Invoke("ClearLevelUpText", kMessageSeconds);
}

void UIHandler::ClearLootText() {
  WriteMessage(lootText, "");
}

void UIHandler::ClearLevelUpText() {
  WriteMessage(levelupText, "");
}

const platform::Template* UIHandler::GetScrollingTextTemplate() const {
  return scrollingCombatTextTemplate ? &*scrollingCombatTextTemplate : nullptr;
}

}  // namespace ui
