/*
 * Reads the enemy and boss templates and picks from them at random. The getters return pointers
 * into the vectors, so adding templates afterwards can leave an earlier pointer dangling.
 */
#include "game/asset_holder.h"

#include <nlohmann/json.hpp>

#include "game/calculation_util.h"
#include "platform/log.h"

namespace game {
namespace {

// A missing key leaves `out` as it was. Entries are appended, and one that fails to parse is
// logged and skipped without losing the rest.
void ReadTemplates(const nlohmann::json& fields, const char* key,
                   std::vector<platform::Template>& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  if (!it->is_array()) {
    platform::Log::Write(std::string("AssetHolder field ") + key + " must be a list of templates");
    return;
  }
  for (const auto& item : *it) {
    std::string error;
    if (auto t = platform::Template::FromJson(item, &error)) {
      out.push_back(std::move(*t));
    } else {
      platform::Log::Write(std::string("AssetHolder skipped a template in ") + key + ": " + error);
    }
  }
}

}  // namespace

const platform::Template* AssetHolder::GetEnemy() const {
  if (enemies.empty()) {
    platform::Log::Write("The playfield has no enemy templates");
    return nullptr;
  }
  return &enemies[CalculationUtil::GetRandomInt(0, static_cast<int>(enemies.size()))];
}

const platform::Template* AssetHolder::GetBoss() {
  if (bosses.empty()) {
    platform::Log::Write("The playfield has no boss templates");
    return nullptr;
  }
  const int count = static_cast<int>(bosses.size());
  // Draws again while the pick repeats the last one. The initial -1 matches no index, so the first
  // pick is free; the count test in the loop stops a single boss from being redrawn forever.
  int index = CalculationUtil::GetRandomInt(0, count);
  while (index == lastBoss && count >= 2) index = CalculationUtil::GetRandomInt(0, count);
  lastBoss = index;
  return &bosses[index];
}

void AssetHolder::ReadFields(const nlohmann::json& fields) {
  ReadTemplates(fields, "enemies", enemies);
  ReadTemplates(fields, "bosses", bosses);
}

}  // namespace game
