#pragma once

#include <memory>

#include "spells/spell.h"

namespace spells {

// The four spells that restore the hero's hit points; none needs a target.

// Heals 200 and spends one potion from the stock held in the record's Value. A new
// record starts with a stock of 3; refreshing a record the table already holds keeps its
// stock, so potions survive casts, loads and looted charges. With none left the potion
// cannot be cast.
class Potion : public Spell {
 public:
  static constexpr float kStartingStock = 3;
  static constexpr float kHealing = 200;
  explicit Potion(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
  bool CanCast() const override;
};

// Heals by the scaled amount after a cast.
class Heal : public Spell {
 public:
  explicit Heal(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Restores all lost hit points at once.
class Rebirth : public Spell {
 public:
  explicit Rebirth(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

// Three heals, 2 s apart, shown on the hero's buff bar while they last.
class Rejuvination : public Spell {
 public:
  explicit Rejuvination(std::shared_ptr<UISpellInfo> spellInfo);
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
  void Initiate() override;
  void Execute() override;
  bool NeedTarget() const override { return false; }
};

}  // namespace spells
