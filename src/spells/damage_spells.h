#pragma once

#include <memory>

#include "spells/spell.h"

namespace spells {

// The six spells that hit an enemy; each needs a living enemy to be cast.

// Magic damage to the current enemy after a 1.9 s cast.
class Fireball : public Spell {
 public:
  explicit Fireball(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
};

// Physical damage from the hero's own auto-attack damage, scaled by strength.
class BigSwing : public Spell {
 public:
  static constexpr float baseDamge = 10;
  explicit BigSwing(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  // Takes the hero's damage at the moment of the cast.
  void Initiate() override;
  void Execute() override;
};

// Magic damage that heals the hero by what it dealt.
class LifeSteal : public Spell {
 public:
  explicit LifeSteal(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
};

// Three ticks of magic damage, 2 s apart, on the enemy that was current at the cast
// start: it never moves on to another enemy.
class Burn : public Spell {
 public:
  explicit Burn(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  // Locks onto the current enemy and shows the burn on its buff bar.
  void Initiate() override;
  void Execute() override;
};

// Quick magic damage to the current enemy; a starting spell.
class Blast : public Spell {
 public:
  explicit Blast(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
};

// Physical damage from the hero's armour and hit points.
class ShieldBash : public Spell {
 public:
  explicit ShieldBash(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  // Value := armour × 0.2 + maximum hit points × 0.2, kept by the record afterwards.
  void Initiate() override;
  void Execute() override;
};

}  // namespace spells
