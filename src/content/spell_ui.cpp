/*
 * Builds the spell interface of the fight: the action bar, cast bar, warning message, spell book
 * and new-spell window. BuildSpellUi attaches the logic components to the object tagged
 * "GameLogic", creates the widgets under the HUD or as windows of their own, and stores pointers
 * to them in those components, which drive them from then on. Two kinds of helper serve it: some
 * create live widgets in the scene, others describe the book row as a JSON template that is
 * instantiated under the grid. Clicks and window events reach the components through handles.
 * RegisterSpellContent has to run first.
 */
#include "content/spell_ui.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/spell_effects.h"
#include "content/spell_widget_components.h"
#include "platform/handle.h"
#include "platform/resources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/cast_bar.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/tooltip_panel.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/input_logic.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace content {
namespace {

using nlohmann::json;
using platform::Color;
using platform::GameObject;
using platform::Handle;
using platform::Rect;
using platform::Scene;
using platform::TextAlign;

// The book row repeats two of these as hex text: kGold is F5CC5C (0.96 * 255 rounds to 245, F5)
// and kParchment is EDE3CC. Change both places together, or the rows stop matching the window
// around them.
constexpr Color kGold{0.96f, 0.80f, 0.36f, 1};
constexpr Color kParchment{0.93f, 0.89f, 0.80f, 1};
constexpr Color kWarning{1.0f, 0.45f, 0.30f, 1};

// The action bar: six slots centred at the bottom of the canvas.
constexpr float kSlotSize = 72;
constexpr float kSlotGap = 10;
constexpr float kBarTop = 628;
// Half of what the slots and the gaps between them leave of the 1280 wide canvas. Six slots take 6
// * 72 + 5 * 10 = 482, so the bar starts at (1280 - 482) / 2 = 399.
constexpr float kBarLeft = (1280 - (spells::SpellLogic::TOTAL_SPELLS * kSlotSize +
                                    (spells::SpellLogic::TOTAL_SPELLS - 1) * kSlotGap)) /
                           2;
constexpr float kBadgeSize = 24;

// Windows above the HUD, their contents above them.
constexpr int kBookLayer = 20;
// The book and its rows use layers 20 to 23, so this window and its contents at 31 stay above an
// open book.
constexpr int kNewSpellLayer = 30;

// Creates an object holding one widget and returns the widget for further set-up. Rects are in
// canvas coordinates even for a child, so moving a parent's rect means moving its children's rects
// too.
template <class W>
W& Add(Scene& scene, GameObject* parent, const char* name, Rect rect, int layer = 0) {
  auto& widget = scene.CreateObject(name, "Untagged", parent).AddComponent<W>();
  widget.rect = rect;
  widget.layer = layer;
  return widget;
}

// The label starts without a text: callers set it on the returned reference, or leave it to the
// component that is given the label.
platform::Label& Text(Scene& scene, GameObject* parent, const char* name, Rect rect, int layer,
                      float size, Color color, TextAlign align, bool bold = false) {
  auto& label = Add<platform::Label>(scene, parent, name, rect, layer);
  label.fontSize = size;
  label.color = color;
  label.align = align;
  label.bold = bold;
  return label;
}

// A press that reaches the component while it exists.
template <class C, class Operation>
void OnClick(platform::Button& button, C* component, Operation operation) {
  // The button may outlive the component, so the callback keeps a handle and looks the component
  // up at each press; a captured raw pointer could dangle.
  const Handle<C> target(component);
  button.onClick.Add([target, operation] {
    if (C* c = target.Get()) operation(*c);
  });
}

// One bar slot: the slot with its cooldown overlay, and the badge "Hotkey" (a plate and
// the potion count).
void AddBarSlot(Scene& scene, GameObject& bar, int id) {
  // Ids count from 1, hence id - 1: with six slots, slot 1 starts at 399 and slot 2 at 399 + 82 =
  // 481.
  const float left = kBarLeft + static_cast<float>(id - 1) * (kSlotSize + kSlotGap);
  const Rect area{left, kBarTop, kSlotSize, kSlotSize};
  const std::string name = "Slot" + std::to_string(id);
  auto& slot = Add<platform::SpellSlot>(scene, &bar, name.c_str(), area, 1);
  slot.ID = id;
  slot.acceptsDrops = true;
  slot.keyHint = std::to_string(id);
  slot.gameObject().AddComponent<platform::SlotCooldown>().rect = area;
  slot.gameObject().GetComponent<platform::SlotCooldown>()->layer = 1;
  // Sits on the slot's top right corner and sticks out by 4 units both upwards and to the right.
  const Rect badge{left + kSlotSize - kBadgeSize + 4, kBarTop - 4, kBadgeSize, kBadgeSize};
  auto& plate = Add<platform::Image>(scene, &slot.gameObject(), "Hotkey", badge, 1);
  plate.color = {0.12f, 0.1f, 0.14f, 0.9f};
  Text(scene, &plate.gameObject(), "Count", badge, 1, 16, {1, 1, 1, 1}, TextAlign::kCenter, true);
}

GameObject& BuildActionBar(Scene& scene, GameObject& hud) {
  GameObject& bar = scene.CreateObject("ActionBar", "Untagged", &hud);
  for (int id = 1; id <= spells::SpellLogic::TOTAL_SPELLS; ++id) AddBarSlot(scene, bar, id);
  return bar;
}

json RectOf(float x, float y, float w, float h) {
  return json::array({x, y, w, h});
}

// A template of one object with one component.
platform::Template Node(const char* name, const char* type, json fields, int layer) {
  platform::Template node;
  node.name = name;
  // Set last, so the layer argument wins over a "layer" already among the fields.
  fields["layer"] = layer;
  node.components.push_back({type, std::move(fields)});
  return node;
}

// The template counterpart of Text: colours and alignment are strings here because the fields are
// JSON.
platform::Template RowLabel(const char* name, json rect, float size, const char* color,
                            const char* align, bool bold, int layer) {
  return Node(name, "Label",
              {{"rect", std::move(rect)},
               {"fontSize", size},
               {"color", color},
               {"align", align},
               {"bold", bold}},
              layer);
}

// A row of the spell book, laid out from (0, 0); the book's grid moves it into place.
platform::Template BookRowTemplate() {
  const int over = kBookLayer + 2;
  platform::Template button = Node("RankUp", "Button", {{"rect", RectOf(418, 4, 94, 42)}}, over);
  // The caption must be attached before the button goes into row.children below, since that list
  // takes a copy.
  button.children.push_back(
      RowLabel("Caption", RectOf(418, 4, 94, 42), 11, "FFFFFF", "center", true, over + 1));
  platform::Template row =
      Node("SpellBookRow", "SpellBookRow", {{"rect", RectOf(0, 0, 516, 50)}}, kBookLayer + 1);
  // Across the 516 units: slot 4 to 46, name 54 to 304, rank 306 to 410, button 418 to 512. The
  // description runs below name and rank, from 54 to 410, and so stops short of the button.
  row.children = {
      Node("Slot", "SpellSlot",
           {{"rect", RectOf(4, 4, 42, 42)}, {"id", kBookSlotId}, {"drag", "copy"}}, over),
      RowLabel("Name", RectOf(54, 2, 250, 22), 17, "F5CC5C", "left", true, over),
      RowLabel("Rank", RectOf(306, 2, 104, 22), 14, "EDE3CC", "right", false, over),
      RowLabel("Description", RectOf(54, 22, 356, 28), 11, "EDE3CC", "left", false, over), button};
  return row;
}

// Pointers to what BuildSpellBook made, for wiring it up afterwards; the scene holds the objects
// themselves.
struct SpellBook {
  platform::Window* window = nullptr;
  GameObject* list = nullptr;
  platform::Button* close = nullptr;
};

SpellBook BuildSpellBook(Scene& scene, const platform::Template& row) {
  SpellBook book;
  GameObject& root = scene.CreateObject("SpellBookWindow");
  book.window = &root.AddComponent<platform::Window>();
  // Clear of the action bar below it, so spells can be dragged down onto the bar; the
  // grid below makes it as tall as its rows.
  book.window->rect = {100, 20, 1080, 576};
  book.window->layer = kBookLayer;
  Text(scene, &root, "Title", {100, 22, 1080, 38}, kBookLayer + 1, 30, kGold, TextAlign::kCenter,
       true)
      .text = "Spell book";
  Text(scene, &root, "Hint", {120, 60, 1040, 18}, kBookLayer + 1, 14, kParchment,
       TextAlign::kCenter)
      .text = "Drag a spell onto the action bar to use it. Rank it up with gold.";
  book.close =
      &Add<platform::Button>(scene, &root, "CloseButton", {1060, 26, 104, 34}, kBookLayer + 1);
  book.close->caption = "Close";
  book.list = &scene.CreateObject("SpellList", "Untagged", &root);
  auto& grid = book.list->AddComponent<platform::GridLayout>();
  grid.x = 120;
  grid.y = 82;
  // Cell width and height equal the size of the row template's rect, so change them together. Two
  // columns and the gap take 516 + 6 + 516 = 1038, from 120 to 1158, within the window's 100 to
  // 1180.
  grid.cellWidth = 516;
  grid.cellHeight = 50;
  grid.gap = 6;
  grid.columns = 2;
  // The book is as tall as the spells it lists.
  grid.frame = book.window;
  grid.framePadding = 20;
  // One row to start from: the book is rebuilt only where rows already are.
  scene.Instantiate(row, {}, book.list);
  // Runs once the first row is in the list, so that the row is there to be placed.
  grid.Arrange();
  book.window->Hide();
  return book;
}

struct NewSpellWindow {
  platform::Window* window = nullptr;
  platform::Label* title = nullptr;
  platform::Label* description = nullptr;
  platform::Button* close = nullptr;
};

// Title and description stay empty here; the tooltip manager receives both labels. Window and
// button are both centred on the canvas: 390 + 250 and 565 + 75 each give 640.
NewSpellWindow BuildNewSpellWindow(Scene& scene) {
  NewSpellWindow ui;
  GameObject& root = scene.CreateObject("NewSpellWindow");
  ui.window = &root.AddComponent<platform::Window>();
  ui.window->rect = {390, 170, 500, 320};
  ui.window->layer = kNewSpellLayer;
  ui.title = &Text(scene, &root, "Title", {410, 184, 460, 44}, kNewSpellLayer + 1, 30, kGold,
                   TextAlign::kCenter, true);
  ui.description = &Text(scene, &root, "Description", {414, 232, 452, 180}, kNewSpellLayer + 1, 18,
                         kParchment, TextAlign::kLeft);
  ui.close =
      &Add<platform::Button>(scene, &root, "CloseButton", {565, 426, 150, 48}, kNewSpellLayer + 1);
  ui.close->caption = "Got it";
  ui.window->Hide();
  return ui;
}

// The spell-book button of the HUD, left of the action bar: the book on the left,
// "Spells" beside it; "Border" and "Icon" (the rune on the book) light up when a new
// spell waits.
platform::Button& BuildSpellBookButton(Scene& scene, GameObject& hud) {
  // Ends 14 units left of the bar. Its 60 units of height, starting 6 below the bar's top, centre
  // it on the 72 high slots.
  const Rect area{kBarLeft - 14 - 136, kBarTop + 6, 136, 60};
  auto& button = Add<platform::Button>(scene, &hud, "SpellBookButton", area, 1);
  // Three units larger on each side and one layer below the button, so only a rim of it shows.
  Add<platform::Image>(scene, &button.gameObject(), "Border",
                       {area.x - 3, area.y - 3, area.w + 6, area.h + 6}, 0);
  auto& icon = Add<platform::Image>(scene, &button.gameObject(), "Icon",
                                    {area.x + 4, area.y + 4, 52, 52}, 2);
  icon.sprite = "spellbook";
  icon.color = {1, 1, 1, 1};
  Text(scene, &button.gameObject(), "Caption", {area.x + 56, area.y, area.w - 58, area.h}, 2, 20,
       kParchment, TextAlign::kCenter, true)
      .text = "Spells";
  return button;
}

}  // namespace

void RegisterSpellContent() {
  RegisterSpellWidgetComponents();
  // Starts the database resource off with an empty spell list under the path the database class
  // names.
  platform::Resources::Register(spells::UISpellDatabase::kResourcePath,
                                {{"spells", json::array()}});
}

// Does nothing without a "GameLogic" object or a HUD. It adds components and objects on each call,
// so a second call on the same scene would duplicate them.
void BuildSpellUi(Scene& scene, const FightUi& ui) {
  GameObject* logic = scene.FindWithTag("GameLogic");
  if (logic == nullptr || ui.hud == nullptr) return;
  GameObject& hud = ui.hud->gameObject();
  auto& spellLogic = logic->AddComponent<spells::SpellLogic>();
  logic->AddComponent<spells::CustomInvoker>();
  auto& tooltip = logic->AddComponent<ui::SpellTooltipManager>();
  logic->AddComponent<ui::InputLogic>();
  auto* handler = logic->GetComponent<ui::UIHandler>();

  spellLogic.m_SlotContainers.push_back(&BuildActionBar(scene, hud));
  spellLogic.m_CastBar = &Add<platform::CastBar>(scene, &hud, "CastBar", {490, 592, 300, 26}, 1);
  GameObject& message = scene.CreateObject("SpellCastMessage", "Untagged", &hud);
  Text(scene, &message, "Text", kSpellMessageBand, 2, 28, kWarning, TextAlign::kCenter, true)
      .outlined = true;
  spellLogic.spellCastingNotification = &message;
  spellLogic.spellSFX = SpellEffects();

  // Must be set before the next line, which dereferences it to create the book's first row.
  spellLogic.spellInSpellBookTemplate = BookRowTemplate();
  const SpellBook book = BuildSpellBook(scene, *spellLogic.spellInSpellBookTemplate);
  spellLogic.m_Container = book.list;
  const Handle<spells::SpellLogic> bookOwner(&spellLogic);
  // Opening the book rebuilds it, so looted spells and the gold of the moment show.
  book.window->onShow.Add([bookOwner] {
    if (spells::SpellLogic* s = bookOwner.Get()) s->UpdateSpellBookSlots();
  });

  const NewSpellWindow newSpell = BuildNewSpellWindow(scene);
  tooltip.window = newSpell.window;
  tooltip.title = newSpell.title;
  tooltip.description = newSpell.description;
  OnClick(*newSpell.close, &tooltip, [](ui::SpellTooltipManager& t) { t.HideToolTip(); });

  platform::TooltipPanel::Of(scene).spellTooltipWidth = 320;

  platform::Button& bookButton = BuildSpellBookButton(scene, hud);
  // Without a UIHandler on the logic object the widgets exist, but neither the book button nor the
  // book's Close button gets a click action. The handler therefore has to be attached before this
  // function runs.
  if (handler == nullptr) return;
  handler->spellbookButton = &bookButton.gameObject();
  // Comes after spellbookButton is assigned, because the border and rune are children of that
  // button.
  handler->HideNewSpellAvailable();  // the resting colours of border and rune
  handler->spellBookUIWindow = book.window;
  // Shared by the HUD button and the book's Close button, so both go through the handler, and
  // either press also clears the new-spell highlight.
  const auto toggleBook = [](ui::UIHandler& h) {
    h.HideNewSpellAvailable();
    h.SpellBookButtonPressed();
  };
  OnClick(bookButton, handler, toggleBook);
  OnClick(*book.close, handler, toggleBook);
}

}  // namespace content
