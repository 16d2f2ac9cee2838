#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "frontend/finger_pointer.h"
#include "frontend/fonts.h"
#include "frontend/gamepads.h"
#include "frontend/renderer_kind.h"
#include "platform/scene.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// The desktop window "Wavebound": resizable, showing the 1280 × 720 canvas scaled to
// fit, drawn by the renderer of the chosen kind (with vsync where the renderer has it).
class Window {
 public:
  // Null when there is no window to be had; `failure` then holds one line saying why.
  static std::unique_ptr<Window> Open(RendererKind kind, std::string& failure);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Whether presenting waits for the display, so the loop needs no pacing of its own.
  bool vsync() const { return vsync_; }
  // Whether the renderer in use is SDL's software renderer (chosen, or the fallback).
  bool software() const { return software_; }
  // False while the window is minimised or hidden: nothing drawn would be seen.
  bool shown() const;

  // Handles the pending events, passing the mouse and the first finger on a touch
  // screen (in canvas coordinates) to the widgets of `scene`, and the keyboard, the
  // gamepads and the loss of focus to its input; false once the window has been closed. Switches to
  // or from fullscreen first when the display options ask for it.
  bool PumpEvents(const platform::Scene& scene);
  void Present();

  // The widget under the pointer at the last mouse event, or null.
  const platform::Widget* hovered() const { return input_.hovered(); }
  const platform::WidgetInput& input() const { return input_; }

 private:
  Window() = default;
  void ApplyDisplayOptions();
  // A finger's place, which SDL gives as a share of the window, on the canvas.
  SDL_FPoint FingerOnCanvas(const SDL_TouchFingerEvent& finger) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool fullscreen_ = false;
  bool software_ = false;
  platform::WidgetInput input_;
  // Measures the text of input fields, to put a caret where a click lands.
  Fonts fonts_;
  std::unique_ptr<Gamepads> gamepads_;
  FingerPointer fingers_;
};

}  // namespace frontend
