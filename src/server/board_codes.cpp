/*
 * Creates, checks, compares and stores the two codes of a board. LoadOrCreateCodes ties the parts
 * together: with no file it generates codes and returns them only once they are written, otherwise
 * it parses the file and accepts only codes that pass the same form checks. The file is replaced
 * by a rename, so a failed write leaves the previous target in place.
 */
#include "server/board_codes.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace server {
namespace {

constexpr std::string_view kWriteAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr std::string_view kHex = "0123456789abcdef";

// `length` symbols of `alphabet`, each drawn uniformly (bytes that would bias the
// draw are thrown away).
std::string RandomText(std::string_view alphabet, std::size_t length) {
  // The largest multiple of the alphabet's size that fits in 256. For 63 symbols it is 252, so
  // bytes 252 to 255 are dropped, as they would favour the first four symbols; for 16 symbols no
  // byte is dropped.
  const std::size_t limit = 256 - 256 % alphabet.size();
  std::string text;
  while (text.size() < length) {
    unsigned char bytes[64];
    // A short count is treated as a failure too, so unfilled bytes never end up in a code.
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
      throw std::runtime_error("the system's random source failed");
    for (const unsigned char byte : bytes)
      if (byte < limit && text.size() < length) text += alphabet[byte % alphabet.size()];
  }
  return text;
}

bool AllOf(std::string_view text, std::string_view alphabet) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return alphabet.find(c) != std::string_view::npos; });
}

}  // namespace

BoardCodes GenerateCodes() {
  return {RandomText(kWriteAlphabet, 44), RandomText(kHex, 24)};
}

bool IsWriteCode(std::string_view code) {
  return code.size() == 44 && AllOf(code, kWriteAlphabet);
}

bool IsReadCode(std::string_view code) {
  return code.size() == 24 && AllOf(code, kHex);
}

// An empty secret matches nothing, not even an empty candidate.
bool SameSecret(std::string_view secret, std::string_view candidate) {
  // Only the length may show; the codes' lengths are public anyway.
  if (secret.empty() || secret.size() != candidate.size()) return false;
  // Gathers the differing bits of all positions without leaving early; a bit once set stays set,
  // so a single unequal byte makes the result false.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < secret.size(); ++i)
    difference |= static_cast<unsigned char>(secret[i] ^ candidate[i]);
  return difference == 0;
}

bool WriteOwnerOnlyFile(const std::filesystem::path& path, std::string_view contents) {
  const std::string temporary = path.string() + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The mode given to open applies only to a file it creates, so fchmod also covers a leftover
  // temporary file. The fsync comes before the rename, so the final name does not point at
  // contents that have not reached the disk.
  bool ok = fchmod(fd, 0600) == 0 &&
            write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()) &&
            fsync(fd) == 0;
  // close stands first so that it runs even when an earlier step failed.
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok;
}

std::optional<BoardCodes> LoadOrCreateCodes(const std::filesystem::path& file, std::string& error) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) {
    const BoardCodes codes = GenerateCodes();
    const nlohmann::json json = {{"write_code", codes.writeCode}, {"read_code", codes.readCode}};
    if (!WriteOwnerOnlyFile(file, json.dump() + "\n")) {
      error = "cannot write " + file.string();
      return std::nullopt;
    }
    return codes;
  }
  std::ifstream in(file);
  // With exceptions off, malformed text gives a discarded value, which is not an object; the codes
  // then stay empty and fail the form check below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  BoardCodes codes;
  if (json.is_object() && json.value("write_code", nlohmann::json()).is_string() &&
      json.value("read_code", nlohmann::json()).is_string()) {
    codes.writeCode = json["write_code"].get<std::string>();
    codes.readCode = json["read_code"].get<std::string>();
  }
  if (!IsWriteCode(codes.writeCode) || !IsReadCode(codes.readCode)) {
    error = file.string() + " does not hold a write code and a read code";
    return std::nullopt;
  }
  return codes;
}

}  // namespace server
