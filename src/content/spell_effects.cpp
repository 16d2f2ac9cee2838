#include "content/spell_effects.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/playfield.h"

namespace content {
namespace {

// Where effects sit on the hero: about chest height, a little in front.
constexpr float kChest = 0.5f;
constexpr float kFront = 0.5f;
// From the hero's fight position to a regular enemy's centre; a boss stands a little
// farther, still within the reach of its body.
constexpr float kToEnemy = kEnemyStand;
// The height of what flies at the foe and bursts on it: the hero's middle, which lies
// within the bodies of the smallest foes (a wolf, a slime) as well as the tallest.
constexpr float kStrike = 0;
// Flames burning the foe rise from low on its body.
constexpr float kFlamesBase = -0.6f;
// Above the characters.
constexpr int kEffectLayer = 6;

struct Look {
  const char* kind;
  const char* color;
  const char* second;
  float size = 1;
  float travel = 0;
};

platform::Template Effect(const std::string& name, const Look& look) {
  platform::Template effect;
  effect.name = name;
  effect.look = {{"shape", "spell_effect"}, {"kind", look.kind}, {"color", look.color},
                 {"second", look.second},   {"size", look.size}, {"travel", {look.travel, 0}},
                 {"layer", kEffectLayer}};
  return effect;
}

spells::SpellInfo Record(const char* spell, const Look& look, float delay, float duration,
                         float height = kChest, float offset = kFront, float rotation = 0) {
  return {Effect(std::string(spell) + " " + look.kind, look),
          spell,
          duration,
          delay,
          height,
          offset,
          rotation};
}

}  // namespace

std::vector<spells::SpellInfo> SpellEffects() {
  return {
      Record("Potion", {"rise", "E0303A", "FF9AA0", 0.9f}, 0, 1.0f, 0.6f, 0),
      Record("Potion", {"glow", "E0303A", "FF9AA0", 1.1f}, 0, 0.8f, kChest, 0),
      Record("Fireball", {"charge", "FF8A1E", "FFE066", 0.5f}, 0, 1.9f, kStrike),
      Record("Fireball", {"projectile", "FF6A10", "FFE066", 0.45f, kToEnemy - 0.9f}, 1.9f, 0.35f,
             kStrike),
      Record("Fireball", {"burst", "FF6A10", "FFD040", 1.2f}, 2.25f, 0.5f, kStrike, kToEnemy),
      Record("Heal", {"glow", "48E070", "D8FFD0", 1.2f}, 0, 1.4f, kChest, 0),
      Record("Heal", {"sparkle", "70FF90", "FFFFFF", 1.2f}, 1.4f, 0.8f, kChest, 0),
      Record("Big Swing", {"slash", "D8DCE4", "FFFFFF", 1.3f}, 0.35f, 0.35f, 0.8f, 0.9f, -30),
      Record("Life Steal", {"charge", "8C1030", "E04060", 0.45f}, 0, 1.4f, kStrike),
      Record("Life Steal", {"projectile", "B01840", "FF6080", 0.4f, -(kToEnemy - 0.6f)}, 1.4f, 0.5f,
             kStrike, kToEnemy),
      Record("Burn", {"flames", "FF5010", "FFC030", 0.9f}, 0, 6, kFlamesBase, kToEnemy),
      Record("Infusion", {"rise", "3C7CFF", "B0D0FF", 1.0f}, 0, 1.2f, 0.4f, 0),
      Record("Infusion", {"glow", "3C7CFF", "B0D0FF", 1.1f}, 0, 1.2f, kChest, 0),
      Record("Rage", {"glow", "E01818", "FF8040", 1.3f}, 0, 1.0f, kChest, 0),
      Record("Rage", {"burst", "C00000", "FF6020", 1.4f}, 0, 0.45f, kChest, 0),
      Record("Magic Shield", {"glow", "3AA0FF", "C8E8FF", 1.3f}, 0, 0.8f, kChest, 0),
      Record("Magic Weapon", {"weapon", "A040FF", "E0B0FF", 0.7f}, 0, 15, 0.7f, 0.55f),
      Record("Blast", {"charge", "9A50FF", "80F0FF", 0.35f}, 0, 0.6f, kStrike),
      Record("Blast", {"projectile", "8040FF", "80F0FF", 0.35f, kToEnemy - 0.9f}, 0.6f, 0.25f,
             kStrike),
      Record("Blast", {"burst", "8040FF", "80F0FF", 0.9f}, 0.85f, 0.35f, kStrike, kToEnemy),
      Record("Crit All Day", {"sparkle", "FFC820", "FFFFFF", 1.4f}, 0, 1.2f, kChest, 0),
      Record("Flurry", {"streaks", "FFF060", "FFFFFF", 1.3f}, 0, 1.2f, kChest, 0),
      Record("Rebirth", {"pillar", "FFD860", "FFFFFF", 1.2f}, 0, 1.5f, 0.2f, 0),
      Record("Retalliation", {"spikes", "FF8C1A", "FFE0A0", 1.4f}, 0, 6, kChest, 0),
      Record("Rejuvination", {"leaves", "38C040", "C8F060", 1.2f}, 0, 6, kChest, 0),
      Record("Shield Bash", {"burst", "A8B0C0", "FFFFFF", 0.9f}, 0.8f, 0.35f, kStrike,
             kToEnemy - 0.4f),
      Record("Shield Wall", {"shield", "909AAC", "E8ECF4", 1.25f}, 0, 10, kChest, 0),
  };
}

}  // namespace content
