// What the HUD's buttons show: which of them are there, the sound toggle captions and
// the highlights of new content.
#include <optional>

#include "audio/background_audio.h"
#include "game/locator.h"
#include "platform/hex_color.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/widgets/image.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetCaption(const platform::Handle<platform::Label>& label, const char* caption) {
  if (label) label->text = caption;
}

// Colours the image on the named child of a button.
void Tint(platform::GameObject& button, const char* part, const std::string& hex) {
  // A missing child and a child without an image end alike: one log line, and that part keeps its
  // colour.
  platform::GameObject* child = button.Find(part);
  auto* image = child != nullptr ? child->GetComponent<platform::Image>() : nullptr;
  if (image == nullptr) {
    platform::Log::Write(button.name() + " has no image " + part + " to colour");
    return;
  }
  // Parsing comes before the write, so a malformed string leaves the old colour on the image.
  const std::optional<platform::Color> color = platform::ParseHexColor(hex);
  if (!color) {
    platform::Log::Write("The button colour " + hex + " is not a hexadecimal colour");
    return;
  }
  image->color = *color;
}

// The two parts are coloured independently: a button without a Border image still gets its Icon
// tinted.
void Tint(const platform::Handle<platform::GameObject>& button, const std::string& border,
          const std::string& icon) {
  if (!button) {
    platform::Log::Write("There is no button to highlight");
    return;
  }
  Tint(*button, "Border", border);
  Tint(*button, "Icon", icon);
}

}  // namespace

void UIHandler::SetUpBossUI(int bossType) {
  if (bossType == 1) SetShown(jumpButton, true);
  if (bossType == 0) SetShown(jumpButton, false);
}

void UIHandler::FirstTime(bool value) {
  // The flag is inverted, so FirstTime(false) brings the three buttons back.
  SetShown(continueButton, !value);
  SetShown(spellbookButton, !value);
  SetShown(characterButton, !value);
}

void UIHandler::ToggleSFX() {
  // The flag flips first because the stored value and the caption are both derived from it: from
  // on, it stores 0 and shows TURN ON SFX.
  sfxOn = !sfxOn;
  platform::Preferences::SetInt(SFX, sfxOn ? 1 : 0);
  SetSFXText();
}

void UIHandler::ToggleBGM() {
  if (audio::BackgroundAudio* music = game::Locator::GetBackgroundAudio()) {
    music->Toggle();
    // Leaving here matters: the music player has written bgmOn itself, and a second flip below
    // would undo that.
    return;
  }
  bgmOn = !bgmOn;
  platform::Preferences::SetInt(BGM, bgmOn ? 1 : 0);
  SetSBGMText();
}

void UIHandler::SetSFXText() {
  // The caption names what a press will do, not the present state: with effects on it reads MUTE
  // SFX.
  SetCaption(toggleSFXText, sfxOn ? "MUTE SFX" : "TURN ON SFX");
}

void UIHandler::SetSBGMText() {
  SetCaption(toggleBgmText, bgmOn ? "MUTE MUSIC" : "TURN ON MUSIC");
}

void UIHandler::ShowNewSpellAvailable() {
  Tint(spellbookButton, NEW_EVENT_COLOR, NEW_EVENT_COLOR);
}

void UIHandler::HideNewSpellAvailable() {
  // Border and icon return to separate defaults, while the highlight gives both the same colour.
  Tint(spellbookButton, DEFAULT_BORDER_COLOR, DEFAULT_ICON_COLOR);
}

void UIHandler::ShowNewItemAvailable() {
  Tint(characterButton, NEW_EVENT_COLOR, NEW_EVENT_COLOR);
}

void UIHandler::HideNewItemAvailable() {
  Tint(characterButton, DEFAULT_BORDER_COLOR, DEFAULT_ICON_COLOR);
}

}  // namespace ui
