#pragma once

#include <memory>

#include "spells/spell.h"

namespace spells {

// The eight spells that give the hero a timed buff; none needs a target.

// Intelligence for 15 s.
class Infusion : public Spell {
 public:
  explicit Infusion(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Strength for 15 s.
class Rage : public Spell {
 public:
  explicit Rage(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// A shield that absorbs damage for its duration.
class MagicShield : public Spell {
 public:
  explicit MagicShield(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Extra magic damage on the hero's strikes for its duration.
class MagicWeapon : public Spell {
 public:
  explicit MagicWeapon(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// A higher crit chance for its duration; the rank does not change it.
class CritAllDay : public Spell {
 public:
  explicit CritAllDay(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Faster attacks for its duration, scaled with the rank.
class Flurry : public Spell {
 public:
  explicit Flurry(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Damage returned to attackers for its duration.
class Retalliation : public Spell {
 public:
  explicit Retalliation(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// A higher block chance for its duration.
class ShieldWall : public Spell {
 public:
  explicit ShieldWall(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

}  // namespace spells
