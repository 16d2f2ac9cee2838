#include "app/windowed_loop.h"

#include "app/frame_pacer.h"
#include "app/run_limits.h"
#include "frontend/renderer.h"
#include "frontend/screenshot.h"

namespace app {

void RunWindowed(platform::Runtime& runtime, const Options& options, frontend::Window& window,
                 const FrameHook& afterFrame) {
  frontend::Renderer renderer(window.renderer());
  FramePacer pacer;
  while (window.PumpEvents(runtime.scene()) && !ShouldStop(runtime, options)) {
    runtime.Frame(pacer.Lap());
    if (afterFrame) afterFrame(runtime);
    renderer.Draw(runtime.scene(), window.input());
    frontend::TakeRequestedPictures(runtime.scene());
    window.Present();
    if (!window.vsync()) pacer.SleepRest();
  }
}

}  // namespace app
