#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The two codes of a board: the write code (44 characters of letters, digits and "_")
// authorises uploads and is a secret; the read code (24 lower-case hex digits) names
// the board for reading.
struct BoardCodes {
  std::string writeCode;
  std::string readCode;
};

// Fresh codes drawn from the operating system's cryptographic source.
BoardCodes GenerateCodes();

// The codes kept in `file` (JSON {"write_code": …, "read_code": …}); when the file is
// missing, fresh codes written there first, readable by the owner only. Nothing, with
// the reason in `error`, when the file cannot be read or written or holds codes of the
// wrong form.
std::optional<BoardCodes> LoadOrCreateCodes(const std::filesystem::path& file, std::string& error);

bool IsWriteCode(std::string_view code);
bool IsReadCode(std::string_view code);

// Compares a secret with a candidate in time that depends on their lengths only, not
// on where they first differ.
bool SameSecret(std::string_view secret, std::string_view candidate);

// Writes `contents` to `path` through a temporary file readable by the owner only,
// renamed over the target. False when any step fails.
bool WriteOwnerOnlyFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace server
