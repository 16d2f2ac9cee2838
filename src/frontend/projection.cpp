#include "frontend/projection.h"

#include "frontend/canvas.h"

namespace frontend {

SDL_FPoint WorldToCanvas(platform::Vec3 world) {
  return {kCanvasWidth / 2.0f + world.x * kPixelsPerUnit,
          kCanvasHeight / 2.0f - world.y * kPixelsPerUnit};
}

}  // namespace frontend
