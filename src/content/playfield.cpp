#include "content/playfield.h"

#include <nlohmann/json.hpp>

#include "content/boss_roster.h"
#include "content/enemy_roster.h"
#include "content/music_tracks.h"
#include "content/playfield_loader.h"

namespace content {
namespace {

using nlohmann::json;

json Box(float w, float h, json color) {
  return {{"shape", "box"}, {"size", {w, h}}, {"color", std::move(color)}};
}

// The road: a box the frontend strews with stones and tufts of grass.
json RoadBox(float w, float h, json color) {
  json box = Box(w, h, std::move(color));
  box["detail"] = "road";
  return box;
}

// An invisible position the game walks characters to or spawns them at.
json Marker(const char* name, float x, float y) {
  return {{"name", name}, {"position", {x, y, 0}}};
}

// A character stops once within 1 unit of its marker, so each marker stands that far
// beyond the spot, at the height of a typical centre of the characters walking there;
// the hero comes from the left, enemies from the right.
constexpr float kArrival = 1;
constexpr float kHeroCentreY = -1.23f;
constexpr float kEnemyCentreY = -1.53f;
constexpr float kBossCentreY = -0.73f;

json Templates(const std::vector<CharacterSpec>& specs) {
  json list = json::array();
  for (const CharacterSpec& spec : specs) {
    if (const std::optional<platform::Template> made = CharacterTemplate(spec)) {
      list.push_back(made->ToJson());
    }
  }
  return list;
}

// The ground: a long static box on the ground layer; its top is where feet rest.
json Ground() {
  return {{"name", "Ground"},
          {"position", {0, -4.23f, 0}},
          {"look", RoadBox(80, 4, {0.32, 0.24, 0.16})},
          {"components",
           {{{"type", "BoxCollider2D"}, {"fields", {{"size", {80, 4}}, {"layer", "Ground"}}}}}},
          {"children",
           {{{"name", "Grass"},
             {"position", {0, 1.92f, 0.1f}},
             {"look", Box(80, 0.16f, {0.3, 0.55, 0.22})}}}}};
}

}  // namespace

platform::Template PlayfieldTemplate() {
  const json data = {
      {"name", kPlayfieldAsset},
      {"tag", "AssetHolder"},
      {"components",
       {{{"type", "AssetHolder"},
         {"fields", {{"enemies", Templates(RegularEnemies())}, {"bosses", Templates(Bosses())}}}},
        {{"type", "BackgroundAudio"}, {"fields", MusicFields()}},
        {{"type", "AssetBundleReferenceHandler"},
         {"fields",
          {{"spawnLocation", "SpawnLocation"},
           {"fightLocation", "FightLocation"},
           {"enemyFightLocation", "EnemyFightLocation"},
           {"bossFightLocation", "BossFightLocation"}}}}}},
      {"children",
       {Marker("SpawnLocation", kFightSpawnX, -1.23f),
        Marker("FightLocation", kHeroFightX + kArrival, kHeroCentreY),
        Marker("EnemyFightLocation", kHeroFightX + kEnemyStand - kArrival, kEnemyCentreY),
        Marker("BossFightLocation", kHeroFightX + kBossStand - kArrival, kBossCentreY), Ground()}}};
  std::string error;
  return *platform::Template::FromJson(data, &error);
}

}  // namespace content
