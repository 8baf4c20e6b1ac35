// Push button: listener reports, hover fading and the image or bevel drawing.
#include "framework/widgets/button_widget.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/button_listener.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

#include <algorithm>
#include <array>

namespace Kit {

namespace {

// Rows follow the Color* indices declared on the class, in order, and go to SetColorsRgb as RGB
// triples.
constexpr std::array<std::array<int, 3>, 6> DefaultColors{{
    {0, 0, 0},        // label
    {0, 0, 0},        // label while hovered
    {0, 0, 0},        // dark bevel edge
    {255, 255, 255},  // light bevel edge
    {132, 132, 132},  // inner shadow line
    {212, 212, 212},  // face
}};

// Repeated additions of a speed like 0.1 miss 0 and 1 by a rounding error;
// values this close count as reached, so a fade takes exactly 1 / speed updates.
constexpr double FadeEpsilon = 1e-9;

}  // namespace

// The listener pointer is never checked afterwards, so every callback relies on it still being
// alive.
ButtonWidget::ButtonWidget(int buttonId, ButtonListener& buttonListener)
    : id(buttonId), listener(&buttonListener) {
  hasAlpha = true;
  SetColorsRgb(DefaultColors);
}

ButtonWidget::~ButtonWidget() = default;

// A source rect with a non-zero width ignores the image argument and draws that part of
// buttonImage, so one sheet can hold every state; a zero width draws the whole image if one is
// set.
void ButtonWidget::DrawButtonImage(Graphics& g, Image* image, const Rect& srcRect, int imageX,
                                   int imageY) {
  if (srcRect.mWidth != 0) {
    if (buttonImage != nullptr) g.DrawImage(buttonImage, imageX, imageY, srcRect);
  } else if (image != nullptr) {
    g.DrawImage(image, imageX, imageY);
  }
}

void ButtonWidget::SetButtonFont(const Font& newFont) { font = newFont.Duplicate(); }

bool ButtonWidget::IsButtonDown() const { return isDown && isOver && !disabled; }

// Once the mouse is neither over nor down, overAlpha drops by fadeOutSpeed each update, or
// straight to 0 when that speed is 0. While hovered, it rises by fadeInSpeed up to 1. At a speed
// of 0.25 from 1.0 this gives 0.75, 0.5, 0.25, 0: four updates. The fade-out branch returns, so
// only one direction runs per update.
void ButtonWidget::Update() {
  Widget::Update();
  if (isDown && isOver) listener->OnButtonHeld(id);
  if (!isDown && !isOver && overAlpha > 0) {
    overAlpha = fadeOutSpeed > 0 ? overAlpha - fadeOutSpeed : 0.0;
    if (overAlpha < FadeEpsilon) overAlpha = 0.0;
    Invalidate();
    return;
  }
  if (isOver && fadeInSpeed > 0 && overAlpha < 1.0) {
    overAlpha += fadeInSpeed;
    if (overAlpha > 1.0 - FadeEpsilon) overAlpha = 1.0;
    Invalidate();
  }
}

void ButtonWidget::SetDisabled(bool isDisabled) {
  Widget::SetDisabled(isDisabled);
  // Redraws only when a disabled image or rect exists; otherwise the look does not change.
  if (HasDisabledState()) Invalidate();
}

void ButtonWidget::InvalidateForHover() {
  if (isDown || HasOverState() || GetColor(ColorLabel) != GetColor(ColorLabelOver)) Invalidate();
}

void ButtonWidget::MouseEnter() {
  // Without fade-in, leftover fade-out opacity is cleared, so drawing takes the plain isOver
  // branch and shows the over image at full strength at once.
  if (fadeInSpeed == 0 && overAlpha > 0) overAlpha = 0.0;
  InvalidateForHover();
  listener->OnButtonHoverStart(id);
}

void ButtonWidget::MouseLeave() {
  // With fade-out on and nothing faded in (overAlpha 0), the opacity starts at 1 so that Update
  // has something to fade.
  if (fadeOutSpeed == 0 && overAlpha > 0) {
    overAlpha = 0.0;
  } else if (fadeOutSpeed > 0 && overAlpha == 0) {
    // The hover image fades out from full.
    overAlpha = 1.0;
  }
  InvalidateForHover();
  listener->OnButtonHoverEnd(id);
}

void ButtonWidget::MouseMove(int localX, int localY) {
  listener->OnButtonMouseMove(id, localX, localY);
}

void ButtonWidget::MouseDown(int, int, int, int clickCount) {
  listener->OnButtonPressed(id, clickCount);
  Invalidate();
}

void ButtonWidget::MouseUp(int, int, int, int) {
  // Released after dragging off, or while the application is in the
  // background: no click.
  if (isOver && manager != nullptr && manager->HasAppFocus()) listener->OnButtonClicked(id);
  Invalidate();
}

void ButtonWidget::EnsureFont(std::string_view face, int pointSize) {
  // A font set earlier is kept. Without a manager there is no host, so the button stays fontless
  // and draws no label.
  if (font != nullptr || manager == nullptr) return;
  font = manager->GetHost().CreateSystemFont(face, pointSize);
}

WidgetPoint ButtonWidget::LabelPosition() const {
  if (font == nullptr) return {};
  const int labelWidth = font->TextWidth(label);
  int labelX = 0;
  // Centred example: width 100 and text width 40 give x 30. Right-aligned gives 60.
  if (labelJustify == 0) {
    labelX = (width - labelWidth) / 2;
  } else if (labelJustify == 1) {
    labelX = width - labelWidth;
  }
  const int ascent = font->GetAscent();
  // The y is a baseline: ascent 12 and height 30 give (12 + 30 - 2 - 1) / 2 = 19.
  return {labelX, (ascent + height - ascent / 6 - 1) / 2};
}

void ButtonWidget::DrawLabel(Graphics& g, const Color& color, int labelX, int labelY) {
  if (font == nullptr || label.empty()) return;
  g.SetFont(font.get());
  g.SetColor(color);
  g.DrawString(label, labelX, labelY);
}

void ButtonWidget::Draw(Graphics& g) {
  if (noDraw) return;
  if (!label.empty()) EnsureFont("Arial Unicode MS", 10);
  // inverted changes only the drawn look; IsButtonDown and the listener reports ignore it.
  const bool down = inverted ? !IsButtonDown() : IsButtonDown();
  const WidgetPoint labelAt = LabelPosition();
  // The image path needs buttonImage or downImage; an overImage or rects alone fall back to the
  // bevel.
  if (buttonImage != nullptr || downImage != nullptr) {
    DrawWithImages(g, down, labelAt);
  } else {
    DrawBevel(g, down, labelAt);
  }
}

void ButtonWidget::DrawWithImages(Graphics& g, bool down, WidgetPoint labelAt) {
  // Pressed: the down state is drawn at 0,0. Without one, the over or normal state is shifted one
  // pixel down-right, and the label moves the same way in the hover colour.
  if (down) {
    if (HasDownState()) {
      DrawButtonImage(g, downImage, downRect, 0, 0);
    } else if (HasOverState()) {
      DrawButtonImage(g, overImage, overRect, 1, 1);
    } else if (HasNormalState()) {
      DrawButtonImage(g, buttonImage, normalRect, 1, 1);
    }
    DrawLabel(g, GetColor(ColorLabelOver), labelAt.x + 1, labelAt.y + 1);
    return;
  }
  // Disabled beats hover. While fading, the normal state shows beneath only until overAlpha
  // reaches 1, and the over image is tinted white with overAlpha as its alpha.
  if (disabled && HasDisabledState()) {
    DrawButtonImage(g, disabledImage, disabledRect, 0, 0);
  } else if (overAlpha > 0 && HasOverState()) {
    if (HasNormalState() && overAlpha < 1.0) DrawButtonImage(g, buttonImage, normalRect, 0, 0);
    g.PushState();
    g.SetColor(Color(255, 255, 255, static_cast<int>(overAlpha * 255)));
    g.SetTintImages(true);
    DrawButtonImage(g, overImage, overRect, 0, 0);
    g.PopState();
  } else if ((isOver || isDown) && HasOverState()) {
    DrawButtonImage(g, overImage, overRect, 0, 0);
  } else if (HasNormalState()) {
    DrawButtonImage(g, buttonImage, normalRect, 0, 0);
  }
  DrawLabel(g, GetColor(isOver ? ColorLabelOver : ColorLabel), labelAt.x, labelAt.y);
}

void ButtonWidget::DrawBevel(Graphics& g, bool down, WidgetPoint labelAt) {
  if (!noFrame) {
    g.SetColor(GetColor(ColorFace));
    g.FillRect(0, 0, width, height);
    // Pressed: dark top-left, light bottom-right, shadow inside the top-left.
    // Raised: the edges swap and the shadow sits inside the bottom-right.
    const Color topLeft = GetColor(down ? ColorDarkEdge : ColorLightEdge);
    const Color bottomRight = GetColor(down ? ColorLightEdge : ColorDarkEdge);
    g.SetColor(topLeft);
    g.FillRect(0, 0, width - 1, 1);
    g.FillRect(0, 0, 1, height - 1);
    g.SetColor(bottomRight);
    g.FillRect(0, height - 1, width, 1);
    g.FillRect(width - 1, 0, 1, height);
    g.SetColor(GetColor(ColorInnerShadow));
    if (down) {
      g.FillRect(1, 1, width - 3, 1);
      g.FillRect(1, 1, 1, height - 3);
    } else {
      g.FillRect(1, height - 2, width - 2, 1);
      g.FillRect(width - 2, 1, 1, height - 2);
    }
  }
  // A pressed label moves one pixel, matching the image look.
  const int shift = down ? 1 : 0;
  DrawLabel(g, GetColor(isOver ? ColorLabelOver : ColorLabel), labelAt.x + shift,
            labelAt.y + shift);
}

}  // namespace Kit
