#pragma once

#include <string>

namespace combat {

class CharacterData;

// A timed stat change held in a character's buff list. The record carries no timer: the
// hero's buff bar (ui::BuffUI) counts its duration down and ends it. Records are shared
// by pointer between the character's list and the buff bar, so a magic shield's value
// shrinks in place as it absorbs.
class Buff {
 public:
  static constexpr int BUFF_INT = 1;
  static constexpr int BUFF_STR = 2;
  static constexpr int BUFF_SHIELD = 3;
  static constexpr int BUFF_REJUVINATION = 4;
  static constexpr int BUFF_MAGIC_SHIELD = 5;
  static constexpr int BUFF_MAGIC_WEAPON = 6;
  static constexpr int BUFF_CRIT_ALL_DAY = 7;
  static constexpr int BUFF_FLURRY = 8;
  static constexpr int BUFF_SHIELD_WALL = 9;
  static constexpr int BUFF_RETALLIATION = 10;
  static constexpr int BUFF_ARMOR = 11;
  static constexpr int DEBUFF_BURN = 101;

  Buff() = default;
  Buff(int type, float dur, float val, std::string pic);

  int buffType = 0;
  // Seconds of game time, counted from the moment the buff bar shows it.
  float duration = 1;
  // Strength; for a magic shield the absorption left.
  float value = 0;
  // Name of the icon shown on the buff bar.
  std::string image;

  float getValue() const { return value; }
  int getType() const { return buffType; }

  // Folds the buff into the character's derived stats; runs inside UpdateData after the
  // base and item stats, in list order. Types without a stat effect change nothing.
  void Execute(CharacterData& characterData) const;
  // Hooks of the record's lifecycle: a buff has nothing to run while it lasts, and its
  // end is only logged ("Buff is completed"); the buff bar does the removing.
  void Run() const {}
  void BuffComplete() const;
};

}  // namespace combat
