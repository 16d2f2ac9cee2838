#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/template.h"

namespace game {

// The playfield's roster of enemy and boss templates.
class AssetHolder : public platform::Component {
 public:
  std::vector<platform::Template> enemies;
  std::vector<platform::Template> bosses;
  int lastBoss = -1;

  // A regular enemy, uniform over the roster; null when the roster is empty.
  const platform::Template* GetEnemy() const;
  // A boss; with two or more bosses never the one chosen last time. Null when empty.
  const platform::Template* GetBoss();

  // Template fields: "enemies" and "bosses", lists of templates.
  void ReadFields(const nlohmann::json& fields);
};

}  // namespace game
