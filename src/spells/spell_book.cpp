// The spell book: one row per owned spell with its rank-up button.
#include <cmath>
#include <string>

#include "combat/character_data.h"
#include "game/calculation_util.h"
#include "game/locator.h"
#include "items/equipment_util.h"
#include "persistence/rank_up_commit.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/spell_book_row.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"
#include "ui/number_text.h"

namespace spells {
namespace {

using platform::GameObject;
using platform::SpellSlot;

constexpr platform::Color kAffordable{1, 1, 1, 1};
constexpr platform::Color kTooDear{0, 0, 0, 1};

// The rank-up price of the record, in whole copper (halves to the even neighbour).
double RankUpCost(const UISpellInfo& spell) {
  // The label and the purchase both price through here, so they round alike: 12.5 becomes 12 and
  // 13.5 becomes 14.
  return std::nearbyint(static_cast<double>(game::CalculationUtil::GetRankUpCost(spell.Rank)));
}

// Climbs to the root because an object can be on its way out through a parent while its own flag
// is still clear.
bool BeingDestroyed(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o->destroyPending()) return true;
  }
  return false;
}

// Appends each T on the object and then those of its children, depth first. A branch marked for
// destruction is skipped whole, so rows removed by an earlier redraw are not picked up again while
// they still hang in the tree.
template <class T>
void Collect(const GameObject& object, std::vector<T*>& found) {
  if (BeingDestroyed(object)) return;
  for (const auto& component : object.components()) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  for (const GameObject* child : object.children()) Collect(*child, found);
}

}  // namespace

// Rebuilds the book from the table: the old rows go, and one new row is made per record in table
// order, with empty entries skipped. Without a slot in the container, or with an empty table, the
// rows are left as they are.
void SpellLogic::UpdateSpellBookSlots() {
  GameObject* container = m_Container.Get();
  const UISpellDatabase* table = UISpellDatabase::Instance();
  if (container == nullptr || table == nullptr) return;
  std::vector<SpellSlot*> slots;
  Collect(*container, slots);
  if (slots.empty() || table->spells.empty()) return;
  std::vector<platform::SpellBookRow*> rows;
  Collect(*container, rows);
  // The rows were gathered into a list first, so the tree is not being walked while its objects
  // are destroyed.
  for (platform::SpellBookRow* row : rows) scene().Destroy(row->gameObject());
  for (const auto& spell : table->spells) {
    if (spell != nullptr) AddBookRow(*container, spell);
  }
  // Arranged once at the end, when the new rows are in the container.
  if (auto* layout = container->GetComponent<platform::GridLayout>()) layout->Arrange();
}

void SpellLogic::AddBookRow(GameObject& container, const std::shared_ptr<UISpellInfo>& spell) {
  if (!spellInSpellBookTemplate) {
    platform::Log::Write("The spell book has no row template");
    return;
  }
  GameObject& row =
      scene().Instantiate(*spellInSpellBookTemplate, container.Position(), &container);
  row.SetActive(true);
  SpellSlot* slot = row.GetComponentInChildren<SpellSlot>();
  if (slot != nullptr) slot->Assign(spell);
  if (auto* widget = row.GetComponentInChildren<platform::SpellBookRow>()) {
    widget->SetSpellInfo(spell);
  }
  const double cost = RankUpCost(*spell);
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  // Without a hero the row is still built, but its button is off and its price takes the too-dear
  // colour.
  const bool affordable = hero != nullptr && hero->CanAfford(cost);
  platform::Log::Write(
      "[" + spell->Name + "] Can afford [" + (affordable ? "True" : "False") +
      "] it where it cost : " + ui::FormatNumber(static_cast<float>(cost), "") +
      " and we have gold : " + ui::FormatNumber(hero != nullptr ? hero->gold : 0, ""));
  auto* button = row.GetComponentInChildren<platform::Button>();
  if (button == nullptr) return;
  button->interactable = affordable;
  if (auto* label = button->gameObject().GetComponentInChildren<platform::Label>()) {
    label->text =
        "Rank up\ncost\n" + items::EquipmentUtil::GetDisplayPrice(static_cast<float>(cost));
    label->color = affordable ? kAffordable : kTooDear;
  }
  // A press takes its record from the slot, so a row without one gets no handler.
  if (slot == nullptr) return;
  // The press comes later, when the book or the row may be gone, so the handler keeps handles and
  // tests both before use.
  const platform::Handle<SpellLogic> self(this);
  const platform::Handle<SpellSlot> target(slot);
  // A purchase ends in UpdateSpellBookSlots, which destroys the row this button belongs to, so
  // nothing here should touch the row after the call.
  button->onClick.Add([self, target] {
    if (self && target) self->RankUpSpell(*target);
  });
}

void SpellLogic::RankUpSpell(const SpellSlot& spellSlot) {
  // An empty slot, or one holding another kind of record, gives null here and buys nothing.
  const auto shown = std::dynamic_pointer_cast<UISpellInfo>(spellSlot.record());
  UISpellDatabase* table = UISpellDatabase::Instance();
  if (shown == nullptr || table == nullptr) return;
  platform::Log::Write("User wanted to rank up this spell : " + shown->Name);
  const double cost = RankUpCost(*shown);
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  // The rank goes to the record the table holds under the shown ID; if the table no longer has it,
  // the press ends before any gold is involved.
  const std::shared_ptr<UISpellInfo> spell = table->GetByID(shown->ID);
  if (hero == nullptr || spell == nullptr) return;
  // The button of a rank the hero cannot pay for is off; a press that reaches here anyway
  // (a window not yet redrawn after a purchase) buys nothing.
  if (!hero->CanAfford(cost)) {
    platform::Log::Write("The rank-up of " + spell->Name + " costs more gold than the hero has.");
    return;
  }
  persistence::RankUpSpell(*hero, *spell, cost);
  // The whole book is redrawn, because a purchase can change what the hero can afford in the other
  // rows too.
  UpdateSpellBookSlots();
}

}  // namespace spells
