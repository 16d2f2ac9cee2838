#include "frontend/widget_drawing.h"

#include <algorithm>

#include "frontend/paint.h"
#include "platform/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"

namespace frontend {
namespace {

constexpr SDL_Color kPanel{24, 26, 36, 235};
constexpr SDL_Color kPanelEdge{140, 128, 100, 255};
constexpr SDL_Color kButton{52, 74, 112, 255};
constexpr SDL_Color kButtonHovered{74, 104, 152, 255};
constexpr SDL_Color kButtonDisabled{70, 70, 74, 255};
constexpr platform::Color kCaption{0.96f, 0.94f, 0.88f, 1};
constexpr platform::Color kCaptionDisabled{0.6f, 0.6f, 0.6f, 1};
constexpr float kEdgeShade = 0.55f;
// Captions fill about half the button height, up to a comfortable reading size.
constexpr float kCaptionHeightShare = 0.5f;
constexpr float kMaxCaptionSize = 26;

SDL_FRect ToSdlRect(const platform::Rect& r) {
  return {r.x, r.y, r.w, r.h};
}

void DrawPanel(SDL_Renderer* renderer, const platform::Window& window) {
  const SDL_FRect area = ToSdlRect(window.rect);
  FillRect(renderer, area, kPanel);
  OutlineRect(renderer, area, kPanelEdge, 2);
}

void DrawProgressBar(SDL_Renderer* renderer, const platform::ProgressBar& bar) {
  const SDL_FRect area = ToSdlRect(bar.rect);
  const SDL_Color background = ToSdlColor(bar.background);
  FillRect(renderer, area, background);
  SDL_FRect filled = area;
  filled.w = area.w * std::clamp(bar.fillAmount, 0.0f, 1.0f);
  if (filled.w > 0) FillRect(renderer, filled, ToSdlColor(bar.fill));
  OutlineRect(renderer, area, Shade(background, kEdgeShade), 1);
}

void DrawButton(SDL_Renderer* renderer, TextPainter& text, const platform::Button& button,
                bool hovered) {
  const SDL_FRect area = ToSdlRect(button.rect);
  const SDL_Color face = !button.interactable ? kButtonDisabled
                         : hovered            ? kButtonHovered
                                              : kButton;
  FillRect(renderer, area, face);
  OutlineRect(renderer, area, Shade(face, kEdgeShade), 2);
  const platform::TextStyle style{button.interactable ? kCaption : kCaptionDisabled};
  const float size = std::min(kMaxCaptionSize, button.rect.h * kCaptionHeightShare);
  text.Draw(platform::ParseRichText(button.caption, style), size, platform::TextAlign::kCenter,
            area);
}

void DrawWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                const platform::Widget* hovered) {
  if (const auto* window = dynamic_cast<const platform::Window*>(&widget)) {
    DrawPanel(renderer, *window);
  } else if (const auto* image = dynamic_cast<const platform::Image*>(&widget)) {
    // The frontend draws no sprite art, so an image shows as its tinted rectangle.
    FillRect(renderer, ToSdlRect(image->rect), ToSdlColor(image->color));
  } else if (const auto* bar = dynamic_cast<const platform::ProgressBar*>(&widget)) {
    DrawProgressBar(renderer, *bar);
  } else if (const auto* button = dynamic_cast<const platform::Button*>(&widget)) {
    DrawButton(renderer, text, *button, &widget == hovered);
  } else if (const auto* label = dynamic_cast<const platform::Label*>(&widget)) {
    text.Draw(label->Runs(), label->fontSize, label->align, ToSdlRect(label->rect));
  }
}

}  // namespace

void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                 const platform::Widget* hovered) {
  for (const platform::Widget* widget : platform::ShownWidgets(scene)) {
    DrawWidget(renderer, text, *widget, hovered);
  }
}

}  // namespace frontend
