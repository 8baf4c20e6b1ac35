/*
 * Works out the menu screens' shared geometry once, in MenuLayout's constructor, from the default
 * font and the scroll picture, then offers drawing helpers that build on one another. DrawNote
 * measures its wrapped text, cuts the box to fit, draws it through DrawBoxOnLight (a dark fill,
 * then DrawBox's nine-slice frame) and writes the text inside. DrawCentredIn works out a baseline
 * and hands off to DrawCentred. The layout reads fonts and images only when it is built, so its
 * rectangles do not follow later changes to them.
 */
#include "game/screens/menu_style.h"

#include <algorithm>

namespace Kit {

// With no font both heights stay 0, so every item row falls on the same line; with no scroll
// picture a 200 by 300 scroll is assumed. For example, a board 600 high with a 300-high scroll
// puts the scroll's top at y 220.
MenuLayout::MenuLayout(const GameImages& images, int boardHeight) {
  Font* font = images.Default();
  fontHeight_ = font != nullptr ? font->GetHeight() : 0;
  fontAscent_ = font != nullptr ? font->GetAscent() : 0;
  const Image* scroll = images.Get(ImageId::IDB_SCROLL);
  const int w = scroll != nullptr ? scroll->GetWidth() : 200;
  const int h = scroll != nullptr ? scroll->GetHeight() : 300;
  scroll_ = Rect(96, boardHeight - h - 80, w, h);
  // The note box sits beside the scroll, as tall as it, reaching to 40
  // pixels from the board's right edge.
  const int left = scroll_.mX + scroll_.mWidth + 24;
  // With a 200-wide scroll the box starts at x 320 and is 440 wide; it begins 20 below the
  // scroll's top and is 40 shorter than the scroll.
  noteBox_ = Rect(left, scroll_.mY + 20, 800 - 40 - left, scroll_.mHeight - 40);
}

Rect MenuLayout::ItemRect(int row) const {
  // With a font 16 high, row 2 starts 70 below the scroll's top and is 18 high, which leaves 2
  // pixels between rows.
  return Rect(118, scroll_.mY + 30 + row * (fontHeight_ + 4), 156, fontHeight_ + 2);
}

int MenuLayout::ItemBaseline(int row) const { return ItemRect(row).mY + fontAscent_ + 2; }

Rect MenuLayout::Inside(const Rect& box, int margin) {
  // A margin over half a side gives a negative size.
  return Rect(box.mX + margin, box.mY + margin, box.mWidth - 2 * margin, box.mHeight - 2 * margin);
}

void DrawBox(Graphics& g, const GameImages& images, const Rect& box) {
  if (MemoryImage* frame = images.Get(ImageId::IDB_BTN_BACK)) g.DrawNineSlice(box, frame);
}

void DrawBoxOnLight(Graphics& g, const GameImages& images, const Rect& box) {
  g.SetColor(Color(70, 40, 18));
  // The fill is inset 2 pixels and drawn first, so the frame drawn after it lies over its edges.
  g.FillRect(MenuLayout::Inside(box, 2));
  DrawBox(g, images, box);
}

void DrawCentred(Graphics& g, std::string_view text, int x, int baseline, const Color& color) {
  g.SetColor(color);
  g.DrawString(text, x - g.TextWidth(text) / 2, baseline);
}

void DrawCentredIn(Graphics& g, std::string_view text, const Rect& rect, const Color& color) {
  Font* font = g.GetFont();
  if (font == nullptr) return;
  // For a rectangle 30 high and a font 16 high with ascent 12, the baseline is 7 + 12 = 19 below
  // the top. With no font set, nothing is drawn.
  const int baseline = rect.mY + (rect.mHeight - font->GetHeight()) / 2 + font->GetAscent();
  DrawCentred(g, text, rect.mX + rect.mWidth / 2, baseline, color);
}

void DrawWrapped(Graphics& g, std::string_view text, const Rect& rect, const Color& color) {
  g.SetColor(color);
  g.WriteWrapped(rect, text);
}

Rect DrawNote(Graphics& g, const GameImages& images, const Rect& box, std::string_view text) {
  const Rect inside = MenuLayout::Inside(box);
  const int textHeight = Graphics::MeasureWrappedHeight(g.GetFont(), inside.mWidth, text);
  // A short note in a tall box looks lost: the box ends below the text.
  Rect fitted = box;
  // For example, a 200-high box has a 184-high inside; with 60 pixels of text it is cut to 60 + 16
  // + 6 = 82.
  fitted.mHeight = std::min(box.mHeight, textHeight + (box.mHeight - inside.mHeight) + 6);
  DrawBoxOnLight(g, images, fitted);
  DrawWrapped(g, text, inside, menu_colors::kNote);
  return fitted;
}

void DrawOutline(Graphics& g, const Rect& rect, int distance, const Color& color) {
  g.SetColor(color);
  g.DrawRect(rect.mX - distance, rect.mY - distance, rect.mWidth - 1 + 2 * distance,
             rect.mHeight - 1 + 2 * distance);
}

}  // namespace Kit
