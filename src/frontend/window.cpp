#include "frontend/window.h"

#include <cstdlib>
#include <string_view>

#include "frontend/canvas.h"
#include "frontend/key_mapping.h"
#include "frontend/text_entry.h"
#include "platform/display_options.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace frontend {
namespace {

constexpr const char* kNoDisplay = "no display available; run with --headless";

// Without a display server SDL may still pick a console driver and grab the screen,
// so only the dummy driver goes ahead when neither X11 nor Wayland is there.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool DisplayReachable() {
  // An empty DISPLAY names no server: SDL would then fall back to another driver and
  // run without a window, so it counts as unset.
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::string_view(driver) == "dummy";
}

// Without this hint SDL's software renderer first tries to show its pixels through a GL
// texture, which loads the GL driver: most of a software window's memory and start-up.
void UseSoftwareFramebuffer() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Renderer* CreateRenderer(SDL_Window* window, RendererKind kind) {
  if (kind == RendererKind::kAccelerated) {
    SDL_Renderer* accelerated =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (accelerated != nullptr) return accelerated;
    platform::Log::Write(std::string("No accelerated renderer (") + SDL_GetError() +
                         "), so the window is drawn in software.");
  }
  UseSoftwareFramebuffer();
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the video driver SDL chose puts a window on a screen, or was asked for by
// name (the dummy driver of tests and screenshots).
bool ShowsWindows(const char* driver) {
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  if (name == "x11" || name == "wayland") return true;
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return requested != nullptr && name == requested;
}

}  // namespace

std::unique_ptr<Window> Window::Open(RendererKind kind, std::string& failure) {
  // The program catches Ctrl-C itself, for the headless and the windowed loop alike.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!DisplayReachable() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    failure = kNoDisplay;
    return nullptr;
  }
  if (!ShowsWindows(SDL_GetCurrentVideoDriver())) {
    // A fallback such as the offscreen driver would run the game unseen, on a software
    // renderer with a thread per core; without a display the game stops instead.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    failure = kNoDisplay;
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  window->window_ = SDL_CreateWindow("Wavebound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kCanvasWidth, kCanvasHeight, SDL_WINDOW_RESIZABLE);
  if (window->window_ == nullptr) {
    failure = std::string("could not open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->renderer_ = CreateRenderer(window->window_, kind);
  if (window->renderer_ == nullptr) {
    failure = std::string("could not create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(window->renderer_, &info) != 0) info.flags = 0;
  window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  window->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  ShowCanvasOn(window->renderer_);
  // Fingers are handled as fingers, not again as the mouse SDL would make of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  window->gamepads_ = std::make_unique<Gamepads>();
  return window;
}

Window::~Window() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ApplyDisplayOptions() {
  const bool wanted = platform::DisplayOptions::Current().fullscreen;
  if (wanted == fullscreen_) return;
  fullscreen_ = wanted;
  // The desktop's own resolution: the canvas is scaled to it, no video mode changes.
  if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    platform::Log::Write(std::string("Could not switch fullscreen: ") + SDL_GetError());
  }
}

SDL_FPoint Window::FingerOnCanvas(const SDL_TouchFingerEvent& finger) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  float x = 0;
  float y = 0;
  SDL_RenderWindowToLogical(renderer_, static_cast<int>(finger.x * static_cast<float>(w)),
                            static_cast<int>(finger.y * static_cast<float>(h)), &x, &y);
  return {x, y};
}

bool Window::PumpEvents(const platform::Scene& scene) {
  ApplyDisplayOptions();
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (RouteTextEntry(scene, event, fonts_)) continue;
    // With a logical size set, SDL reports mouse positions on the canvas already.
    platform::Input& keys = scene.runtime().input();
    if (gamepads_ && gamepads_->Handle(event, keys)) continue;
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
        event.type == SDL_FINGERUP) {
      fingers_.Handle(event, FingerOnCanvas(event.tfinger), scene, input_);
      continue;
    }
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys.FocusLost();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        keys.FocusLost();
        break;
      case SDL_MOUSEMOTION:
        input_.PointerMoved(scene, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          input_.PointerPressed(scene, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          input_.PointerReleased(scene, event.button.x, event.button.y);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ReportKey(keys, event.key);
        break;
      default:
        break;
    }
  }
  return open;
}

bool Window::shown() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() {
  SDL_RenderPresent(renderer_);
}

}  // namespace frontend
