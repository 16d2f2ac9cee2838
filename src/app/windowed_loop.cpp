#include "app/windowed_loop.h"

#include <chrono>

#include "app/frame_pacer.h"
#include "app/frame_stats.h"
#include "app/run_limits.h"
#include "frontend/canvas.h"
#include "frontend/renderer.h"
#include "frontend/screenshot.h"
#include "platform/preferences.h"

namespace app {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point& mark) {
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
  mark = now;
  return ms;
}

}  // namespace

frontend::RendererKind ChosenRenderer(const Options& options) {
  if (options.renderer) return *options.renderer;
  return frontend::ReadRendererKind(platform::Preferences::GetString(frontend::kRendererSetting))
      .value_or(frontend::RendererKind::kAccelerated);
}

void RunWindowed(platform::Runtime& runtime, const Options& options, frontend::Window& window,
                 const FrameHook& afterFrame, const AudioOpener& openAudio) {
  std::unique_ptr<frontend::AudioOutput> audio;
  bool audioAsked = !openAudio;
  frontend::Renderer renderer(window.renderer());
  FramePacer pacer;
  FrameStats stats(options.frameStats);
  auto mark = std::chrono::steady_clock::now();
  while (window.PumpEvents(runtime.scene()) && !ShouldStop(runtime, options)) {
    runtime.Frame(pacer.Lap());
    if (afterFrame) afterFrame(runtime);
    if (audio) audio->Update();
    FrameTimes times;
    times.logic = MillisecondsSince(mark);
    // A minimised window draws nothing; the loop then sleeps out its frames.
    const bool drawn = window.shown();
    if (drawn) {
      frontend::ClearBars(window.renderer());
      renderer.Draw(runtime.scene(), window.input());
      frontend::TakeRequestedPictures(runtime.scene());
      times.draw = MillisecondsSince(mark);
      window.Present();
      times.present = MillisecondsSince(mark);
      stats.Add(times);
    }
    if (!audioAsked) {
      audioAsked = true;
      audio = openAudio();
    }
    // Always paced: a renderer that reports vsync may still return at once (an
    // offscreen or virtual display), and a loop that never waits burns a core.
    pacer.SleepRest();
    mark = std::chrono::steady_clock::now();
  }
}

}  // namespace app
