/*
 * Turns short tables of proportions and colours into the JSON looks that characters are drawn
 * from. Each look goes through Character, which joins a Build, a Palette and a feature list; Enemy
 * wraps it for everything that faces left. The enemy table is filled once, on first use, and
 * EnemyLook hands out copies of its entries or a logged fallback for a name it does not hold. The
 * hero and the elder skip the table and call Character themselves. The animator fields stand apart
 * from the looks and take only the durations from the header.
 */
#include "content/character_looks.h"

#include <map>

#include "platform/log.h"

namespace content {
namespace {

using nlohmann::json;

constexpr int kFacingRight = 1;
constexpr int kFacingLeft = -1;

// Filled by position from eight plain strings, so two colours in the wrong order still compile and
// only show on screen. An initialiser with fewer than eight leaves the rest null, and PaletteJson
// cannot make a JSON string from a null pointer, so give all eight even where a rig has little use
// for one.
struct Palette {
  const char* skin;
  const char* hair;
  const char* primary;
  const char* secondary;
  const char* accent;
  const char* eyes;
  const char* metal;
  const char* glow;
};

// The JSON library reads a braced list as an object only when each element is a pair that begins
// with a string. Each line here must keep that form, or the whole palette turns into an array.
json PaletteJson(const Palette& p) {
  return {{"skin", p.skin},           {"hair", p.hair},     {"primary", p.primary},
          {"secondary", p.secondary}, {"accent", p.accent}, {"eyes", p.eyes},
          {"metal", p.metal},         {"glow", p.glow}};
}

// Also filled by position. The sounds depend on two of these strings: character_sounds.cpp picks
// the strike from "weapon" and, when no listed shape matches (as with "none"), from "rig". The
// height belongs to the drawing alone and is set apart from the body box in the roster: the Goblin
// is drawn 1.5 high in a box of 1.6, the Wolf 1.3 high in one of 1.2.
struct Build {
  const char* rig;
  float height;
  float head;
  float limb;
  float bulk;
  const char* weapon;
};

// Takes the features by value so that they can be moved into the look. They should be an array,
// since HasFeature in character_sounds.cpp finds nothing in any other JSON type.
json Character(const Build& build, const Palette& palette, json features, int facing,
               float aura = 0) {
  json look = {{"shape", "character"},
               {"rig", build.rig},
               {"height", build.height},
               {"head", build.head},
               {"limb", build.limb},
               {"bulk", build.bulk},
               {"weapon", build.weapon},
               {"palette", PaletteJson(palette)},
               {"features", std::move(features)},
               {"facing", facing}};
  // The key is left out at zero because its mere presence counts: DeathKind in
  // character_sounds.cpp tests for "aura", not for its size. The Bone Tyrant (0.6) therefore dies
  // with the boss sound, and the Bone Thrall, with the same rig and features but no aura, with the
  // humanoid one.
  if (aura > 0) look["aura"] = aura;
  return look;
}

// The default is an explicit empty array, so a look without features, such as the Wolf's, still
// carries a "features" array rather than null.
json Enemy(const Build& build, const Palette& palette, json features = json::array(),
           float aura = 0) {
  return Character(build, palette, std::move(features), kFacingLeft, aura);
}

// A function-local static is built on the first call and shared from then on. The keys are matched
// exactly, capitals and spaces included, against the name given to EnemyLook. Two entries under
// one key would leave just one of them in the map, with no warning.
const std::map<std::string, json>& EnemyLooks() {
  static const std::map<std::string, json> looks = {
      {"Goblin", Enemy({"humanoid", 1.5f, 0.36f, 0.1f, 0.95f, "club"},
                       {"#6fa83a", "#2e3b1a", "#7a5a33", "#4e3b22", "#b8452d", "#f2d024", "#8b6a43",
                        "#f2d024"},
                       {"ears", "bald"})},
      {"Skeleton", Enemy({"humanoid", 1.95f, 0.25f, 0.05f, 0.7f, "axe"},
                         {"#e6e0c8", "#e6e0c8", "#d9d3bd", "#cfc8b0", "#5b4c46", "#ff4a3a",
                          "#8e8a80", "#ff4a3a"},
                         {"skull", "ribs"})},
      {"Bandit", Enemy({"humanoid", 1.95f, 0.25f, 0.09f, 1.0f, "dagger"},
                       {"#c89a74", "#2b2b2b", "#5a3d2b", "#3e4a3a", "#8b1e1e", "#1b1b1b", "#b9b9b9",
                        "#ffffff"},
                       {"hood"})},
      {"Wolf", Enemy({"quadruped", 1.3f, 0.34f, 0.13f, 1.0f, "none"},
                     {"#7d7f86", "#4d4f55", "#7d7f86", "#c4c5c9", "#222226", "#ffcc33", "#f0f0f0",
                      "#ffcc33"})},
      {"Slime", Enemy({"slime", 1.0f, 0.22f, 0.1f, 1.25f, "none"},
                      {"#7b5cd6", "#7b5cd6", "#7b5cd6", "#b39cf0", "#ffffff", "#1d1033", "#ffffff",
                       "#c7b5ff"})},
      {"Stone Golem", Enemy({"humanoid", 3.3f, 0.2f, 0.17f, 1.9f, "none"},
                            {"#8d8d8f", "#8d8d8f", "#77787c", "#5f6065", "#5fd3ff", "#7fe8ff",
                             "#8d8d8f", "#5fd3ff"},
                            {"rocky"}, 0.3f)},
      {"Flame Warden", Enemy({"humanoid", 3.0f, 0.22f, 0.11f, 1.4f, "staff"},
                             {"#5a2418", "#ffb02e", "#c1311d", "#6d1a10", "#ffcf3f", "#fff27a",
                              "#3a2a26", "#ff7b1c"},
                             {"flames"}, 0.8f)},
      // Wears what its armour changer puts on: its bare body is dark runed stone.
      {"Runed Sentinel", Enemy({"humanoid", 2.9f, 0.2f, 0.12f, 1.5f, "axe"},
                               {"#4a4f5c", "#4a4f5c", "#3a4a6a", "#2a3346", "#5fe0c0", "#8ffff0",
                                "#c9ced6", "#5fe0c0"},
                               {"bald"}, 0.35f)},
      {"Goblin Warchief", Enemy({"humanoid", 2.5f, 0.32f, 0.13f, 1.7f, "club"},
                                {"#4f8f2a", "#1e2a12", "#8a2a1a", "#4e3b22", "#e0b43a", "#ff5a2a",
                                 "#9a7a4a", "#ffb02e"},
                                {"ears", "bald"}, 0.25f)},
      {"Bone Tyrant", Enemy({"humanoid", 3.0f, 0.22f, 0.07f, 1.2f, "staff"},
                            {"#d8d0b0", "#d8d0b0", "#4a2a5a", "#2a1a34", "#a040ff", "#b060ff",
                             "#6a6470", "#a040ff"},
                            {"skull", "ribs"}, 0.6f)},
      {"Ember Colossus", Enemy({"humanoid", 3.4f, 0.19f, 0.18f, 2.0f, "none"},
                               {"#3a2a26", "#3a2a26", "#4a302a", "#2a1a16", "#ff7b1c", "#ffd040",
                                "#3a2a26", "#ff5a10"},
                               {"rocky", "flames"}, 0.7f)},
      {"Goblin Runt", Enemy({"humanoid", 1.1f, 0.4f, 0.11f, 0.9f, "dagger"},
                            {"#8fc05a", "#2e3b1a", "#6a5a3a", "#4e3b22", "#c0c040", "#ffe040",
                             "#9aa1ab", "#ffe040"},
                            {"ears", "bald"})},
      {"Bone Thrall", Enemy({"humanoid", 1.3f, 0.28f, 0.05f, 0.7f, "club"},
                            {"#cfc8b0", "#cfc8b0", "#bdb59c", "#a8a088", "#6a4a8a", "#b060ff",
                             "#8e8a80", "#b060ff"},
                            {"skull", "ribs"})},
  };
  return looks;
}

}  // namespace

// Goes to Character directly, since Enemy would turn the hero to the left. The sword here also
// decides the hero's plain strike and hit sounds, through WeaponKind.
json HeroLook() {
  return Character(
      {"humanoid", 2.0f, 0.26f, 0.09f, 1.0f, "sword"},
      {"#f1c27d", "#6b4423", "#2f5fb3", "#8a96a8", "#d4a437", "#2a3b5c", "#dfe6ee", "#9fd0ff"},
      json::array(), kFacingRight);
}

json ElderLook() {
  return Character(
      {"humanoid", 1.85f, 0.27f, 0.08f, 0.95f, "staff"},
      {"#e0b48a", "#d8d8d8", "#3f7a4a", "#6b5a3a", "#7a5230", "#2b3a2a", "#a08a60", "#bfe8a0"},
      {"hood"}, kFacingRight);
}

json EnemyLook(const std::string& kind) {
  const auto& looks = EnemyLooks();
  // The return type is a value, so the caller gets its own copy and can change it without touching
  // the shared table.
  if (auto it = looks.find(kind); it != looks.end()) return it->second;
  platform::Log::Write("There is no character look for the enemy " + kind +
                       ", so it is drawn as a plain grey fighter.");
  // The fallback has no features and no aura, so it sounds like an ordinary fighter too: its club
  // gives the blunt strike and its rig the humanoid death.
  return Enemy(
      {"humanoid", 1.9f, 0.25f, 0.09f, 1.0f, "club"},
      {"#b0a090", "#3a3a3a", "#6e6e6e", "#4a4a4a", "#9a3030", "#1b1b1b", "#8b6a43", "#ffffff"});
}

// The pairs under "triggerStates" map a trigger to the state it starts; they become an object
// because each begins with a string. A state that should start by trigger needs an entry in both
// lists, while "Cast1H" stands only under "states".
json CharacterAnimatorFields() {
  return {{"defaultState", "Idle"},
          {"states",
           {{"Jab", {{"duration", kJabSeconds}}},
            {"Slash", {{"duration", kSlashSeconds}}},
            {"Cast1H", {{"duration", kCast1HSeconds}}}}},
          {"triggerStates", {{"Jab", "Jab"}, {"Slash", "Slash"}}}};
}

}  // namespace content
