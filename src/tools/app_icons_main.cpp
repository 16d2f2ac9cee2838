// wavebound-icons: writes the game's icon at the sizes desktops ask for, as the icon
// theme lays them out: OUT/hicolor/<N>x<N>/apps/wavebound.png. The build runs it, so
// the installed icons are drawn by the game's own art code.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "frontend/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: wavebound-icons OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string edge = std::to_string(size);
    const std::filesystem::path dir = out / "hicolor" / (edge + "x" + edge) / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !frontend::SaveAppIcon(size, dir / "wavebound.png")) {
      std::cerr << "wavebound-icons: could not write " << (dir / "wavebound.png") << "\n";
      return 1;
    }
  }
  return 0;
}
