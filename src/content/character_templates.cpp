/*
 * Assembles a CharacterSpec into one JSON document and has the platform parse it into a template.
 * Heroes and enemies share the same path; the tag selects layer and collision mask, and a flag
 * adds the health bar. The spec's extras are appended as they are, so their shape is checked only
 * by the parse at the end. A failed parse is logged and returns an empty optional, which callers
 * must test before use.
 */
#include "content/character_templates.h"

#include "content/character_looks.h"
#include "content/character_sounds.h"
#include "platform/log.h"

namespace content {
namespace {

using nlohmann::json;

// A component without settings gets an empty object as its fields, not null.
json Component(const char* type, json fields = json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}

}  // namespace

std::optional<platform::Template> CharacterTemplate(const CharacterSpec& spec) {
  // Any tag but exactly "Player" gets the enemy layer and collides with the ground alone. The box
  // is centred on the object, so the feet are half the height below its position, which the two
  // children further down rely on.
  json components = json::array({
      Component("CharacterData", spec.stats),
      Component("Animator", CharacterAnimatorFields()),
      Component("CharacterAnimation"),
      Component("AutoAttack", spec.autoAttack),
      Component("CharacterMovement", spec.movement),
      Component("Rigidbody2D", {{"bodyType", "Dynamic"}, {"mass", 1}, {"freezeRotation", true}}),
      Component("BoxCollider2D", {{"size", {spec.width, spec.height}},
                                  {"layer", spec.tag == "Player" ? "Player" : "Enemy"},
                                  {"collisionMask", spec.tag == "Player" ? json{"Ground", "Hazard"}
                                                                         : json{"Ground"}}}),
      Component("BuffUI"),
      Component("AudioSource"),
      Component("CharacterAudio", CharacterSoundFields(spec.tag, spec.look, spec.extraComponents)),
  });
  for (const json& extra : spec.extraComponents) components.push_back(extra);
  json children = json::array();
  if (spec.healthBar) {
    // The field refers to the child by name, so this string and the child's "name" have to change
    // together.
    components.push_back(Component("HealthBar", {{"healthBar", "HealthBar"}}));
    // Placed 0.45 above the top of the box: for a height of 1.6 that is 0.8 + 0.45 = 1.25 above
    // the centre.
    children.push_back(
        {{"name", "HealthBar"},
         {"position", {0, spec.height / 2 + 0.45f, 0}},
         {"components",
          {Component("WorldSpace", {{"scale", 1}}),
           Component("ProgressBar",
                     {{"size", {1.4f, 0.16f}}, {"fill", "D02828"}, {"background", "1A1A1ECC"}})}}});
  }
  // A trigger centred on the feet and 0.2 high, so it reaches 0.1 below the body and meets the
  // ground the body stands on. It is a fifth narrower than the body, 0.72 for a width of 0.9, so
  // ground under only the outermost edge does not count.
  const json groundCheck = {{"name", "GroundCheck"},
                            {"position", {0, -spec.height / 2, 0}},
                            {"components",
                             {Component("BoxCollider2D", {{"size", {spec.width * 0.8f, 0.2f}},
                                                          {"isTrigger", true},
                                                          {"layer", "Default"},
                                                          {"collisionMask", {"Ground"}}}),
                              Component("GroundCheck", {{"groundLayerMask", {"Ground"}}})}}};
  children.push_back(groundCheck);
  for (const json& extra : spec.extraChildren) children.push_back(extra);
  const json data = {{"name", spec.name},
                     {"tag", spec.tag},
                     {"look", spec.look},
                     {"components", components},
                     {"children", children}};
  std::string error;
  // Fills the error only for the log line below; the caller learns of the failure from the empty
  // optional alone.
  std::optional<platform::Template> made = platform::Template::FromJson(data, &error);
  if (!made) platform::Log::Write("The character " + spec.name + " was left out: " + error + ".");
  return made;
}

}  // namespace content
