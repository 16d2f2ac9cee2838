/*
 * Builds the JSON templates for the effects of boss fights and the hero's shield bubble. Each call
 * returns a new value and nothing is shared, so callers may embed or change the result freely; the
 * boss roster places the fire floor and the three flashes inside its mechanics' fields.
 */
#include "content/boss_effects.h"

namespace content {
namespace {

using nlohmann::json;

// Over the characters, like the spells' effects.
constexpr int kEffectLayer = 6;

// The height becomes the y of the template's position, so the armour flashes sit a little above
// the origin and the minion puff, with 0, right on it.
json Flash(const char* name, const char* kind, const char* color, const char* second, float size,
           float seconds, float height) {
  return {{"name", name},
          {"position", {0, height, 0}},
          {"look",
           {{"shape", "spell_effect"},
            {"kind", kind},
            {"color", color},
            {"second", second},
            {"size", size},
            {"duration", seconds},
            {"layer", kEffectLayer}}}};
}

}  // namespace

// The trigger box is 0.35 high and its centre is raised by half of that, 0.175, so it spans 0 to
// 0.35 above the object's position. Size and offset use the same constant and must keep doing so,
// or the box leaves the ground.
json FireFloorTemplate() {
  return {{"name", "FireFloor"},
          {"look",
           {{"shape", "boss_effect"},
            {"kind", "fire_floor"},
            {"size", {kFireFloorWidth, 0.75f}},
            {"layer", kEffectLayer}}},
          {"components",
           {{{"type", "FireFloor"}, {"fields", {{"movementSpeed", 5}, {"ttl", 10}}}},
            {{"type", "BoxCollider2D"},
             {"fields",
              {{"size", {kFireFloorWidth, kFireFloorTriggerHeight}},
               {"offset", {0, kFireFloorTriggerHeight / 2}},
               {"isTrigger", true},
               {"layer", "Hazard"},
               {"collisionMask", {"Player"}}}}}}}};
}

json ShieldBubble() {
  return {{"name", "MagicShield"},
          {"active", false},
          {"position", {0, 0.05f, 0}},
          {"look",
           {{"shape", "boss_effect"},
            {"kind", "bubble"},
            {"size", {2.5f, 2.5f}},
            {"color", "3AA0FF"},
            {"second", "C8E8FF"},
            {"layer", kEffectLayer}}}};
}

json ArmorBoostFlash() {
  return Flash("ArmorBoostFlash", "glow", "6F9AD8", "B8D4FF", 1.5f, 0.9f, 0.2f);
}

json ArmorSwitchBurst() {
  return Flash("ArmorSwitchBurst", "burst", "FFD860", "FFFFFF", 2.0f, 0.6f, 0.3f);
}

json MinionArrivalPuff() {
  return Flash("MinionArrivalPuff", "burst", "7A3AC8", "D8B0FF", 1.4f, 0.7f, 0);
}

}  // namespace content
