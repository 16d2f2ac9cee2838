/*
 * Builds the pause menu, the HUD button that opens it, the bag highlight and the list of windows
 * that Escape closes. The entry point works on the object tagged "GameLogic" and stores the new
 * window in its UIHandler, where the key setup reads it back. For that reason the settings come
 * first, the menu next and the keys after both. Callbacks outlive the functions that make them, so
 * they capture Handles and check them when they run.
 */
#include "content/game_menu_ui.h"

#include "content/settings_ui.h"
#include "content/widget_builders.h"
#include "game/game.h"
#include "game/locator.h"
#include "game/reset_scene_logic.h"
#include "items/tooltip_manager.h"
#include "platform/handle.h"
#include "platform/widgets/window.h"
#include "ui/dialog_keys.h"
#include "ui/gamepad_logic.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"
#include "ui/window_keys.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Rect;

// Above the bag (20) and item windows (30) of the inventory UI and below its modal box (60), so a
// confirmation still covers the menu.
constexpr int kMenuLayer = 50;
constexpr Rect kMenuArea{440, 96, 400, 500};
constexpr float kMenuButtonWidth = 320;
constexpr float kMenuButtonHeight = 58;
constexpr float kMenuButtonStep = 70;

// Centres a button across the window and stacks rows from index 0. x is 440 + (400 - 320) / 2 =
// 480; row 0 starts at y 96 + 70 = 166 and row 5 at 166 + 5 * 70 = 516, ending at 574 inside the
// window's bottom edge of 596. A seventh row would end at 644, so adding one needs a taller window
// or a smaller step.
Rect MenuButtonRect(int index) {
  return {kMenuArea.x + (kMenuArea.w - kMenuButtonWidth) / 2,
          kMenuArea.y + 70 + static_cast<float>(index) * kMenuButtonStep, kMenuButtonWidth,
          kMenuButtonHeight};
}

// The rows have fixed indices, so a null settings window leaves row 1 blank instead of moving the
// buttons below it up.
platform::Window& BuildMenuWindow(platform::Scene& scene, ui::UIHandler& hud,
                                  platform::Window* settings) {
  GameObject& object = scene.CreateObject("GameMenuWindow");
  auto& window = object.AddComponent<platform::Window>();
  window.rect = kMenuArea;
  window.layer = kMenuLayer;
  AddLabel(scene, &object, "Heading", {kMenuArea.x, kMenuArea.y + 12, kMenuArea.w, 44}, "Paused",
           32, kGold, platform::TextAlign::kCenter, true)
      .layer = kMenuLayer + 1;
  Handle<platform::Window> self(&window);
  platform::Button& resume = AddButton(scene, &object, "ResumeButton", MenuButtonRect(0), "Resume");
  resume.layer = kMenuLayer + 1;
  resume.onClick.Add([self] {
    if (platform::Window* w = self.Get()) w->Hide();
  });
  if (settings != nullptr) {
    Handle<platform::Window> settingsWindow(settings);
    platform::Button& open =
        AddButton(scene, &object, "SettingsButton", MenuButtonRect(1), "Settings");
    open.layer = kMenuLayer + 1;
    open.onClick.Add([settingsWindow] {
      if (platform::Window* w = settingsWindow.Get()) w->Show();
    });
  }
  const LabelledButton music =
      AddLabelledButton(scene, &object, "MusicButton", MenuButtonRect(2), "", kMenuLayer + 1);
  // The caption is created empty and its label handed to the handler, which also runs the toggle;
  // the sound button works the same way.
  hud.toggleBgmText = music.caption;
  OnPress(*music.button, hud, [](ui::UIHandler& h) { h.ToggleBGM(); });
  const LabelledButton sound =
      AddLabelledButton(scene, &object, "SoundButton", MenuButtonRect(3), "", kMenuLayer + 1);
  hud.toggleSFXText = sound.caption;
  OnPress(*sound.button, hud, [](ui::UIHandler& h) { h.ToggleSFX(); });
  platform::Button& back =
      AddButton(scene, &object, "BackToMenuButton", MenuButtonRect(4), "Back to menu");
  back.layer = kMenuLayer + 1;
  // The window hides first, so its onHide listener has run by the time RetryGame starts the reset.
  back.onClick.Add([self] {
    if (platform::Window* w = self.Get()) w->Hide();
    game::ResetSceneLogic().RetryGame();
  });
  platform::Button& quit = AddButton(scene, &object, "QuitButton", MenuButtonRect(5), "Quit");
  quit.layer = kMenuLayer + 1;
  // The game is looked up when the button is pressed, not captured here, and a null result makes
  // the press do nothing.
  OnPress(quit, hud, [](ui::UIHandler&) {
    if (game::Game* game = game::Locator::GetGame()) game->QuitGame();
  });
  // Closing the menu lets the game go on unless another window is still open.
  Handle<ui::UIHandler> handler(&hud);
  window.onHide.Add([handler] {
    if (ui::UIHandler* h = handler.Get()) h->ResumeIfNoWindowOpen();
  });
  window.Hide();
  return window;
}

// The HUD's menu button, between the hit-point bar and the wave label.
void BuildMenuButton(platform::Scene& scene, ui::UIHandler& hud) {
  platform::Button& button =
      AddButton(scene, scene.FindByName("HUD"), "MenuButton", {1100, 22, 76, 44}, "Menu");
  button.layer = 1;
  OnPress(button, hud, [](ui::UIHandler& h) { h.GameMenuButtonPressed(); });
}

// An item closed without equipping or selling it waits in the bag: the character button
// lights up until the bag is opened.
void HighlightItemsLeftInTheBag(GameObject& itemWindow, ui::UIHandler& hud) {
  // BuildItemWindow creates this button by the same name and gives it its closing action; the
  // highlight is added as a further action. If the name is not found, only the bag half below
  // takes effect.
  GameObject* close = itemWindow.Find("CloseButton");
  auto* button = close != nullptr ? close->GetComponent<platform::Button>() : nullptr;
  if (button != nullptr) OnPress(*button, hud, [](ui::UIHandler& h) { h.ShowNewItemAvailable(); });
  if (hud.characterButton) {
    if (auto* bag = hud.characterButton->GetComponent<platform::Button>()) {
      OnPress(*bag, hud, [](ui::UIHandler& h) { h.HideNewItemAvailable(); });
    }
  }
}

// Escape: a dialog first (its cancel), then the settings, the item and new-spell windows
// (they sit on top), the tutorial, the game menu, the spell book and the bag, each closed
// as its own button closes it.
void BuildWindowKeys(GameObject& logic, ui::UIHandler& hud, game::Game& game,
                     platform::Window& settings) {
  // Each push_back below adds a window and the action that closes it, and their order is the order
  // of precedence described above.
  auto& keys = logic.AddComponent<ui::WindowKeys>();
  logic.AddComponent<ui::DialogKeys>();
  Handle<ui::UIHandler> handler(&hud);
  // Wraps a UIHandler member function in a callable without arguments, so that
  // &UIHandler::InventoryButtonPressed, for example, becomes a plain action for a key.
  auto viaHud = [handler](void (ui::UIHandler::*operation)()) {
    return [handler, operation] {
      if (ui::UIHandler* h = handler.Get()) (h->*operation)();
    };
  };
  auto hide = [](platform::Window* window) {
    Handle<platform::Window> target(window);
    return [target] {
      if (platform::Window* w = target.Get()) w->Hide();
    };
  };
  keys.windows.push_back({&settings, hide(&settings)});
  // The two tooltip managers are optional, and each adds an entry only if its component is
  // present. They close through HideToolTip, as the item window's Close button does, and not by
  // hiding the window directly.
  if (auto* items = logic.GetComponent<items::TooltipManager>()) {
    Handle<items::TooltipManager> tooltip(items);
    keys.windows.push_back({items->window, [tooltip] {
                              if (items::TooltipManager* t = tooltip.Get()) t->HideToolTip();
                            }});
  }
  if (auto* spells = logic.GetComponent<ui::SpellTooltipManager>()) {
    Handle<ui::SpellTooltipManager> tooltip(spells);
    keys.windows.push_back({spells->window, [tooltip] {
                              if (ui::SpellTooltipManager* t = tooltip.Get()) t->HideToolTip();
                            }});
  }
  keys.windows.push_back({hud.tutorialSpellUIWindow, hide(hud.tutorialSpellUIWindow.Get())});
  keys.windows.push_back({hud.gameMenuUIWindow, hide(hud.gameMenuUIWindow.Get())});
  // Closing the book takes two handler calls, so viaHud, which wraps a single operation, does not
  // fit here.
  keys.windows.push_back({hud.spellBookUIWindow, [handler] {
                            if (ui::UIHandler* h = handler.Get()) {
                              h->HideNewSpellAvailable();
                              h->SpellBookButtonPressed();
                            }
                          }});
  // This is the operation behind the HUD's character button, so the key and the button cannot
  // drift apart.
  keys.windows.push_back({hud.inventoryUIWindow, viaHud(&ui::UIHandler::InventoryButtonPressed)});
  keys.hud = game.hud;
  keys.openMenu = viaHud(&ui::UIHandler::GameMenuButtonPressed);
}

}  // namespace

// Does nothing unless the tagged object has both a UIHandler and a Game. BuildInventoryUi has to
// run earlier, since the highlight and the key list use the item, bag and tutorial windows it
// creates.
void BuildGameMenuUi(platform::Scene& scene) {
  GameObject* logic = scene.FindWithTag("GameLogic");
  if (logic == nullptr) return;
  auto* hud = logic->GetComponent<ui::UIHandler>();
  auto* game = logic->GetComponent<game::Game>();
  if (hud == nullptr || game == nullptr) return;
  platform::Window& settings = BuildSettingsWindow(scene, *logic);
  // Must be set before BuildWindowKeys, which copies this field into the Escape list.
  hud->gameMenuUIWindow = &BuildMenuWindow(scene, *hud, &settings);
  BuildMenuButton(scene, *hud);
  if (auto* items = logic->GetComponent<items::TooltipManager>(); items && items->window) {
    HighlightItemsLeftInTheBag(items->window->gameObject(), *hud);
  }
  BuildWindowKeys(*logic, *hud, *game, settings);
  logic->AddComponent<ui::GamepadLogic>();
}

}  // namespace content
