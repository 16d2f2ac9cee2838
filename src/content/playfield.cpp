#include "content/playfield.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

using nlohmann::json;

json Box(float w, float h, json color) {
  return {{"shape", "box"}, {"size", {w, h}}, {"color", std::move(color)}};
}

json Marker(const char* name, float x, float y) {
  return {{"name", name}, {"position", {x, y, 0}}, {"look", Box(0.3f, 0.3f, {0.9, 0.9, 0.2})}};
}

json Enemy(const char* name, json color) {
  return {{"name", name}, {"tag", "Enemy"}, {"look", Box(1.2f, 2.0f, std::move(color))}};
}

}  // namespace

platform::Template PlayfieldTemplate() {
  const json data = {
      {"name", "Playfield"},
      {"tag", "AssetHolder"},
      {"components",
       {{{"type", "AssetHolder"},
         {"fields",
          {{"enemies",
            {Enemy("Goblin", {0.35, 0.6, 0.25}), Enemy("Skeleton", {0.85, 0.85, 0.78}),
             Enemy("Bandit", {0.55, 0.3, 0.2})}},
           {"bosses",
            {Enemy("Stone Golem", {0.45, 0.45, 0.5}), Enemy("Flame Warden", {0.85, 0.3, 0.1})}}}}},
        {{"type", "AssetBundleReferenceHandler"},
         {"fields",
          {{"spawnLocation", "SpawnLocation"},
           {"fightLocation", "FightLocation"},
           {"enemyFightLocation", "EnemyFightLocation"}}}}}},
      {"children",
       {Marker("SpawnLocation", 12, -1.23f),
        Marker("FightLocation", -2, -1.23f),
        Marker("EnemyFightLocation", 1, -1.23f),
        {{"name", "Ground"},
         {"position", {0, -2.6f, 0}},
         {"look", Box(60, 1.4f, {0.3, 0.22, 0.15})}}}}};
  std::string error;
  return *platform::Template::FromJson(data, &error);
}

}  // namespace content
