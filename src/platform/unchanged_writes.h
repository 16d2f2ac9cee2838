#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// WriteFileAtomic, except when the file at `path` still is exactly what this process
// last wrote there through this function: the same contents, the same file (device,
// inode, size and modification time as seen right after that write) still holding
// them. Then nothing is written and the file, already whole on disk, is left as it is.
// True when the file holds `contents`.
bool WriteFileAtomicUnlessUnchanged(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
