#pragma once

#include <string>
#include <unordered_set>

namespace frontend {

// Writes each distinct line to the developer log only the first time: a problem with
// something drawn every frame is reported once, not sixty times a second.
class OnceLog {
 public:
  void Write(const std::string& line);

 private:
  std::unordered_set<std::string> written_;
};

}  // namespace frontend
