/*
 * Turns wave rows into CSV lines and back, and reads strictly: a line that does not parse in full
 * is refused. The column names, the order of fields in ToCsv and the indexes in FromCsv describe
 * one layout and must change together. Fields are written bare, without quotes, so the text fields
 * must hold no comma or line break.
 */
#include "sim/wave_row.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

// ReadGameCsv compares this whole text with the first line, so changing a name makes existing
// files unreadable.
constexpr const char* kColumns =
    "wave,life,boss,enemy,game_time,fight_seconds,hero_level,hp_start,hp_end,max_hp,"
    "damage_taken,damage_dealt,hero_dps,enemy_ehp,drop,drop_quality,gold,spells_cast,"
    "casts_by_spell,deaths";
constexpr std::size_t kColumnCount = 20;

// An infinite value, such as the hit points of an immune enemy, is printed as a word that strtod
// in ReadNumber reads back.
std::string Number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline reports no empty part after a final separator; this adds it, so "a,b," gives three
  // parts and an empty last column still counts.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool ReadNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The number must take up the whole text, so "12x" is refused.
  return end == text.c_str() + text.size();
}

bool ReadInt(const std::string& text, int& out) {
  double value = 0;
  if (!ReadNumber(text, value)) return false;
  out = static_cast<int>(value);
  // The comparison refuses fractions: "3.0" is read as 3, but "3.5" becomes 3 and differs from the
  // value.
  return out == value;
}

bool ReadCasts(const std::string& text, std::map<std::string, int>& casts) {
  if (text.empty()) return true;
  for (const std::string& entry : Split(text, ';')) {
    // The last colon splits the entry, so a spell name may itself contain one: "a:b:2" is 2 casts
    // of "a:b".
    const std::size_t colon = entry.rfind(':');
    int count = 0;
    if (colon == std::string::npos || !ReadInt(entry.substr(colon + 1), count)) return false;
    casts[entry.substr(0, colon)] = count;
  }
  return true;
}

}  // namespace

// The map is sorted by name, so equal counts give equal text.
std::string CastsText(const std::map<std::string, int>& casts) {
  std::string text;
  for (const auto& [name, count] : casts) {
    if (!text.empty()) text += ';';
    text += name + ':' + std::to_string(count);
  }
  return text;
}

int WaveRow::SpellsCast() const {
  int total = 0;
  for (const auto& [name, count] : casts) total += count;
  return total;
}

std::string CsvHeader() {
  return kColumns;
}

// Values are rounded to the decimals given here, so a row read back can differ slightly from the
// one written.
std::string ToCsv(const WaveRow& row) {
  const std::vector<std::string> fields = {std::to_string(row.wave),
                                           std::to_string(row.life),
                                           row.boss ? "1" : "0",
                                           row.enemy,
                                           Number(row.gameTime, 2),
                                           Number(row.fightSeconds, 2),
                                           std::to_string(row.heroLevel),
                                           Number(row.hpStart, 1),
                                           Number(row.hpEnd, 1),
                                           Number(row.maxHp, 1),
                                           Number(row.damageTaken, 1),
                                           Number(row.damageDealt, 1),
                                           Number(row.heroDps, 2),
                                           Number(row.enemyEhp, 1),
                                           row.drop,
                                           row.dropQuality,
                                           Number(row.gold, 0),
                                           std::to_string(row.SpellsCast()),
                                           CastsText(row.casts),
                                           std::to_string(row.deaths)};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i];
  }
  return line;
}

std::optional<WaveRow> FromCsv(const std::string& line) {
  const std::vector<std::string> f = Split(line, ',');
  if (f.size() != kColumnCount) return std::nullopt;
  WaveRow row;
  int boss = 0;
  int spellsCast = 0;
  // Reading stops at the first field that fails; the text columns 3, 14 and 15 need no parsing and
  // are copied after the check.
  const bool read = ReadInt(f[0], row.wave) && ReadInt(f[1], row.life) && ReadInt(f[2], boss) &&
                    ReadNumber(f[4], row.gameTime) && ReadNumber(f[5], row.fightSeconds) &&
                    ReadInt(f[6], row.heroLevel) && ReadNumber(f[7], row.hpStart) &&
                    ReadNumber(f[8], row.hpEnd) && ReadNumber(f[9], row.maxHp) &&
                    ReadNumber(f[10], row.damageTaken) && ReadNumber(f[11], row.damageDealt) &&
                    ReadNumber(f[12], row.heroDps) && ReadNumber(f[13], row.enemyEhp) &&
                    ReadNumber(f[16], row.gold) && ReadInt(f[17], spellsCast) &&
                    ReadCasts(f[18], row.casts) && ReadInt(f[19], row.deaths);
  // The total is not kept in the row but serves as a check on the casts: "Blast:3;Heal:2" must
  // stand beside a total of 5.
  if (!read || row.SpellsCast() != spellsCast) return std::nullopt;
  row.boss = boss != 0;
  row.enemy = f[3];
  row.drop = f[14];
  row.dropQuality = f[15];
  return row;
}

// Binary mode keeps the line end a single '\n' on every platform, which is what the reader splits
// on.
bool WriteGameCsv(const std::filesystem::path& file, const std::vector<WaveRow>& rows) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << CsvHeader() << '\n';
  for (const WaveRow& row : rows) out << ToCsv(row) << '\n';
  // Closing flushes the buffer before the state is tested, so a late write error counts as
  // failure, as does a file that did not open.
  out.close();
  return static_cast<bool>(out);
}

std::optional<std::vector<WaveRow>> ReadGameCsv(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  // A file with only the header passes and gives an empty list, which differs from nullopt.
  if (!in || !std::getline(in, line) || line != CsvHeader()) return std::nullopt;
  std::vector<WaveRow> rows;
  while (std::getline(in, line)) {
    std::optional<WaveRow> row = FromCsv(line);
    // One bad line rejects the whole file rather than leaving a gap in the game.
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace sim
