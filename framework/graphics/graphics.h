// Drawing context: binds a destination image to an origin, a clip rectangle,
// a colour, a font and a draw mode.  Every operation translates by the origin,
// clips to the clip rectangle and leaves the pixel work to the destination.
// Nothing here fails: empty or clipped-away drawing simply draws nothing.
// Copies are cheap; copying gives a context for a sub-area that can be
// translated and clipped without disturbing the original.
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/draw_mode.h"
#include "framework/graphics/font.h"
#include "framework/graphics/image.h"
#include "framework/graphics/rect.h"

#include <string_view>
#include <vector>

namespace Kit {

class GraphicsState {
 public:
  Image* mDestImage = nullptr;  // not owned
  float mTransX = 0;
  float mTransY = 0;
  Rect mClipRect;
  Color mColor;                 // fill, outline, text and tint colour
  Font* mFont = nullptr;        // not owned
  int mDrawMode = DrawModeNormal;
  bool mColorizeImages = false;  // images drawn modulated by the colour
  bool mFastStretch = false;     // stretching samples the nearest pixel
};

class Graphics : public GraphicsState {
 public:
  // Without a destination the context draws onto a shared 0 x 0 image: it
  // only measures text.
  explicit Graphics(Image* destImage = nullptr);
  // Copies the current state, not the saved stack.
  Graphics(const Graphics& other);
  Graphics& operator=(const Graphics& other);
  virtual ~Graphics();

  Image* GetDestImage() const { return mDestImage; }

  void PushState();
  // Restores the last pushed state; nothing happens when none was pushed.
  void PopState();

  void Translate(int dx, int dy);
  void Translate(float dx, float dy);
  float GetOriginX() const { return mTransX; }
  float GetOriginY() const { return mTransY; }
  // Shrinks the clip to its overlap with (x, y, w, h) in context coordinates.
  void IntersectClip(int x, int y, int w, int h);
  void IntersectClip(const Rect& rect);
  // In destination pixels.
  const Rect& GetClipRect() const { return mClipRect; }

  void SetColor(const Color& color) { mColor = color; }
  const Color& GetColor() const { return mColor; }
  void SetFont(Font* font) { mFont = font; }
  Font* GetFont() const { return mFont; }
  void SetDrawMode(int drawMode) { mDrawMode = drawMode; }
  int GetDrawMode() const { return mDrawMode; }
  void SetTintImages(bool on) { mColorizeImages = on; }
  bool GetTintImages() const { return mColorizeImages; }
  void SetNearestStretch(bool on) { mFastStretch = on; }
  bool GetNearestStretch() const { return mFastStretch; }

  // Colour with alpha 0 draws nothing.
  void FillRect(int x, int y, int w, int h);
  void FillRect(const Rect& rect);
  // One-pixel outline over w + 1 by h + 1 pixels (right edge at x + w).
  void DrawRect(int x, int y, int w, int h);
  void DrawRect(const Rect& rect);

  // Images are drawn in the colour when tint images is on, else unchanged.
  void DrawImage(Image* image, int x, int y);
  // Nothing when srcRect reaches outside the image.
  void DrawImage(Image* image, int x, int y, const Rect& srcRect);
  // srcRect stretched onto destRect.
  void DrawImage(Image* image, const Rect& destRect, const Rect& srcRect);
  // Cell cellIndex of an image strip; nothing for an index outside the strip.
  void DrawCell(Image* image, int x, int y, int cellIndex);
  void DrawCell(Image* image, const Rect& destRect, int cellIndex);
  // The image as a 3 x 3 grid: corners unscaled, edges and centre tiled.
  void DrawNineSlice(const Rect& destRect, Image* image);
  void DrawNineSlice(const Rect& destRect, const Rect& srcRect, Image* image);

  // Text with its left end at x and its baseline at y; nothing without a font.
  void DrawString(std::string_view text, int x, int y);
  int TextWidth(std::string_view text);
  // One line with colour codes ("^RRGGBB^", "^oldclr^", "^^" for a caret);
  // justify -1 left, 0 centred in width, 1 right-aligned; offset and length
  // pick a substring (length -1 to the end); oldColor (packed, -1 for the
  // current colour) is what "oldclr" restores.  Returns the width in pixels.
  int WriteText(std::string_view text, int x, int y, int width = 0, int justify = -1,
                bool draw = true, int offset = 0, int length = -1, int oldColor = -1);
  // Word-wraps text into rect's width from rect's top; returns the height
  // used.  lineSpacing -1 means the font's.  The colour is restored after.
  int WriteWrapped(const Rect& rect, std::string_view text, int lineSpacing = -1,
                   int justify = -1);
  // Height WriteWrapped would use for (0, 0, width, 0), left-justified.
  static int MeasureWrappedHeight(Font* font, int width, std::string_view text,
                                  int lineSpacing = -1);

 private:
  int X(int x) const { return static_cast<int>(static_cast<float>(x) + mTransX); }
  int Y(int y) const { return static_cast<int>(static_cast<float>(y) + mTransY); }
  Color ImageColor() const { return mColorizeImages ? mColor : Color::White; }
  void BlitClipped(Image& image, int x, int y, const Rect& srcRect);

  std::vector<GraphicsState> mStateStack;
};

}  // namespace Kit
