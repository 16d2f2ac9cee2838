#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/template.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"

namespace items {
class UIItemInfo;
}  // namespace items
namespace spells {
class UISpellInfo;
}  // namespace spells

namespace ui {

// The heads-up display and the menu windows of the fight scene, on the object tagged
// "GameLogic". Every frame it copies the hero's hit points, experience, level and lives
// and the wave number into bars and labels; it shows the loot and level-up messages for
// three game seconds, switches the in-game windows and pauses the game while they are
// open, keeps the sound toggle labels in step with the stored settings, highlights the
// spell-book and character buttons when something new waits there, and shows the jump
// button only in the boss fight that needs it. Widgets the scene does not have are
// skipped.
class UIHandler : public platform::Component {
 public:
  // How the text on the hit-point bar is written.
  enum class TextVariant : std::int32_t { Percent = 0, Value = 1, ValueMax = 2 };

  // Preference keys of the sound toggles: 1 on, 0 off, on when absent.
  static constexpr const char* SFX = "SFX";
  static constexpr const char* BGM = "BGM";
  // Preference keys of the music and effect volumes: 0 … 100, kDefaultVolume when absent.
  static constexpr const char* BGM_VOLUME = "BGM_VOLUME";
  static constexpr const char* SFX_VOLUME = "SFX_VOLUME";
  static constexpr int kDefaultVolume = 80;
  static constexpr float kMessageSeconds = 3;

  // Colour of spell names in the loot message.
  platform::Color spellColor;
  // "Wave N" or "Boss!".
  platform::Handle<platform::Label> levelNotification;
  // "Level N", shown once levelVisible is set.
  platform::Handle<platform::Label> playerNotification;
  platform::Handle<platform::ProgressBar> hpBar;
  platform::Handle<platform::ProgressBar> xpBar;
  // Text on the hit-point bar.
  platform::Handle<platform::Label> m_Text;
  TextVariant m_TextVariant = TextVariant::Percent;
  // The full-bar value of the Value and ValueMax texts, and their number format.
  std::int32_t m_TextValue = 100;
  std::string m_TextValueFormat = "0";
  platform::Handle<platform::Label> toggleBgmText;
  platform::Handle<platform::Label> toggleSFXText;
  // Copied at a character for every floating combat number or word.
  std::optional<platform::Template> scrollingCombatTextTemplate;
  // "N lives left" on the playfield, in the start menu and in the retry dialog.
  platform::Handle<platform::Label> lives;
  platform::Handle<platform::Label> livesInMenu;
  platform::Handle<platform::Label> livesInRetry;
  platform::Handle<platform::GameObject> jumpButton;
  // The start menu's player-name entry; it shows the stored name from the start.
  platform::Handle<platform::InputField> playerNameInputField;
  // Buttons whose children "Border" and "Icon" are images.
  platform::Handle<platform::GameObject> spellbookButton;
  platform::Handle<platform::GameObject> characterButton;
  platform::Handle<platform::GameObject> continueButton;
  platform::Handle<platform::Window> spellBookUIWindow;
  platform::Handle<platform::Window> characterUIWindow;
  platform::Handle<platform::Window> inventoryUIWindow;
  platform::Handle<platform::Window> gameMenuUIWindow;
  platform::Handle<platform::Window> retryUIWindow;
  platform::Handle<platform::Window> tutorialSpellUIWindow;
  platform::Handle<platform::UILayer> startMenuCanvas;
  // Hold, in themselves or a child, the labels of the two timed messages.
  platform::Handle<platform::GameObject> lootText;
  platform::Handle<platform::GameObject> levelupText;
  bool levelVisible = false;
  // The item and the spell whose windows open next (fresh loot); kept after they show.
  std::shared_ptr<items::UIItemInfo> itemForToolTip;
  std::shared_ptr<spells::UISpellInfo> spellForToolTip;
  bool sfxOn = true;
  // Written by the music player.
  bool bgmOn = true;
  // Hexadecimal colours: RRGGBB, or RRGGBBAA.
  std::string NEW_EVENT_COLOR = "C6A205";
  std::string DEFAULT_ICON_COLOR = "FFFFFFFF";
  std::string DEFAULT_BORDER_COLOR = "5B5250FF";

  // Registers the timed clears and copies the stored player name into the log.
  void Awake() override;
  // Takes the toggle states from the preferences, empties the messages, writes the
  // toggle labels and hides the jump button.
  void Start() override;
  // The per-frame refresh of bars and labels.
  void Update() override;

  // Bars, from fractions 0 … 1.
  void SetHpAmount(float amount);
  void SetXpAmount(float amount);
  float CalculateToFloat(float current, float max) const { return current / max; }
  void ShowLivesText();
  void ShowWaveText();
  void SetLevelVisible(bool visible) { levelVisible = visible; }
  // 1: the fire-floor boss (jump button shown); 0: an ordinary enemy (hidden); other
  // values change nothing.
  void SetUpBossUI(int bossType);

  // Timed messages: each call clears its message kMessageSeconds of game time later,
  // whatever was written in between.
  void SetLootText(const std::string& lootTextValue);
  void SetLevelUpText(const std::string& levelUpTextValue);
  void ClearLootText();
  void ClearLevelUpText();

  // A dropped item: its window opens one game second later (ShowItemToolTip).
  void ShowItem(const std::shared_ptr<items::UIItemInfo>& item);
  // Pauses the game and opens the item window for itemForToolTip, if one is set.
  void ShowItemToolTip();
  // A looted spell: its window opens one game second later (ShowSpellToolTip).
  void ShowSpell(const std::shared_ptr<spells::UISpellInfo>& spell);
  void SetSpellToShow(const std::shared_ptr<spells::UISpellInfo>& spell) {
    spellForToolTip = spell;
  }
  // Pauses the game and opens the spell window for spellForToolTip, if one is set.
  void ShowSpellToolTip();
  // The first looted spell: marks the tutorial seen ("tutorial_spell" 1) and opens it.
  void ShowTutorialSpell();

  // Highlights of new content on the spell-book and character buttons.
  void ShowNewSpellAvailable();
  void HideNewSpellAvailable();
  void ShowNewItemAvailable();
  void HideNewItemAvailable();

  void ToggleSFX();
  // Turns the music off or on through the music player, which writes bgmOn and the
  // label; with no music player in the scene it keeps the stored setting ("BGM") and
  // the label itself.
  void ToggleBGM();
  void SetSFXText();
  void SetSBGMText();

  // On a first run the continue, spell-book and character buttons are hidden.
  void FirstTime(bool value);

  // Window buttons; the game is paused while a window is open.
  void GameMenuButtonPressed();
  void InventoryButtonPressed();
  void SpellBookButtonPressed();
  // For the windows' close events: resumes once none of them is open.
  void ResumeIfNoWindowOpen();
  // Hides the retry dialog and goes back to the start menu.
  void ResetUI();
  void HideRetryDialog();
  bool IsStartCanvasShowing() const;

  // The floating combat text template, or null when the scene set none.
  const platform::Template* GetScrollingTextTemplate() const;
};

}  // namespace ui
