#include "frontend/gl_driver_warmup.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

namespace frontend {
namespace {

// The libraries are never closed: the renderer is about to use them.
void* Load(const char* name) {
  return ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
}

// Mesa keeps its drivers in "dri" beside its GLX library; the drivers of one release are
// one file under many names, so the software one stands for them all.
void LoadMesaDriver(void* glx) {
  link_map* map = nullptr;
  if (glx == nullptr || ::dlinfo(glx, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return;
  const std::filesystem::path driver =
      std::filesystem::path(map->l_name).parent_path() / "dri" / "swrast_dri.so";
  std::error_code error;
  if (std::filesystem::exists(driver, error)) Load(driver.c_str());
}

}  // namespace

GlDriverWarmup::GlDriverWarmup()
    : worker_([] {
        Load("libGL.so.1");
        LoadMesaDriver(Load("libGLX_mesa.so.0"));
      }) {}

GlDriverWarmup::~GlDriverWarmup() {
  worker_.join();
}

}  // namespace frontend
