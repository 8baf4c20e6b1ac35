// Dialog button drawing: state parts of a box image, or the whole box, with a
// centred label.
#include "framework/widgets/dialog_button.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

#include <array>

namespace Kit {

namespace {

// Each row's position is its colour index, and SetColorsRgb stores each row with alpha 255.
constexpr std::array<std::array<int, 3>, 6> DialogButtonColors{{
    {255, 255, 255},  // label
    {255, 255, 255},  // label while hovered
    {0, 0, 0},        // dark bevel edge
    {255, 255, 255},  // light bevel edge
    {132, 132, 132},  // inner shadow line
    {212, 212, 212},  // face
}};

}  // namespace

DialogButton::DialogButton(int buttonId, ButtonListener& buttonListener)
    : ButtonWidget(buttonId, buttonListener) {
  showsHandCursor = true;
  // SetColorsRgb clears the table first, so these six rows replace any colours set before.
  SetColorsRgb(DialogButtonColors);
}

void DialogButton::Draw(Graphics& g) {
  // Without a box image, all drawing is left to ButtonWidget, so pressedOffset and textOffset have
  // no effect.
  if (frameImage == nullptr) {
    ButtonWidget::Draw(g);
    return;
  }
  if (noDraw) return;
  if (!label.empty()) EnsureFont("Arial Unicode MS", 12);
  const bool down = IsButtonDown();
  const Rect box{0, 0, width, height};
  // A non-zero normalRect width picks state parts of the image. Otherwise the whole image is
  // stretched and only the pressed shift varies. A disabled part counts only with a positive size.
  if (normalRect.mWidth != 0) {
    if (disabled && disabledRect.mWidth > 0 && disabledRect.mHeight > 0) {
      g.DrawNineSlice(box, disabledRect, frameImage);
    } else if (down) {
      g.DrawNineSlice(box, downRect, frameImage);
    } else if (overAlpha > 0) {
      // A fraction below 1 blends the hover part over the normal one. For example, 0.5 gives alpha
      // 127. The pushed state keeps the tint from reaching the label.
      if (overAlpha < 1.0) g.DrawNineSlice(box, normalRect, frameImage);
      g.PushState();
      g.SetColor(Color(255, 255, 255, static_cast<int>(overAlpha * 255)));
      g.SetTintImages(true);
      g.DrawNineSlice(box, overRect, frameImage);
      g.PopState();
    } else {
      g.DrawNineSlice(box, isOver ? overRect : normalRect, frameImage);
    }
    if (down) g.Translate(pressedOffset.x, pressedOffset.y);
  } else {
    if (down) g.Translate(pressedOffset.x, pressedOffset.y);
    g.DrawNineSlice(box, frameImage);
  }
  if (font != nullptr) {
    const int ascent = font->GetAscent();
    const int labelX = (width - font->TextWidth(label)) / 2 + textOffset.x;
    // For example, with ascent 12, height 24 and padding 0, the baseline is (12+24-2-0-1)/2 = 16.
    const int labelY =
        textOffset.y + (ascent + height - ascent / 6 - font->GetAscentPadding() - 1) / 2;
    DrawLabel(g, GetColor(isOver ? ColorLabelOver : ColorLabel), labelX, labelY);
  }
  // Undoes the shift so that the caller's context ends as it began.
  if (down) g.Translate(-pressedOffset.x, -pressedOffset.y);
}

}  // namespace Kit
