#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/database_representation.h"

namespace persistence {

// The save file: the item table and the spell table as one JSON document (see
// DatabaseRepresentation) in the persistent data directory. A new storage is made for
// every save and every load; it keeps nothing between them.
//
// A save replaces the file whole and atomically (a temporary file beside it, flushed,
// renamed over it), so a crash or a full disk in the middle leaves the previous save as
// it was. A file that cannot be read as a save (not JSON, the wrong shapes, larger than
// kMaxBytes) is logged and loads as no tables, and it is kept aside as a recovery copy
// (the same name + ".corrupt-" + a UTC time stamp, the newest few kept) so that the
// next save does not overwrite what a player might recover.
class DatabaseStorage {
 public:
  // No save of this game comes near this size; a larger file is damaged or foreign.
  static constexpr std::uintmax_t kMaxBytes = 1u << 20;
  static constexpr const char* kCorruptTag = ".corrupt";

  std::string saveSlotName = "save_slot.sav";
  // The persistent data directory, set on every save and load.
  std::string directory;

  // Writes both tables to the file; false (logged) when it could not be written.
  bool Save();
  // Empties the inventory and the spells, then fills both tables from the file, with
  // the spells' catalogue fields and every icon rebuilt. No file, or an unreadable one,
  // leaves both tables empty.
  void Load();
  // The file's records as they are, nothing prepared and no table touched; nullopt when
  // there is no file, and when it cannot be read (then it is kept aside, as by Load).
  std::optional<DatabaseRepresentation> Read();
  // Removes the temporary files that saves killed half-way left in the data directory.
  void RemoveUnfinishedSaves();

 private:
  std::filesystem::path Path() const;
  void SetAside(const std::filesystem::path& path, const std::string& reason) const;
};

}  // namespace persistence
