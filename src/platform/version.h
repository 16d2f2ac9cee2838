#pragma once

#include <string_view>

namespace platform {

// The release of Wavebound this build is, as "major.minor.patch". The build sets it
// from the one version of the project, so every program, the log and the package say
// the same.
std::string_view Version();

}  // namespace platform
