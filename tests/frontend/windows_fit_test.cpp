/*
 * Opens the game's windows one after another in a live scene and checks that widgets stay on the
 * 1280 by 720 canvas, that text fits its rectangle and that parts do not cover each other. The
 * base fixture measures with the frontend's own text layout and draws offscreen; the parameterized
 * one adds a real SDL window, so presses travel from window pixels back to the canvas before they
 * reach a widget. Both change the shared display options, which are reset around each test. The
 * checking helpers run a frame before they measure, and many collect names of misfits in a list
 * that must end up empty. Pictures are saved along the way.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>

#include "frontend/canvas_fixture.h"
#include "frontend/fonts.h"
#include "frontend/projection.h"
#include "frontend/screenshot.h"
#include "frontend/text_layout.h"
#include "game/fight_scene.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "items/ui_item_database.h"
#include "items/ui_item_info.h"
#include "items/ui_item_slot.h"
#include "platform/display_options.h"
#include "platform/files.h"
#include "platform/physics/box_collider2d.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget_input.h"
#include "spells/ui_spell_info.h"
#include "ui/debug_script.h"
#include "ui/game_settings.h"
#include "ui/npc.h"

namespace frontend {
namespace {

using platform::GameObject;

// The real scene drawn offscreen, with the game's windows opened one after another.
class WindowsFit : public testing_support::FightScene {
 protected:
  void SetUp() override {
    // The options are shared by the whole process, so they go back to their defaults before the
    // scene is built and again in TearDown; otherwise a scale or a quality mark set by one test
    // would reach the next.
    platform::DisplayOptions::Current() = {};
    FightScene::SetUp();
    lootWindowCloser->enabled = false;
    ASSERT_TRUE(canvas.ready());
  }
  void TearDown() override {
    platform::DisplayOptions::Current() = {};
    FightScene::TearDown();
  }

  // Names of shown widgets that leave the canvas, and of labels and buttons whose text,
  // laid out as the frontend lays it out, is wider or taller than their rectangle, each
  // where the interface scale puts it.
  std::vector<std::string> Misfits() {
    std::vector<std::string> misfits;
    const platform::UiScaling scaling(runtime.scene());
    for (const platform::Widget* widget : platform::ShownWidgets(runtime.scene())) {
      const platform::Rect r = scaling.ScreenRect(*widget);
      const float scale = scaling.ScaleOf(*widget);
      const std::string name = widget->gameObject().name();
      // No tolerance here: a widget ending at 1280.5 is already reported.
      if (r.x < 0 || r.y < 0 || r.x + r.w > 1280 || r.y + r.h > 720) {
        misfits.push_back(name + " is off the screen");
      }
      // Tooltip titles have their own row heights to respect, so they are measured apart from the
      // label and button text below.
      if (const auto* panel = dynamic_cast<const platform::TooltipPanel*>(widget)) {
        const std::vector<std::string> titles = TitleMisfits(*panel, r, scale);
        misfits.insert(misfits.end(), titles.begin(), titles.end());
      }
      std::vector<platform::TextRun> runs;
      float size = 0;
      if (const auto* label = dynamic_cast<const platform::Label*>(widget)) {
        runs = label->Runs();
        size = label->fontSize * scale;
      } else if (const auto* button = dynamic_cast<const platform::Button*>(widget)) {
        runs = platform::ParseRichText(button->caption, {});
        // A caption is 26 high times the scale, but at most half the drawn button: at scale 1.5 on
        // a button drawn 60 high, it is the smaller of 39 and 30, so 30.
        size = std::min(26 * scale, r.h / 2);
      }
      // Widgets that are neither label nor button, and those without text, stop here; the message
      // below relies on there being a first run.
      if (runs.empty()) continue;
      // Runs can carry a size of their own from the rich text, which the scaled base size does not
      // cover, so both are multiplied.
      for (platform::TextRun& run : runs) run.style.size *= scale;
      const std::vector<TextLine> lines = LayOutText(runs, size, static_cast<int>(r.w), fonts);
      int width = 0;
      for (const TextLine& line : lines) width = std::max(width, line.width);
      const int height = ShownHeight(lines);
      // One pixel of slack absorbs rounding: a rectangle 100 wide accepts text 101 wide and
      // reports 102.
      if (width > r.w + 1 || height > r.h + 1) {
        misfits.push_back(name + " text \"" + runs.front().text + "\" overflows");
      }
    }
    return misfits;
  }

  // Titles of a tooltip, laid out as the frontend lays them out where the panel is drawn,
  // that are taller than their rows.
  std::vector<std::string> TitleMisfits(const platform::TooltipPanel& panel,
                                        const platform::Rect& drawn, float scale) {
    std::vector<std::string> misfits;
    // The drawn rectangle is already scaled, while the padding, the title font and the row height
    // are not, so each of those is multiplied by the scale before it is compared.
    const float pad = platform::TooltipPanel::kPadding * scale;
    for (const platform::TooltipRow& row : panel.Rows()) {
      if (row.kind != platform::TooltipRowKind::kTitle) continue;
      int height = 0;
      for (const TextLine& line :
           LayOutText(platform::ParseRichText(row.left, {{}, true, false, 0}),
                      platform::TooltipPanel::kTitleFontSize * scale,
                      static_cast<int>(drawn.w - 2 * pad), fonts)) {
        height += line.height;
      }
      // A title too long for the panel wraps, and its lines add up: a row 20 high at scale 1.5
      // takes up to 31 pixels, so two lines of 18 are reported.
      if (height > row.height * scale + 1) {
        misfits.push_back("tooltip title \"" + row.left + "\" overflows its row");
      }
    }
    return misfits;
  }

  // Draws the frame, checks it and keeps a picture of it beside the test's data.
  void ExpectFits(const std::string& what) {
    // Running a frame first lets layouts that follow their content or the interface scale catch up
    // before they are measured.
    runtime.Frame(1.0 / 60);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // names of the misfits.
    EXPECT_EQ(Misfits(), std::vector<std::string>{}) << what;
    renderer.Draw(runtime.scene());
    EXPECT_TRUE(SaveScreenshot(runtime.scene(), platform::DataDirectory::Get() / (what + ".png")));
  }

  ui::UIHandler& Hud() { return *game::Locator::GetUIHandler(); }

  Fonts fonts;
  OffscreenCanvas canvas;
  // Uses the canvas's SDL renderer, so the canvas must be declared first; members are destroyed in
  // reverse, which lets the canvas outlive this one.
  Renderer renderer{canvas.renderer()};
};

TEST_F(WindowsFit, TheGreetingTheMenuTheSettingsAndTheSheetKeepTheirTextInside) {
  Advance(2);  // the elder speaks
  GameObject* dialog = runtime.scene().FindByName("GreetingDialog");
  ASSERT_NE(dialog, nullptr);
  for (int page = 0; page < 4; ++page) {
    // The page is checked before the press that leaves it, so the fourth press follows the last
    // check.
    ExpectFits("greeting-" + std::to_string(page));
    dialog->Find("NextButton")->GetComponent<platform::Button>()->Press();
  }
  Game().NewGame();
  Advance(3.1);
  ExpectFits("fight");
  Hud().InventoryButtonPressed();
  ExpectFits("character-sheet");
  Hud().InventoryButtonPressed();
  Hud().GameMenuButtonPressed();
  ExpectFits("game-menu");
  Hud()
      .gameMenuUIWindow->gameObject()
      .Find("SettingsButton")
      ->GetComponent<platform::Button>()
      ->Press();
  ExpectFits("settings");
}

// The start menu stays readable while the elder speaks: the greeting covers none of its
// buttons, labels and panels, at any interface size.
TEST_F(WindowsFit, TheGreetingCoversNothingOfTheStartMenu) {
  Advance(2);
  GameObject* dialog = runtime.scene().FindByName("GreetingDialog");
  GameObject* menu = runtime.scene().FindByName("StartMenu");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->activeSelf());
  // Climbs the parent chain from the object itself, so the root counts as being under itself and
  // its own widget is included.
  const auto under = [](const GameObject& object, const GameObject* root) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
      if (o == root) return true;
    }
    return false;
  };
  for (const float scale : {0.75f, 1.0f, 1.5f}) {
    platform::DisplayOptions::Current().uiScale = scale;
    runtime.Frame(1.0 / 60);
    // Made anew for each size, after the frame that applies it.
    const platform::UiScaling scaling(runtime.scene());
    const platform::Rect box = scaling.ScreenRect(*dialog->GetComponent<platform::Widget>());
    std::vector<std::string> covered;
    for (const platform::Widget* widget : platform::ShownWidgets(runtime.scene())) {
      // The dialog's own widgets are left out even if it hangs somewhere under the menu, because
      // they would overlap its box by nature.
      if (!under(widget->gameObject(), menu) || under(widget->gameObject(), dialog)) continue;
      const platform::Rect r = scaling.ScreenRect(*widget);
      if (r.x < box.x + box.w && box.x < r.x + r.w && r.y < box.y + box.h && box.y < r.y + r.h) {
        covered.push_back(widget->gameObject().name());
      }
    }
    EXPECT_EQ(covered, std::vector<std::string>{}) << "at " << scale;
  }
}

// The line that says where a picture went stays off the buttons and slots, in the town
// and in a fight.
TEST_F(WindowsFit, ThePictureMessageCoversNoButtonOrSlot) {
  GameObject* message = runtime.scene().FindByName("PictureMessage");
  ASSERT_NE(message, nullptr);
  // The raw rectangle, as for the widgets below: both sides are compared before interface scaling,
  // in the same coordinates.
  const platform::Rect line = message->GetComponentInChildren<platform::Label>()->rect;
  // The town comes first because starting the game leaves it.
  for (const char* where : {"town", "fight"}) {
    if (std::string(where) == "fight") {
      Game().NewGame();
      Advance(3.1);
    }
    runtime.Frame(1.0 / 60);
    std::vector<std::string> covered;
    for (const platform::Widget* widget : platform::ShownWidgets(runtime.scene())) {
      // Just buttons and spell slots matter here; other widgets, the message's own label among
      // them, may lie under the line.
      if (dynamic_cast<const platform::Button*>(widget) == nullptr &&
          dynamic_cast<const platform::SpellSlot*>(widget) == nullptr) {
        continue;
      }
      const platform::Rect& r = widget->rect;
      if (r.x < line.x + line.w && line.x < r.x + r.w && r.y < line.y + line.h &&
          line.y < r.y + r.h) {
        covered.push_back(widget->gameObject().name());
      }
    }
    EXPECT_EQ(covered, std::vector<std::string>{}) << where;
  }
}

// The F3 overlay is as tall as its listing: short for a new game, and on the screen with
// every line inside it for more records than a full bag and the worn items hold, with
// room for the frame figures a window adds on top.
TEST_F(WindowsFit, TheDeveloperOverlayIsAsTallAsItsListing) {
  Game().NewGame();
  Advance(3.1);
  platform::GameObject& overlay =
      *game::Locator::GetGameLogic()->GetComponent<ui::DeveloperOverlay>()->overlay;
  const platform::Window& panel = *overlay.GetComponent<platform::Window>();
  overlay.SetActive(true);
  ExpectFits("developer-overlay-new-game");
  // A copy, since the panel's rectangle changes once the listing grows.
  const float shortHeight = panel.rect.h;
  // The records share a name and differ in position, so each adds to the listing. For the panel to
  // grow by more than 300, the 36 of them must add over 8 pixels each on average, while ExpectFits
  // still holds it to the canvas.
  for (int i = 0; i < 36; ++i) {
    auto item = std::make_shared<items::UIItemInfo>();
    item->Name = "DragonScale";
    item->Position = i;
    items::UIItemDatabase::Instance().items.push_back(item);
  }
  ExpectFits("developer-overlay-full");
  EXPECT_GT(panel.rect.h, shortHeight + 300);
}

TEST_F(WindowsFit, TheItemWindowIsAsTallAsItsText) {
  Game().NewGame();
  Advance(3.1);
  items::TooltipManager& tooltip = *game::Locator::GetTooltip();
  const platform::Window& window = *tooltip.window;
  const platform::Label& body = *tooltip.description;
  const platform::Button& equip = *tooltip.equipButton;
  // Sets the item type and the equipment type to the same value, as the helm in the scaled test
  // does too.
  const auto item = [](items::UIEquipmentType type, std::string description) {
    auto made = std::make_shared<items::UIItemInfo>();
    made->ItemType = static_cast<int>(type);
    made->EquipType = type;
    made->Name = "Test piece";
    made->Description = std::move(description);
    return made;
  };
  // The two extremes: one stat without a description against many stats, a level requirement and a
  // description long enough to wrap.
  const items::ItemRef plain = item(items::UIEquipmentType::Head, "");
  plain->Armor = 7;
  const items::ItemRef rich = item(items::UIEquipmentType::Weapon_MainHand,
                                   "Forged in the old mountain halls, it still hums with the "
                                   "songs of the smiths who beat it into shape.");
  rich->Damage = 20;
  rich->AttackSpeed = 1.5f;
  rich->Strength = rich->Agility = rich->Stamina = rich->Intelligence = 4;
  rich->CritDamage = rich->LifeSteal = rich->Thorns = 3;
  rich->RequiredLevel = 5;
  float plainHeight = 0;
  for (const items::ItemRef& shown : {plain, rich}) {
    tooltip.ShowItem(shown);
    ExpectFits("item-window-" + std::to_string(shown == plain ? 0 : 1));
    // Laid out at the unscaled font size and width, because the rectangles compared below are
    // unscaled as well.
    const int text =
        ShownHeight(LayOutText(body.Runs(), body.fontSize, static_cast<int>(body.rect.w), fonts));
    // The body is as tall as its text down to its last written line (the blank lines of
    // a trailing spacer show nothing); the buttons follow under it, the window's edge
    // under them, with no empty band.
    EXPECT_GE(body.rect.h, text);
    // Allows a little more than the text needs: for text 100 high the body may be at most 111.
    EXPECT_LE(body.rect.h, text * 1.08f + 3);
    EXPECT_GE(equip.rect.y, body.rect.y + body.rect.h);
    EXPECT_LE(equip.rect.y, body.rect.y + body.rect.h + 24);
    EXPECT_LE(window.rect.y + window.rect.h, equip.rect.y + equip.rect.h + 24);
    // Both items are shown in the same window, so the height is kept before the second one
    // replaces it; after the loop the window still has the rich item's size.
    if (shown == plain) plainHeight = window.rect.h;
  }
  EXPECT_GT(window.rect.h, plainHeight + 100) << "the rich item's window is taller";
  tooltip.HideToolTip();
}

TEST_F(WindowsFit, QualityLettersMarkTheBagSlots) {
  // Switched on before the game starts; TearDown puts the default back even if an assertion ends
  // the test early.
  platform::DisplayOptions::Current().qualityMarks = true;
  Game().NewGame();
  Advance(3.1);
  Hud().InventoryButtonPressed();
  runtime.Frame(1.0 / 60);
  // The worn sword's slot: a dark tab with the quality's letter in its lower right.
  const platform::Widget* sword = platform::WidgetInput::HitTest(runtime.scene(), 322, 206);
  ASSERT_NE(sword, nullptr);
  // A square of 20 pixels that ends 3 pixels inside the slot's right and bottom edges: for a slot
  // whose right edge is at 400, it spans 377 to 397.
  const SDL_Rect tab{static_cast<int>(sword->rect.x + sword->rect.w) - 23,
                     static_cast<int>(sword->rect.y + sword->rect.h) - 23, 20, 20};
  renderer.Draw(runtime.scene());
  // Dark and lit are sums of the three channels, with a gap between 60 and 300 so that blended
  // letter edges count as neither.
  const int dark = CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b < 60; });
  const int lit = CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b > 300; });
  EXPECT_GT(dark, 100);
  EXPECT_GT(lit, 10) << "the letter";
  platform::DisplayOptions::Current().qualityMarks = false;
  renderer.Draw(runtime.scene());
  // The same square drawn without the mark must have fewer dark pixels, which shows that the tab
  // made them and not the sword's picture. No frame runs in between, so the option has to take
  // effect in the drawing alone.
  EXPECT_LT(CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b < 60; }), dark);
}

// A screen the canvas is shown on, as the window shows it (ShowCanvasOn).
struct ScreenCase {
  // The interface scale, 100 being normal size; width and height are those of the window, not of
  // the canvas.
  int percent;
  int width;
  int height;
};

// Every window at an interface scale, on a window of a desktop's or a phone's size.
class ScaledWindowsFit : public WindowsFit, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    WindowsFit::SetUp();
    // SDL counts the starts of a subsystem, so this one is paired with the quit in TearDown and
    // does not shut down video for other users.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("scaled", 0, 0, GetParam().width, GetParam().height, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    // The software renderer draws into the window's surface, which is what ExpectOnScreen reads
    // back and saves.
    screen_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(screen_, nullptr) << SDL_GetError();
    ShowCanvasOn(screen_);
    // Goes through the settings as a number of steps from 100 percent, negative for 75. The
    // assertion after it catches a scale that was clamped or does not fall on a step.
    Settings().ChangeUiScale((GetParam().percent - 100) / ui::GameSettings::kUiScaleStep);
    ASSERT_FLOAT_EQ(platform::DisplayOptions::Current().uiScale,
                    static_cast<float>(GetParam().percent) / 100);
  }
  void TearDown() override {
    // SetUp can stop at a failed assertion, so either pointer may still be null. The renderer goes
    // before the window it draws to, and the scene is torn down last.
    if (screen_ != nullptr) SDL_DestroyRenderer(screen_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    WindowsFit::TearDown();
  }

  ui::GameSettings& Settings() {
    return *runtime.scene().FindWithTag("GameLogic")->GetComponent<ui::GameSettings>();
  }
  // Gives names such as 150-2400x1080, which keep the pictures of the different cases from
  // overwriting each other.
  std::string Tag() const {
    return std::to_string(GetParam().percent) + "-" + std::to_string(GetParam().width) + "x" +
           std::to_string(GetParam().height);
  }
  // Returns the first object with the name in scene order, without asking whether it is active, or
  // null if there is none.
  platform::GameObject* Named(const std::string& name) {
    for (GameObject* object : runtime.scene().Objects()) {
      if (object->name() == name) return object;
    }
    return nullptr;
  }
  // Applies the scale and the bars of the logical size and yields whole pixels. On a 2400 by 1080
  // window the canvas is enlarged 1.5 times to 1920 wide, so its corner (0, 0) lands at (240, 0)
  // and (1280, 720) at (2160, 1080).
  SDL_FPoint OnWindow(float x, float y) const {
    int wx = 0;
    int wy = 0;
    SDL_RenderLogicalToWindow(screen_, x, y, &wx, &wy);
    return {static_cast<float>(wx), static_cast<float>(wy)};
  }

  // Presses a widget where it is on the window, as a finger or the mouse would: the
  // window point goes back to the canvas the way SDL maps events, then to the widgets.
  void PressOnScreen(const platform::Widget& widget) {
    const platform::Rect r = platform::UiScaling(runtime.scene()).ScreenRect(widget);
    const SDL_FPoint at = OnWindow(r.x + r.w / 2, r.y + r.h / 2);
    float x = 0;
    float y = 0;
    SDL_RenderWindowToLogical(screen_, static_cast<int>(at.x), static_cast<int>(at.y), &x, &y);
    // The widget itself must be hit, so anything lying over its middle fails here instead of
    // swallowing the press. A failed assertion leaves just this helper, and the test goes on
    // without the press.
    ASSERT_EQ(platform::WidgetInput::HitTest(runtime.scene(), x, y), &widget)
        << widget.gameObject().name() << " is not under its own middle";
    input_.PointerPressed(runtime.scene(), x, y);
    input_.PointerReleased(runtime.scene(), x, y);
  }
  void PressOnScreen(const char* name) {
    GameObject* object = runtime.scene().FindByName(name);
    ASSERT_NE(object, nullptr) << name;
    PressOnScreen(*object->GetComponent<platform::Widget>());
  }

  // The frame checked: every widget on the canvas and its text inside it, every window
  // scaled with the interface (those covering the whole canvas aside), and the canvas
  // inside the window; a picture of the window kept beside the test's data.
  void ExpectOnScreen(const std::string& what) {
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(Misfits(), std::vector<std::string>{}) << what << " at " << Tag();
    for (const platform::Widget* widget : platform::ShownWidgets(runtime.scene())) {
      const auto* window = dynamic_cast<const platform::Window*>(widget);
      // Windows as wide as the canvas are the ones set aside; the rest must belong to a scale
      // group.
      if (window == nullptr || window->rect.w >= 1280) continue;
      EXPECT_NE(platform::UiScaling::GroupOf(window->gameObject()), nullptr)
          << window->gameObject().name() << " does not scale with the interface";
    }
    // The canvas as large as the window holds it, centred between bars.
    const float fit = std::min(static_cast<float>(GetParam().width) / 1280,
                               static_cast<float>(GetParam().height) / 720);
    // The expected bar is half of what the scaled canvas leaves free, (2400 - 1920) / 2 = 240 on
    // the wide window and 0 on one of 1280 by 720; a pixel of slack covers rounding to whole
    // window pixels.
    const SDL_FPoint topLeft = OnWindow(0, 0);
    const SDL_FPoint bottomRight = OnWindow(1280, 720);
    EXPECT_NEAR(topLeft.x, (static_cast<float>(GetParam().width) - 1280 * fit) / 2, 1);
    EXPECT_NEAR(topLeft.y, (static_cast<float>(GetParam().height) - 720 * fit) / 2, 1);
    EXPECT_LE(bottomRight.x, GetParam().width);
    EXPECT_LE(bottomRight.y, GetParam().height);
    // A second renderer for the window; the fixture's own one keeps drawing to the offscreen
    // canvas.
    Renderer onScreen(screen_);
    // The window is filled with white first, so the black found in the corner further down must
    // come from ClearBars and not from an untouched surface.
    SDL_SetRenderDrawColor(screen_, 255, 255, 255, 255);
    SDL_RenderClear(screen_);
    ClearBars(screen_);
    onScreen.Draw(runtime.scene());
    SDL_RenderPresent(screen_);
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    // Without a bar at the left, the corner pixel belongs to the scene and can have any colour.
    if (topLeft.x >= 1) {
      EXPECT_TRUE(Near(PixelAt(shown, 0, 0), {0, 0, 0})) << "a bar is black";
    }
    const std::filesystem::path file =
        platform::DataDirectory::Get() / (what + "-" + Tag() + ".png");
    EXPECT_EQ(IMG_SavePNG(shown, file.c_str()), 0) << IMG_GetError();
  }

  bool InHud(const GameObject& object) {
    // Climbs to the topmost ancestor. The HUD object itself does not count, only what hangs under
    // it.
    const GameObject* top = &object;
    while (top->parent() != nullptr) top = top->parent();
    return top != &object && top->name() == "HUD";
  }

  // The HUD's widgets where the interface scale draws them, shown or not, each added to
  // the box of its group.
  std::map<std::string, platform::Rect> HudGroups(std::vector<std::string>& misfits) {
    std::map<std::string, platform::Rect> groups;
    const platform::UiScaling scaling(runtime.scene());
    for (const GameObject* object : runtime.scene().Objects()) {
      if (!InHud(*object)) continue;
      // Goes through the components directly instead of ShownWidgets, which is how hidden parts
      // get into the boxes too.
      for (const auto& component : object->components()) {
        const auto* widget = dynamic_cast<const platform::Widget*>(component.get());
        // Empty rectangles must stay out: a box without width means below that its group has had
        // no widget yet.
        if (widget == nullptr || widget->rect.w <= 0 || widget->rect.h <= 0) continue;
        const platform::ScaleGroup* group = platform::UiScaling::GroupOf(*object);
        // Reported and left out of the boxes, since there is no group to add it to.
        if (group == nullptr) {
          misfits.push_back(object->name() + " does not scale with the interface");
          continue;
        }
        const platform::Rect r = scaling.ScreenRect(*widget);
        if (r.x < 0 || r.y < 0 || r.x + r.w > 1280 || r.y + r.h > 720) {
          misfits.push_back(object->name() + " is off the screen");
        }
        // The lookup creates an empty box the first time a group is met, and its first widget then
        // fills it.
        platform::Rect& box = groups[platform::UiScaling::NameOf(*group)];
        if (box.w <= 0) {
          box = r;
          continue;
        }
        // The far edges are worked out before x and y move, because they depend on the old origin.
        // A box at 100, 50 wide, joined with a widget at 80, 40 wide, keeps its right edge at 150
        // and becomes 70 wide from 80; moving x first would put that edge at 130.
        const float right = std::max(box.x + box.w, r.x + r.w);
        const float bottom = std::max(box.y + box.h, r.y + r.h);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.w = right - box.x;
        box.h = bottom - box.y;
      }
    }
    return groups;
  }

  // The HUD in a fight with the longest texts it shows and its boss bar and jump button
  // out: every part on the screen with its text inside, no two parts overlapping, and
  // none of those always shown over the fighters.
  void ExpectHudFits() {
    runtime.Frame(1.0 / 60);
    GameObject* hud = runtime.scene().FindByName("HUD");
    ASSERT_NE(hud, nullptr);
    // Switched on so that Misfits, which looks at shown widgets, measures them as well; both are
    // switched off again at the end.
    hud->Find("BossBar")->SetActive(true);
    hud->Find("JumpButton")->SetActive(true);
    const std::pair<const char*, const char*> longest[] = {
        {"WaveLabel", "Wave 1000"},
        {"LevelLabel", "Level 100"},
        {"HpText", "100%"},
        {"Gold", "99999"},
        {"Silver", "99"},
        {"Copper", "99"},
        {"Name", "Goblin Warchief"},
        {"Text", "You leveled up!"},
    };
    for (GameObject* object : runtime.scene().Objects()) {
      auto* label = object->GetComponent<platform::Label>();
      for (const auto& [name, text] : longest) {
        // The names are plain ones that other windows may use too, so just labels under the HUD
        // get the long text.
        if (label != nullptr && object->name() == name && InHud(*object)) label->text = text;
      }
    }
    // No frame runs between setting the texts and measuring them, as the game's own updates could
    // write the current values back.
    std::vector<std::string> misfits = Misfits();
    const std::map<std::string, platform::Rect> groups = HudGroups(misfits);
    for (auto a = groups.begin(); a != groups.end(); ++a) {
      // Starting after the first group compares each pair once and no group with itself.
      for (auto b = std::next(a); b != groups.end(); ++b) {
        if (Overlap(a->second, b->second)) misfits.push_back(a->first + " overlaps " + b->first);
      }
    }
    const Projection projection(runtime.scene());
    for (const GameObject* fighter : {&Hero().gameObject(), game::Locator::GetEnemy()}) {
      ASSERT_NE(fighter, nullptr);
      const auto& collider = *fighter->GetComponent<platform::BoxCollider2D>();
      const platform::Vec3 at = fighter->Position();
      // Half the size is added to y for the top corner because world y points up; after projection
      // the top left has the smaller canvas y, which gives the body a positive height.
      const SDL_FPoint a =
          projection.ToCanvas({at.x - collider.size.x / 2, at.y + collider.size.y / 2, 0});
      const SDL_FPoint b =
          projection.ToCanvas({at.x + collider.size.x / 2, at.y - collider.size.y / 2, 0});
      const platform::Rect body{a.x, a.y, b.x - a.x, b.y - a.y};
      for (const char* part : {"HudStatus", "HudWave", "HudButtons", "HudPurse", "HudBar"}) {
        // A missing group is a misfit of its own; otherwise a renamed part would pass without
        // being checked.
        if (groups.count(part) == 0) misfits.push_back(std::string("no ") + part);
        if (groups.count(part) != 0 && Overlap(groups.at(part), body)) {
          misfits.push_back(std::string(part) + " is over " + fighter->name());
        }
      }
    }
    EXPECT_EQ(misfits, std::vector<std::string>{}) << "the HUD at " << Tag();
    hud->Find("BossBar")->SetActive(false);
    hud->Find("JumpButton")->SetActive(false);
  }
  static bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    // Strict comparisons, so parts that just touch do not overlap: one ending at x 200 and the
    // next starting there are fine.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* screen_ = nullptr;
  // One object for the whole test, so that the press, the moves and the release of a drag belong
  // to the same pointer.
  platform::WidgetInput input_;
};

TEST_P(ScaledWindowsFit, EveryWindowStaysOnScreenAndAnswersWhereItIsDrawn) {
  Advance(2);  // the elder speaks over the start menu
  GameObject* dialog = runtime.scene().FindByName("GreetingDialog");
  ASSERT_NE(dialog, nullptr);
  for (int page = 0; page < 4; ++page) {
    ExpectOnScreen("greeting-" + std::to_string(page));
    PressOnScreen(*dialog->Find("NextButton")->GetComponent<platform::Button>());
  }
  PressOnScreen("NewGameButton");
  Advance(3.1);
  ExpectHudFits();
  ExpectOnScreen("fight");
  // A bar slot answers where it is drawn.
  PressOnScreen(*platform::SpellSlot::GetSlotsWithId(1).at(0));

  auto helm = std::make_shared<items::UIItemInfo>();
  helm->ItemType = static_cast<int>(items::UIEquipmentType::Head);
  helm->EquipType = items::UIEquipmentType::Head;
  helm->Name = "Helm of the Northern Watch";
  helm->Armor = 7;
  // Put in the bag before it is opened; the hover below expects it in the first slot.
  game::Locator::GetInventory()->AddItemToLoot(helm);
  PressOnScreen("CharacterButton");
  ASSERT_TRUE(Hud().inventoryUIWindow->IsVisible());
  const platform::Rect bagSlot = platform::UiScaling(runtime.scene())
                                     .ScreenRect(*game::Locator::GetInventory()->inventorySlots[0]);
  // A move without a press, 4 pixels inside the slot's drawn corner, is enough to open the
  // tooltip.
  input_.PointerMoved(runtime.scene(), bagSlot.x + 4, bagSlot.y + 4);
  ASSERT_NE(platform::TooltipPanel::Find(runtime.scene()), nullptr);
  ASSERT_TRUE(platform::TooltipPanel::Find(runtime.scene())->IsOpen()) << "hovering the helm";
  ExpectOnScreen("bag-and-sheet");
  GameObject* sword = runtime.scene().FindByName("MainHandSlot");
  ASSERT_NE(sword, nullptr);
  PressOnScreen(*sword->GetComponent<platform::Widget>());
  ASSERT_TRUE(game::Locator::GetTooltip()->window->IsVisible());
  ExpectOnScreen("item-window");
  PressOnScreen("SellButton");
  ASSERT_TRUE(platform::ModalBox::Find(runtime.scene())->IsVisible()) << "selling a worn item asks";
  ExpectOnScreen("sell-question");
  PressOnScreen("CancelButton");
  // What was opened is closed again before the next window, because PressOnScreen fails when
  // something else lies over its target.
  game::Locator::GetTooltip()->HideToolTip();
  PressOnScreen("CharacterButton");

  PressOnScreen("SpellBookButton");
  ASSERT_TRUE(Hud().spellBookUIWindow->IsVisible());
  ExpectOnScreen("spell-book");
  // The rows are made when the book opens; their slots answer where they are drawn.
  GameObject* row = runtime.scene().FindByName("SpellBookRow");
  ASSERT_NE(row, nullptr);
  const platform::Widget& bookSlot = *row->Find("Slot")->GetComponent<platform::Widget>();
  const platform::Rect slotRect = platform::UiScaling(runtime.scene()).ScreenRect(bookSlot);
  EXPECT_EQ(platform::WidgetInput::HitTest(runtime.scene(), slotRect.x + slotRect.w / 2,
                                           slotRect.y + slotRect.h / 2),
            &bookSlot);
  // A spell dragged from the book onto the bar lands in the slot it is dropped on.
  const platform::Rect barSlot = platform::UiScaling(runtime.scene())
                                     .ScreenRect(*platform::SpellSlot::GetSlotsWithId(4).at(0));
  // The press, move and release use drawn rectangles, already in canvas coordinates, so this drag
  // skips the trip through window pixels that PressOnScreen makes.
  input_.PointerPressed(runtime.scene(), slotRect.x + slotRect.w / 2, slotRect.y + slotRect.h / 2);
  input_.PointerMoved(runtime.scene(), barSlot.x + barSlot.w / 2, barSlot.y + barSlot.h / 2);
  input_.PointerReleased(runtime.scene(), barSlot.x + barSlot.w / 2, barSlot.y + barSlot.h / 2);
  EXPECT_NE(platform::SpellSlot::GetSlotsWithId(4).at(0)->GetSpellInfo(), nullptr);
  PressOnScreen(
      *Hud().spellBookUIWindow->gameObject().Find("CloseButton")->GetComponent<platform::Button>());

  // The cast gives null both for an empty slot and for content of another kind, so the assertion
  // covers both.
  const auto spell = std::dynamic_pointer_cast<spells::UISpellInfo>(
      platform::SpellSlot::GetSlotsWithId(2).at(0)->GetSpellInfo());
  ASSERT_NE(spell, nullptr);
  game::Locator::GetSpellTooltip()->ShowSpell(spell);
  ExpectOnScreen("new-spell");
  game::Locator::GetSpellTooltip()->HideToolTip();
  Hud().tutorialSpellUIWindow->Show();
  ExpectOnScreen("first-spell");
  Hud().tutorialSpellUIWindow->Hide();

  PressOnScreen("MenuButton");
  ASSERT_TRUE(Hud().gameMenuUIWindow->IsVisible());
  ExpectOnScreen("game-menu");
  PressOnScreen("SettingsButton");
  ExpectOnScreen("settings");
  // Looked up inside its own window, since the spell book has a button of the same name.
  PressOnScreen(*Named("SettingsWindow")->Find("CloseButton")->GetComponent<platform::Button>());
  PressOnScreen("ResumeButton");

  auto* noLives = Named("NoLivesLeftDialog")->GetComponent<platform::Window>();
  noLives->Show();
  ExpectOnScreen("no-lives");
  noLives->Hide();
  // Comes last because it ends the fight the earlier steps need; the retry window must be up
  // within the two seconds that follow.
  Hero().TakeDamage(1e6f, false, 1, 0, nullptr);
  Advance(2);
  ASSERT_TRUE(Hud().retryUIWindow->IsVisible());
  ExpectOnScreen("retry");
}

// Three scales on two window shapes: 1280 by 720 matches the canvas exactly and has no bars, while
// 2400 by 1080 is wider in shape and gets them at the sides.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledWindowsFit,
                         testing::Values(ScreenCase{150, 1280, 720}, ScreenCase{100, 1280, 720},
                                         ScreenCase{75, 1280, 720}, ScreenCase{150, 2400, 1080},
                                         ScreenCase{100, 2400, 1080}, ScreenCase{75, 2400, 1080}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the dash that Tag uses cannot appear:
                           // At150Percent2400x1080.
                           return "At" + std::to_string(info.param.percent) + "Percent" +
                                  std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace frontend
