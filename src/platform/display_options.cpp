/*
 * Holds the process's one DisplayOptions object, built on first use.
 */
#include "platform/display_options.h"

namespace platform {

DisplayOptions& DisplayOptions::Current() {
  static DisplayOptions options;
  return options;
}

}  // namespace platform
