/*
 * Forwards a line to the log only when the set accepts it as new.
 */
#include "frontend/once_log.h"

#include "platform/log.h"

namespace frontend {

void OnceLog::Write(const std::string& line) {
  if (written_.insert(line).second) platform::Log::Write(line);
}

}  // namespace frontend
