/*
 * Draws interface widgets onto the canvas, choosing the drawing by each widget's runtime type. The
 * scene-level functions walk the shown widgets in list order, turn each rectangle into canvas
 * coordinates and pass it on as a placement, which carries area, text scale, opacity and
 * outlining. Item and spell drawing get the first chance at a widget; the generic kinds follow.
 * Areas arrive already scaled, while font sizes and insets are multiplied by the text scale here,
 * so a new widget kind must do the same.
 */
#include "frontend/widget_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/buff_bar_drawing.h"
#include "frontend/canvas.h"
#include "frontend/input_field_layout.h"
#include "frontend/item_widget_drawing.h"
#include "frontend/paint.h"
#include "frontend/spell_widget_drawing.h"
#include "platform/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"
#include "platform/widgets/world_space.h"
#include "ui/buff_bar.h"

namespace frontend {
namespace {

constexpr SDL_Color kPanel{24, 26, 36, 255};
// Laid over everything behind a modal dialog, so the question stands out.
constexpr SDL_Color kModalBackdrop{6, 6, 10, 150};
constexpr SDL_Color kPanelEdge{140, 128, 100, 255};
constexpr SDL_Color kButton{52, 74, 112, 255};
// Also the edge colour of a hovered input field that has no focus.
constexpr SDL_Color kButtonHovered{74, 104, 152, 255};
constexpr SDL_Color kButtonDisabled{70, 70, 74, 255};
constexpr platform::Color kCaption{0.96f, 0.94f, 0.88f, 1};
constexpr platform::Color kCaptionDisabled{0.6f, 0.6f, 0.6f, 1};
constexpr SDL_Color kFieldFace{14, 16, 24, 240};
constexpr SDL_Color kFieldFocused{245, 204, 92, 255};
constexpr platform::Color kPlaceholder{0.62f, 0.60f, 0.56f, 1};
// Length of each half of the blink: the caret shows for 530 ms, then hides for 530 ms.
constexpr Uint32 kCaretBlinkMs = 530;
constexpr float kCaretWidth = 2;
// The caret bar is a little taller than the letters' size.
constexpr float kCaretHeightShare = 1.1f;
constexpr SDL_Color kTextOutline{16, 14, 20, 220};
constexpr float kEdgeShade = 0.55f;
// Captions fill about half the button height, up to a comfortable reading size.
constexpr float kCaptionHeightShare = 0.5f;
constexpr float kMaxCaptionSize = 26;
// An outlined text's ring grows with the text: one pixel per this many pixels of size.
constexpr float kOutlineShare = 16;

void DrawPanel(SDL_Renderer* renderer, const WidgetPlacement& at) {
  FillRect(renderer, at.area, Faded(kPanel, at.opacity));
  OutlineRect(renderer, at.area, Faded(kPanelEdge, at.opacity), 2);
}

// `pixelSize` is the size of untagged text on the canvas; sizes from tags are scaled.
void DrawText(TextPainter& text, std::vector<platform::TextRun> runs, float pixelSize,
              platform::TextAlign align, const WidgetPlacement& at, bool top = false) {
  // `runs` is a copy, so scaling leaves the caller's text alone. `pixelSize` is not scaled here
  // because callers pass it in canvas pixels; scaling it again would enlarge the text twice.
  for (platform::TextRun& run : runs) run.style.size *= at.textScale;
  TextFinish finish{.opacity = at.opacity, .top = top};
  if (at.outlinedText) {
    finish.outline = kTextOutline;
    // Size 24 gives 1.5, rounded to a ring of 2; size 7 would round to 0, so the minimum of 1
    // keeps the ring visible.
    finish.outlinePixels = std::max(1.0f, std::round(pixelSize / kOutlineShare));
  }
  text.Draw(runs, pixelSize, align, at.area, finish);
}

void DrawProgressBar(SDL_Renderer* renderer, TextPainter& text, const platform::ProgressBar& bar,
                     const WidgetPlacement& at) {
  const SDL_Color background = Faded(ToSdlColor(bar.background), at.opacity);
  FillRect(renderer, at.area, background);
  SDL_FRect filled = at.area;
  // Clamping keeps the fill inside the bar: an amount of 1.3 fills it exactly, and a negative one
  // gives width 0, which is skipped.
  filled.w = at.area.w * std::clamp(bar.fillAmount, 0.0f, 1.0f);
  if (filled.w > 0) FillRect(renderer, filled, Faded(ToSdlColor(bar.fill), at.opacity));
  OutlineRect(renderer, at.area, Shade(background, kEdgeShade), 1);
  if (!bar.showPercent) return;
  WidgetPlacement inside = at;
  // The percentage lies across both the filled and the empty part, so it is outlined whatever the
  // placement says, to stay readable on either colour.
  inside.outlinedText = true;
  const platform::TextRun percent{bar.PercentText(), platform::TextStyle{kCaption, true}};
  DrawText(text, {percent}, at.area.h * 0.7f, platform::TextAlign::kCenter, inside);
}

void DrawButton(SDL_Renderer* renderer, TextPainter& text, const platform::Button& button,
                const WidgetPlacement& at, bool hovered) {
  // Being disabled wins over hovering, so a button that cannot be pressed does not light up under
  // the pointer.
  const SDL_Color face = !button.interactable ? kButtonDisabled
                         : hovered            ? kButtonHovered
                                              : kButton;
  FillRect(renderer, at.area, Faded(face, at.opacity));
  OutlineRect(renderer, at.area, Faded(Shade(face, kEdgeShade), at.opacity), 2);
  const platform::TextStyle style{button.interactable ? kCaption : kCaptionDisabled};
  // At text scale 1 a button 40 high gets a caption of 20, while one 80 high would get 40 and is
  // held to 26. Only the cap needs scaling, since the area's height already is.
  const float size = std::min(kMaxCaptionSize * at.textScale, at.area.h * kCaptionHeightShare);
  DrawText(text, platform::ParseRichText(button.caption, style), size, platform::TextAlign::kCenter,
           at);
}

// A text entry: a sunken box, the text (or its placeholder, dimmed) from the left, and
// while focused a brighter edge and a blinking caret bar where typing goes in.
void DrawInputField(SDL_Renderer* renderer, TextPainter& text, const platform::InputField& field,
                    const WidgetPlacement& at, bool hovered) {
  const bool focused = field.IsFocused();
  FillRect(renderer, at.area, Faded(kFieldFace, at.opacity));
  OutlineRect(renderer, at.area,
              Faded(focused   ? kFieldFocused
                    : hovered ? kButtonHovered
                              : kPanelEdge,
                    at.opacity),
              2);
  const bool empty = field.text().empty();
  // The placeholder gives way as soon as the field has focus, even while it is still empty; then
  // no text is drawn and the caret stands at the left inset.
  const std::string& shown = empty && !focused ? field.placeholder : field.text();
  const platform::TextStyle style{empty && !focused ? kPlaceholder : kCaption};
  WidgetPlacement inside = at;
  inside.area.x += kFieldTextInset * at.textScale;
  inside.area.w -= 2 * kFieldTextInset * at.textScale;
  const float size = field.fontSize * at.textScale;
  // The text goes in as one plain run, not through ParseRichText, so tags a user types appear as
  // typed.
  if (!shown.empty())
    DrawText(text, {platform::TextRun{shown, style}}, size, platform::TextAlign::kLeft, inside);
  // The blink follows the global clock, so typing does not restart it: ticks 0 to 529 show the
  // caret, 530 to 1059 hide it.
  if (!focused || (SDL_GetTicks() / kCaretBlinkMs) % 2 != 0) return;
  // The caret is a byte offset and must not exceed the text's length, or substr throws; at exactly
  // the length the whole text is measured.
  const std::string_view before = std::string_view(field.text()).substr(0, field.caret());
  const float x = inside.area.x + FieldTextWidth(text.fonts(), field, at.textScale, before);
  const float height = size * kCaretHeightShare;
  // Centred in the box: size 20 gives a bar 22 high, 9 below the top of a box 40 high. Its width
  // stays 2 at any text scale.
  FillRect(renderer, {x, at.area.y + (at.area.h - height) / 2, kCaretWidth, height},
           Faded(ToSdlColor(kCaption), at.opacity));
}

}  // namespace

void DrawWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                const WidgetPlacement& placement, bool hovered) {
  // A true result means the widget is finished, so the branches below see only what both functions
  // declined. Among those branches the first matching cast wins, so a type derived from another
  // tested type has to come before it. A widget that matches none draws nothing.
  if (DrawItemWidget(renderer, text, widget, placement, hovered)) return;
  if (DrawSpellWidget(renderer, text, widget, placement, hovered)) return;
  if (dynamic_cast<const platform::Window*>(&widget) != nullptr) {
    DrawPanel(renderer, placement);
  } else if (const auto* image = dynamic_cast<const platform::Image*>(&widget)) {
    // The frontend draws no sprite art, so an image shows as its tinted rectangle.
    FillRect(renderer, placement.area, Faded(ToSdlColor(image->color), placement.opacity));
  } else if (const auto* bar = dynamic_cast<const platform::ProgressBar*>(&widget)) {
    DrawProgressBar(renderer, text, *bar, placement);
  } else if (const auto* field = dynamic_cast<const platform::InputField*>(&widget)) {
    DrawInputField(renderer, text, *field, placement, hovered);
  } else if (const auto* button = dynamic_cast<const platform::Button*>(&widget)) {
    DrawButton(renderer, text, *button, placement, hovered);
  } else if (const auto* label = dynamic_cast<const platform::Label*>(&widget)) {
    WidgetPlacement at = placement;
    // Either side can ask for an outline: the label cannot switch off one that the placement
    // requests.
    at.outlinedText = at.outlinedText || label->outlined;
    DrawText(text, label->Runs(), label->fontSize * placement.textScale, label->align, at,
             label->alignTop);
  } else if (const auto* buffs = dynamic_cast<const ui::BuffBar*>(&widget)) {
    DrawBuffBar(renderer, text, *buffs, placement);
  }
}

void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                 const platform::Widget* hovered) {
  // Gathers the shown interface for this call alone; a caller that already holds one can use the
  // other overload directly.
  DrawWidgets(renderer, text, hovered, ShownInterface(scene));
}

void DrawWidgets(SDL_Renderer* renderer, TextPainter& text, const platform::Widget* hovered,
                 const ShownInterface& shown) {
  const platform::Widget* modal = platform::ModalOf(shown.widgets);
  for (const platform::Widget* widget : shown.widgets) {
    // The backdrop is laid just before the modal widget, so widgets earlier in the list are dimmed
    // while the dialog and whatever follows it stay bright. List order therefore matters here.
    if (widget == modal) FillRect(renderer, {0, 0, kCanvasWidth, kCanvasHeight}, kModalBackdrop);
    // Widgets tied to the world are left out of this pass.
    if (platform::WorldSpace::Of(*widget) != nullptr) continue;
    const platform::ScaleFrame& frame = shown.scaling.FrameOf(*widget);
    const platform::Rect r = frame.Apply(widget->rect);
    // Area and text scale come from the same frame, so text grows along with its box. Hovering is
    // decided by pointer identity, and a null `hovered` highlights nothing.
    DrawWidget(renderer, text, *widget, {.area = {r.x, r.y, r.w, r.h}, .textScale = frame.scale},
               widget == hovered);
  }
}

}  // namespace frontend
