/*
 * Builds the list of wave rows by polling the game once per frame. AfterFrame puts a damage tally
 * on the hero and on each newly living enemy, lets Watch open a wave and Close end it, and looks
 * at the loot last. Both damage totals are cleared at an opening and copied at the close. Loot is
 * what exceeds the marks left by the previous look, so Close must look with its row before
 * AfterFrame looks without one.
 */
#include "sim/wave_recorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/equipment_util.h"
#include "items/ui_item_database.h"
#include "sim/combat_tally.h"
#include "spells/spell_logic.h"
#include "spells/ui_spell_database.h"

namespace sim {
namespace {

// Both maps hold running totals, so the wave's share is the difference: Blast 5 and Heal 2 now,
// against Blast 3 and Heal 2 before, give Blast 2 alone.
std::map<std::string, int> CastsSince(const std::map<std::string, int>& now,
                                      const std::map<std::string, int>& before) {
  std::map<std::string, int> since;
  for (const auto& [name, count] : now) {
    const auto old = before.find(name);
    const int added = count - (old != before.end() ? old->second : 0);
    if (added > 0) since[name] = added;
  }
  return since;
}

float PotionCharges() {
  const spells::SpellLogic* logic = game::Locator::GetSpellLogic();
  const auto potion = logic != nullptr ? logic->GetSpellByName("Potion") : nullptr;
  return potion != nullptr ? potion->Value : 0;
}

}  // namespace

// With 100 hit points, armour 50, a hit of 25 and block chance 19, the stretch is 75 / 25 = 3 and
// 20 of 100 draws are blocked, which gives 100 × 3 / 0.8 = 375.
double EffectiveHitPoints(const combat::CharacterData& enemy, const combat::CharacterData& hero) {
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  if (enemy.armor == -1) return kInfinite;
  // The lower bound keeps the division by the hit defined when the hero's auto-attack does no
  // damage.
  const double hit = std::max(static_cast<double>(hero.autoDamage), 1e-6);
  // A hit of d on armour A takes d² / (A + d): the armour stretches the hit points by
  // (A + d) / d.
  const double stretch = std::max(enemy.armor + hit, 1e-6) / hit;
  // A hit is blocked when the block chance is at least a draw of 0 … 99.
  const double blocked =
      enemy.blockChance < 0 ? 0 : std::min((std::floor(double{enemy.blockChance}) + 1) / 100, 1.0);
  // From a chance of 99 up every draw is blocked, and the last division would be by zero.
  if (blocked >= 1) return kInfinite;
  return enemy.maxHp * stretch / (1 - blocked);
}

void WaveRecorder::AfterFrame(platform::Runtime& runtime, const std::map<std::string, int>& casts) {
  const game::Game* game = game::Locator::GetGame();
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (game == nullptr || hero == nullptr) return;  // still loading
  const double now = runtime.clock().GameTime();
  // The tally gets the address of a member, so the recorder must stay in place while the tally
  // counts.
  if (!heroWatched_) {
    hero->gameObject().AddComponent<CombatTally>(&damageTaken_);
    heroWatched_ = true;
  }
  for (platform::GameObject* object : game::Locator::GetEnemies()) {
    auto* enemy = object->GetComponent<combat::CharacterData>();
    // A new enemy has no hit points until it starts.
    if (enemy != nullptr && enemy->IsAlive() && watched_.insert(object->InstanceId()).second) {
      // The insert comes last in the condition: an enemy not yet alive stays out of watched_ and
      // is tried again next frame, and a known one gets no second tally.
      Watch(*enemy, now, casts);
    }
  }
  if (open_) {
    const combat::CharacterData* enemy = open_->enemy.Get();
    if (enemy == nullptr) {
      open_.reset();  // removed without a death: nothing to write down
    } else {
      if (enemy->isInPosition && !open_->inPositionAt) open_->inPositionAt = now;
      if (!enemy->IsAlive()) Close(now, casts, false);
    }
  }
  // heroAlive_ makes one fall write one row, however many frames the hero stays dead.
  if (hero->IsAlive()) {
    heroAlive_ = true;
  } else if (heroAlive_) {
    heroAlive_ = false;
    Close(now, casts, true);
  }
  NoteDrops(nullptr);
}

// If one of 3 potion charges is drunk, the mark drops to 2 here, so a return to 3 counts as a
// drop.
void WaveRecorder::Settle() {
  NoteDrops(nullptr);
}

void WaveRecorder::Watch(combat::CharacterData& enemy, double now,
                         const std::map<std::string, int>& casts) {
  // This comes before the early returns so that damage to minions is counted too.
  enemy.gameObject().AddComponent<CombatTally>(&damageDealt_);
  if (open_) return;  // a minion of the wave being fought
  // A death raises life_, so the same wave can open again on the next life.
  if (enemy.level == closedWave_ && life_ == closedLife_) return;  // a late minion
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  OpenWave wave;
  wave.enemy = platform::Handle<combat::CharacterData>(&enemy);
  wave.openedAt = now;
  wave.castsAtOpen = casts;
  wave.row.wave = enemy.level;
  wave.row.life = life_;
  wave.row.boss = enemy.level % 10 == 0;
  wave.row.enemy = enemy.gameObject().name();
  wave.row.hpStart = hero->hp;
  wave.row.enemyEhp = EffectiveHitPoints(enemy, *hero);
  open_ = std::move(wave);
  damageTaken_ = 0;
  damageDealt_ = 0;
}

void WaveRecorder::Close(double now, const std::map<std::string, int>& casts, bool heroDied) {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  WaveRow row;
  if (open_) {
    row = open_->row;
    row.fightSeconds = now - open_->inPositionAt.value_or(open_->openedAt);
    row.casts = CastsSince(casts, open_->castsAtOpen);
    row.damageTaken = damageTaken_;
    row.damageDealt = damageDealt_;
    if (row.fightSeconds > 0) row.heroDps = row.damageDealt / row.fightSeconds;
  } else {
    // The hero fell between two waves.
    row.life = life_;
    row.wave = game::Locator::GetGame()->level;
    row.boss = row.wave % 10 == 0;
    row.hpStart = 0;
  }
  row.gameTime = now;
  row.heroLevel = hero->level;
  row.hpEnd = std::max(hero->hp, 0.0f);
  row.maxHp = hero->maxHp;
  row.gold = hero->gold;
  // The pair is stored before life_ goes up, so it names the life the wave was fought on.
  closedWave_ = row.wave;
  closedLife_ = row.life;
  if (heroDied) {
    row.deaths = 1;
    ++life_;
  } else {
    // Only a kill puts loot in its row; after a death, AfterFrame's last look just moves the
    // marks.
    NoteDrops(&row);
    highestCleared_ = std::max(highestCleared_, row.wave);
  }
  rows_.push_back(std::move(row));
  open_.reset();
}

void WaveRecorder::NoteDrops(WaveRow* row) {
  std::vector<std::string> drops;
  const float potions = PotionCharges();
  if (potions > lastPotions_) drops.push_back("potion");
  lastPotions_ = potions;
  int newestItem = lastItemId_;
  // Ids are compared with the old mark, not the growing maximum: with mark 4, items 7 and 5 both
  // count in either order.
  for (const items::ItemRef& item : items::UIItemDatabase::Instance().items) {
    if (item == nullptr || item->ID <= lastItemId_) continue;
    drops.push_back("item:" + item->Name);
    if (row != nullptr) {
      row->dropQuality = items::EquipmentUtil::getDescriptiveQuality(item->Quality);
    }
    newestItem = std::max(newestItem, item->ID);
  }
  lastItemId_ = newestItem;
  if (const spells::UISpellDatabase* table = spells::UISpellDatabase::Instance()) {
    int newestSpell = lastSpellId_;
    for (const auto& spell : table->spells) {
      if (spell == nullptr || spell->ID <= lastSpellId_) continue;
      drops.push_back("spell:" + spell->Name);
      newestSpell = std::max(newestSpell, spell->ID);
    }
    lastSpellId_ = newestSpell;
  }
  if (row == nullptr) return;
  for (const std::string& drop : drops) row->drop += (row->drop.empty() ? "" : "+") + drop;
}

}  // namespace sim
