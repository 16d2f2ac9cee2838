#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One wave of one simulated game: from the moment its enemy appears to its death, or to
// the hero's. A game is the list of its rows in the order they were fought; after a death
// the game goes on at the last boss-wave multiple, so wave numbers can repeat.
struct WaveRow {
  int wave = 0;
  // The hero's life it was fought on: 1 for the first, +1 after every death.
  int life = 1;
  bool boss = false;
  // The enemy's template name; empty for a death between waves.
  std::string enemy;
  // Game time at the end of the wave.
  double gameTime = 0;
  // From the enemy reaching its fight position (or appearing, if it never did) to the
  // end of the wave.
  double fightSeconds = 0;
  int heroLevel = 0;
  double hpStart = 0;
  double hpEnd = 0;
  double maxHp = 0;
  // Damage the hero took, and dealt to the wave's enemies, after resistance and shield.
  double damageTaken = 0;
  double damageDealt = 0;
  // damageDealt over fightSeconds.
  double heroDps = 0;
  // The enemy's hit points as the hero's average auto-attack sees them: maxHp ×
  // (armour + hit) / hit, over the share of hits not blocked; infinite for an enemy
  // immune to physical hits.
  double enemyEhp = 0;
  // What the kill dropped: "potion", "item:<name>", "spell:<name>", joined by '+'; empty
  // for nothing.
  std::string drop;
  // The dropped item's quality name ("Poor" … "Legendary"); empty without an item.
  std::string dropQuality;
  // The hero's gold (copper units) at the end of the wave.
  double gold = 0;
  // Spells cast during the wave, by name.
  std::map<std::string, int> casts;
  // 1 when the hero died in this wave.
  int deaths = 0;

  int SpellsCast() const;
};

// Casts by spell as one CSV field: "Big Swing:2;Blast:3".
std::string CastsText(const std::map<std::string, int>& casts);

// The header line of a game's CSV file (without the line end).
std::string CsvHeader();
std::string ToCsv(const WaveRow& row);
// The row of one CSV line, or nullopt when the line is not one this program wrote.
std::optional<WaveRow> FromCsv(const std::string& line);

// Writes the header and one line per row; false when the file could not be written.
bool WriteGameCsv(const std::filesystem::path& file, const std::vector<WaveRow>& rows);
// The rows of a file WriteGameCsv wrote; nullopt when it is missing or damaged.
std::optional<std::vector<WaveRow>> ReadGameCsv(const std::filesystem::path& file);

}  // namespace sim
