#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/game_object.h"
#include "platform/routine.h"
#include "spells/ui_spell_info.h"

namespace spells {

// Base of the eighteen spells. A spell object is short-lived: the factory builds one
// from a record for each test or cast, and only the cast routine keeps it. Every spell
// class refreshes its record in its constructor (writes its own constants into it)
// before this base stores it.
//
// Cast cycle (Cast): the visual effects start at once; an instant cast (Flags exactly
// InstantCast) then executes at once, or once per tick after each wait of CastTime;
// any other spell first waits CastTime and then executes the same way. Waits are game
// seconds, so a paused game holds a cast.
class Spell {
 public:
  static constexpr const char* SPRITES_LOCATION = "Sprites/Spells/";
  static constexpr const char* STR_SCALED_SPELL_COLOR = "#800201";
  static constexpr const char* INT_SCALED_SPELL_COLOR = "#06B3CC";
  static constexpr const char* AGI_SCALED_SPELL_COLOR = "#E4E71A";
  static constexpr const char* STA_SCALED_SPELL_COLOR = "#FFFFFF";
  static constexpr const char* ARMOR_SCALED_SPELL_COLOR = "#935A30";
  static constexpr float BASE_SCALE_MAGIC = 3.5f;

  explicit Spell(std::shared_ptr<UISpellInfo> spellInfo);
  virtual ~Spell() = default;
  Spell(const Spell&) = delete;
  Spell& operator=(const Spell&) = delete;

  // The base refresh: SpellType := MAGIC. Returns the same record.
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);

  // The cast cycle of `spell`, which the routine keeps alive until it ends.
  static platform::Routine Cast(std::shared_ptr<Spell> spell);

  // Every spell's cast start: a trace line and the hero's cast pose. Spells with their
  // own set-up add it after this.
  virtual void Initiate();
  virtual void Execute();
  virtual bool NeedTarget() const { return true; }
  // Whether the spell has what it needs to be cast now, besides the action bar's own
  // tests (a potion needs one in stock).
  virtual bool CanCast() const { return true; }

  // The hero plays the sound named like the spell.
  void PlaySound() const;
  // Where the effects appear: the hero.
  platform::GameObject* GetSpellEffectOrigin() const;
  // Value × (1 + Rank / 10 in whole numbers); 0 for a dead hero.
  float GetValueByRank() const;
  // GetValueByRank scaled by the hero's strength or intelligence (StatMulti + stat / 100)
  // when the spell scales with one of them; 0 for a dead hero.
  float GetValueByRankAndScaling() const;
  bool IsCrit() const { return false; }

  // "\nScales with " and the stat's name in its colour.
  static std::string GetScaleText(int spellType);
  static std::string GetScaleColor(int statType);

  const std::shared_ptr<UISpellInfo>& GetSpell() const { return spell; }
  int GetTicks() const { return Ticks; }
  void SetTicks(int amount) { Ticks = amount; }
  float GetCastTime() const { return CastTime; }
  void SetCastTime(float time) { CastTime = time; }
  int GetTargetId() const { return targetId; }
  void SetTargetID(int tId) { targetId = tId; }
  int GetSourceID() const { return sourceId; }
  void SetSourceId(int sId) { sourceId = sId; }
  bool CheckSameTarget(int target) const { return target == targetId; }

 protected:
  // The effects go through the game's damage entry points (with the record's spell type,
  // no crit, no penetration), the hero's healing and the hero's buff list. Each returns
  // or does nothing when its target is missing.
  float DamageCurrentEnemy(float amount) const;
  float DamageEnemy(platform::GameObject* enemy, float amount) const;
  void HealHero(float amount) const;
  // A buff on the hero, shown with the spell's icon.
  void BuffHero(int buffType, float duration, float value) const;

  // Times Execute runs; 0 means once, without tick waits.
  std::int32_t Ticks = 0;
  std::shared_ptr<UISpellInfo> spell;
  float CastTime = 0;
  std::int32_t targetId = 0;
  std::int32_t sourceId = 0;

 private:
  static std::string GetSpellTypeStatText(int statType);
};

}  // namespace spells
