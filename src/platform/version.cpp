/*
 * Returns WAVEBOUND_VERSION, the release text set by the build, as a view.
 */
#include "platform/version.h"

namespace platform {

std::string_view Version() {
  return WAVEBOUND_VERSION;
}

}  // namespace platform
