// Widget state changes (visibility, colours, bounds, enabled state), default
// input hooks with Tab traversal, and the shared text and number drawing.
#include "framework/widgets/widget.h"

#include "framework/graphics/digit_strip.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/input_codes.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

#include <algorithm>

namespace Kit {

namespace {

struct ButtonAndCount {
  int button;
  int clickCount;
};

// 3 gives (2, 1); a negative code gives (1, -code); any other (0, code).
ButtonAndCount TranslateClickCode(int clickCode) {
  // Middle is tested first because it is positive. For example, -2 gives button 1 with count 2,
  // and 2 gives button 0 with count 2.
  if (clickCode == ClickCode::Middle) return {2, 1};
  if (clickCode < 0) return {1, -clickCode};
  return {0, clickCode};
}

// This is the smallest rectangle holding both, used to report text and shadow as one area.
Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.mX, b.mX);
  const int top = std::min(a.mY, b.mY);
  return {left, top, std::max(a.Right(), b.Right()) - left,
          std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace

Widget::Widget() = default;

Widget::~Widget() {
  if (parent != nullptr) parent->RemoveChild(this);
}

void Widget::OnOrderChanged() {}

void Widget::SetVisible(bool isVisible) {
  // An unchanged flag returns early, so no redraw or mouse check happens.
  if (visible == isVisible) return;
  visible = isVisible;
  // Showing marks only this widget. Hiding uses full invalidation so that siblings beneath are
  // redrawn where it stood. The hover target is then recomputed because the widget may have
  // appeared under the pointer or left it.
  if (visible) {
    Invalidate();
  } else {
    InvalidateFully();
  }
  if (manager != nullptr) manager->ReevaluateMouse();
}

void Widget::SetColorsRgba(std::span<const std::array<int, 4>> table) {
  colors.clear();
  // Indices past the new table length no longer exist, so GetColor on them gives the fallback.
  for (const auto& row : table) colors.emplace_back(row[0], row[1], row[2], row[3]);
  Invalidate();
}

void Widget::SetColorsRgb(std::span<const std::array<int, 3>> table) {
  colors.clear();
  for (const auto& row : table) colors.emplace_back(row[0], row[1], row[2]);
  Invalidate();
}

void Widget::SetColor(int index, const Color& color) {
  if (index < 0) return;
  const auto slot = static_cast<size_t>(index);
  // For example, setting index 5 on a two-entry table grows it to six entries, with entries 2 to 4
  // defaulted.
  if (slot >= colors.size()) colors.resize(slot + 1, Color());
  colors[slot] = color;
  Invalidate();
}

Color Widget::GetColorOr(int index, const Color& fallback) const {
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) return fallback;
  return colors[static_cast<size_t>(index)];
}

Color Widget::GetColor(int index) const { return GetColorOr(index, Color::Black); }

void Widget::SetDisabled(bool isDisabled) {
  if (disabled == isDisabled) return;
  disabled = isDisabled;
  // The manager drops its references before the redraw mark, so a disabled widget stays neither
  // hovered nor pressed.
  if (disabled && manager != nullptr) manager->ForgetWidget(this);
  Invalidate();
  if (!disabled && manager != nullptr) {
    // The pointer may already rest on the widget: let it become the hover target.
    const WidgetPoint origin = GetAbsolutePosition();
    // The manager's last mouse position is absolute, so the bounds are converted through every
    // parent's offset.
    const Rect screenBounds{origin.x, origin.y, width, height};
    if (screenBounds.Contains(manager->GetLastMouseX(), manager->GetLastMouseY())) {
      manager->ReplayMouseMove();
    }
  }
}

void Widget::ShowHandCursor(bool on) {
  if (manager == nullptr) return;
  manager->GetHost().SetCursor(on ? CursorNumber::Hand : CursorNumber::Arrow);
}

// This forwards to the virtual four-value form, so an override of that one, such as the dialog's,
// catches both calls.
void Widget::SetBounds(const Rect& rect) { SetBounds(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

void Widget::SetBounds(int newX, int newY, int newWidth, int newHeight) {
  if (x == newX && y == newY && width == newWidth && height == newHeight) return;
  // The old area is marked fully before the fields change, so what it covered is redrawn.
  InvalidateFully();
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
  // Marked again at the new place even though the old place left it dirty,
  // so that siblings above the new area are redrawn over it.
  dirty = false;
  Invalidate();
  // The widget may now lie under the pointer or have left it.
  if (manager != nullptr) manager->ReevaluateMouse();
}

void Widget::MoveTo(int newX, int newY) { SetBounds(newX, newY, width, height); }

bool Widget::AcceptsFocus() const { return focusable; }

void Widget::DrawDeferred(Graphics& g, int) { DrawDeferred(g); }

void Widget::DrawDeferred(Graphics&) {}

void Widget::OnFocusGained() { hasFocus = true; }

void Widget::OnFocusLost() { hasFocus = false; }

void Widget::KeyChar(char) {}

void Widget::KeyDown(int keyCode) {
  // Only Tab is handled here; every other key is ignored.
  if (keyCode != KeyCode::Tab || manager == nullptr) return;
  Widget* const target = manager->IsKeyDown(KeyCode::Shift) ? tabPrevious : tabNext;
  if (target != nullptr) manager->SetFocusTo(target);
}

void Widget::KeyUp(int) {}

void Widget::MouseEnter() {}

void Widget::MouseLeave() {}

void Widget::MouseMove(int, int) {}

void Widget::MouseDown(int, int, int, int) {}

void Widget::MouseDown(int localX, int localY, int clickCode) {
  const ButtonAndCount translated = TranslateClickCode(clickCode);
  MouseDown(localX, localY, translated.button, translated.clickCount);
}

void Widget::MouseUp(int, int, int, int) {}

void Widget::MouseUp(int localX, int localY, int clickCode) {
  // Both release hooks run in this order, so an override of either one sees the release.
  MouseUp(localX, localY);
  const ButtonAndCount translated = TranslateClickCode(clickCode);
  MouseUp(localX, localY, translated.button, translated.clickCount);
}

void Widget::MouseUp(int, int) {}

void Widget::MouseDrag(int, int) {}

void Widget::MouseWheel(int) {}

// By default every point inside the bounds hits.
bool Widget::HitsPoint(int, int) const { return true; }

Rect Widget::DrawCenteredLine(Graphics& g, int baseline, std::string_view text, const Color& color,
                              const Color& shadowColor, WidgetPoint shadowOffset) {
  const Font* font = g.GetFont();
  if (font == nullptr) return {};
  const int textWidth = g.TextWidth(text);
  // Integer halving truncates. For example, width 101 and text 50 give left 25.
  const int left = (width - textWidth) / 2;
  // The shadow goes first so that the text lies on top of it.
  g.SetColor(shadowColor);
  g.DrawString(text, left + shadowOffset.x, baseline + shadowOffset.y);
  g.SetColor(color);
  g.DrawString(text, left, baseline);
  // For example, with baseline 40, ascent 12, height 16 and shadow offset (2, 2), the text spans y
  // 28 to 44 and the returned union spans 28 to 46.
  const Rect textRect{left, baseline - font->GetAscent(), textWidth, font->GetHeight()};
  const Rect shadowRect{textRect.mX + shadowOffset.x, textRect.mY + shadowOffset.y,
                        textRect.mWidth, textRect.mHeight};
  return Union(textRect, shadowRect);
}

Rect Widget::DrawCenteredLine(Graphics& g, int baseline, std::string_view text) {
  const Font* font = g.GetFont();
  if (font == nullptr) return {};
  const int textWidth = g.TextWidth(text);
  const int left = (width - textWidth) / 2;
  g.DrawString(text, left, baseline);
  return {left, baseline - font->GetAscent(), textWidth, font->GetHeight()};
}

int Widget::WriteColoredText(Graphics& g, std::string_view text, int textX, int textY,
                             int textWidth, int justify, bool draw, int offset, int length,
                             int oldColor) {
  // Without a font, the context is not asked to draw and 0 is returned.
  if (g.GetFont() == nullptr) return 0;
  return g.WriteText(text, textX, textY, textWidth, justify, draw, offset, length, oldColor);
}

int Widget::WriteColoredWrapped(Graphics& g, const Rect& rect, std::string_view text,
                                int lineSpacing, int justify) {
  if (g.GetFont() == nullptr) return 0;
  return g.WriteWrapped(rect, text, lineSpacing, justify);
}

int Widget::MeasureWrapped(Graphics& g, int wrapWidth, std::string_view text, int lineSpacing) {
  if (g.GetFont() == nullptr) return 0;
  // The measurement uses the context's font but draws nothing.
  return Graphics::MeasureWrappedHeight(g.GetFont(), wrapWidth, text, lineSpacing);
}

int Widget::CountDigits(int number) const {
  int digits = 1;
  // A long long power cannot overflow near INT_MAX. For example, 999 gives 3 and 1000 gives 4,
  // while zero and negatives give 1.
  for (long long power = 10; power <= number; power *= 10) ++digits;
  return digits;
}

void Widget::DrawNumberFromStrip(Graphics& g, int number, int numberX, int numberY,
                                 Image* digitStrip, int spacing) {
  // The namespace qualifier reaches the free function. Unqualified, the name would find this
  // member and recurse.
  Kit::DrawNumberFromStrip(g, number, numberX, numberY, digitStrip, spacing);
}

bool Widget::ContainsPoint(int px, int py) const {
  // The test is half-open: the point (x + width, y) lies outside.
  return px >= x && px < x + width && py >= y && py < y + height;
}

Rect Widget::GetInnerRect() const {
  // Insets larger than the size give a negative width or height.
  return {x + insets.left, y + insets.top, width - insets.left - insets.right,
          height - insets.top - insets.bottom};
}

}  // namespace Kit
