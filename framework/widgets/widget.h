// A visible element: a rectangle in its parent's coordinates with colours,
// insets, visibility and enabled state, keyboard focus, mouse hooks and a few
// drawing helpers.  Subclasses override the hooks and call the base where it
// does work (OnAttached, OnDetached, KeyDown for Tab traversal, Update).
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/rect.h"
#include "framework/widgets/widget_container.h"
#include "framework/widgets/widget_geometry.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Kit {

class Graphics;
class Image;

class Widget : public WidgetContainer {
 public:
  Widget();
  // A widget deleted while still in a tree leaves it first, so no parent or
  // manager keeps a reference to it.
  ~Widget() override;

  // Called after RaiseChild, LowerChild, PlaceChildBelow or PlaceChildAbove
  // moved this widget; nothing here.
  virtual void OnOrderChanged();
  // Invisible widgets are neither drawn nor hit by the mouse; they still update.
  virtual void SetVisible(bool isVisible);
  // Replaces the colours by rows of (r, g, b, a) or (r, g, b) with alpha 255.
  virtual void SetColorsRgba(std::span<const std::array<int, 4>> table);
  virtual void SetColorsRgb(std::span<const std::array<int, 3>> table);
  // Grows the table with opaque black as needed; negative indices are ignored.
  virtual void SetColor(int index, const Color& color);
  virtual Color GetColorOr(int index, const Color& fallback) const;
  // Opaque black when the entry does not exist.
  virtual Color GetColor(int index) const;
  // Disabled widgets never become the mouse target and lose focus, hover and
  // press.
  virtual void SetDisabled(bool isDisabled);
  // Asks the application for the hand cursor (true) or the arrow (false).
  virtual void ShowHandCursor(bool on);
  virtual void SetBounds(const Rect& rect);
  virtual void SetBounds(int newX, int newY, int newWidth, int newHeight);
  virtual void MoveTo(int newX, int newY);
  virtual bool AcceptsFocus() const;
  // Overlay drawing requested with WidgetManager::DeferOverlay.
  virtual void DrawDeferred(Graphics& g, int priority);
  virtual void DrawDeferred(Graphics& g);
  virtual void OnFocusGained();
  virtual void OnFocusLost();
  virtual void KeyChar(char ch);
  // Tab moves the focus to tabNext (tabPrevious with Shift held).
  virtual void KeyDown(int keyCode);
  virtual void KeyUp(int keyCode);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Mouse operations take coordinates local to the widget.
  virtual void MouseMove(int localX, int localY);
  // button: 0 left, 1 right, 2 middle; clickCount 1 single, 2 double.
  virtual void MouseDown(int localX, int localY, int button, int clickCount);
  // Translates a click code (1, 2, -1, -2, 3) and calls the form above.
  virtual void MouseDown(int localX, int localY, int clickCode);
  virtual void MouseUp(int localX, int localY, int button, int clickCount);
  // Calls MouseUp(x, y), then the four-argument form.
  virtual void MouseUp(int localX, int localY, int clickCode);
  virtual void MouseUp(int localX, int localY);
  virtual void MouseDrag(int localX, int localY);
  virtual void MouseWheel(int delta);
  // For widgets with an irregular shape; the point is local.
  virtual bool HitsPoint(int localX, int localY) const;
  // Draws text centred in the widget's width with its baseline at `baseline`,
  // in the context's font; returns the area covered (empty without a font).
  // The first form draws a shadow in shadowColor displaced by shadowOffset
  // first, then the text in color.
  virtual Rect DrawCenteredLine(Graphics& g, int baseline, std::string_view text,
                                const Color& color, const Color& shadowColor,
                                WidgetPoint shadowOffset);
  virtual Rect DrawCenteredLine(Graphics& g, int baseline, std::string_view text);
  // The context's WriteText and WriteWrapped (colour codes are always read).
  virtual int WriteColoredText(Graphics& g, std::string_view text, int textX, int textY,
                               int textWidth, int justify, bool draw = true, int offset = 0,
                               int length = -1, int oldColor = -1);
  virtual int WriteColoredWrapped(Graphics& g, const Rect& rect, std::string_view text,
                                  int lineSpacing, int justify);
  // Height of the wrapped text in the context's font; 0 without a font.
  virtual int MeasureWrapped(Graphics& g, int wrapWidth, std::string_view text,
                             int lineSpacing);
  // 1, plus one for each power of ten not above the number.
  virtual int CountDigits(int number) const;
  // Draws the decimal digits of `number` from a strip of the ten digits 0-9
  // side by side; a negative number is drawn as its magnitude.
  virtual void DrawNumberFromStrip(Graphics& g, int number, int numberX, int numberY,
                                   Image* digitStrip, int spacing);
  // In the parent's coordinates.
  virtual bool ContainsPoint(int px, int py) const;
  // The bounds reduced by the insets.
  virtual Rect GetInnerRect() const;

  bool visible = true;
  // False lets the mouse through to what lies below (children still count).
  bool acceptsMouse = true;
  bool disabled = false;
  bool hasFocus = false;
  // A mouse button went down on it and is still held.
  bool isDown = false;
  // The mouse is over it.
  bool isOver = false;
  // Its shape has holes: it never hides what lies below.
  bool hasTransparencies = false;
  // Per-widget colours; each widget class gives the indices their meaning.
  std::vector<Color> colors;
  Insets insets;
  bool showsHandCursor = false;
  // A mouse press gives it the keyboard focus.
  bool focusable = false;
  // Tab and Shift+Tab targets (not owned; clear them before deleting the target).
  Widget* tabPrevious = nullptr;
  Widget* tabNext = nullptr;
};

}  // namespace Kit
