// The toolkit's push button: an id, a text label and either state images or a
// plain bevelled face.  Reports presses, clicks, holding and hover to its
// ButtonListener.  The widget manager keeps isOver and isDown current.
#pragma once

#include "framework/graphics/rect.h"
#include "framework/widgets/widget.h"

#include <memory>
#include <string>

namespace Kit {

class ButtonListener;
class Font;
class Image;

class ButtonWidget : public Widget {
 public:
  // Colour indices.
  enum : int {
    ColorLabel = 0,
    ColorLabelOver = 1,
    ColorDarkEdge = 2,
    ColorLightEdge = 3,
    ColorInnerShadow = 4,
    ColorFace = 5,
  };

  // The listener is not owned and must outlive the button.
  ButtonWidget(int buttonId, ButtonListener& buttonListener);
  ~ButtonWidget() override;

  // srcRect with a width: that part of buttonImage; otherwise the whole image.
  virtual void DrawButtonImage(Graphics& g, Image* image, const Rect& srcRect, int imageX,
                               int imageY);
  // Keeps a copy of the font.
  virtual void SetButtonFont(const Font& newFont);
  // Pressed with the mouse still over it, and enabled.
  virtual bool IsButtonDown() const;

  void Update() override;
  void Draw(Graphics& g) override;
  void SetDisabled(bool isDisabled) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseMove(int localX, int localY) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int localX, int localY, int button, int clickCount) override;
  void MouseUp(int localX, int localY, int button, int clickCount) override;

  Font* GetFont() const { return font.get(); }
  ButtonListener& GetListener() const { return *listener; }

  // State images are borrowed.  A state "exists" when its image is set or
  // its rectangle (a part of buttonImage) has a width.
  bool HasNormalState() const { return buttonImage != nullptr || normalRect.mWidth != 0; }
  bool HasOverState() const { return overImage != nullptr || overRect.mWidth != 0; }
  bool HasDownState() const { return downImage != nullptr || downRect.mWidth != 0; }
  bool HasDisabledState() const { return disabledImage != nullptr || disabledRect.mWidth != 0; }

  int id;
  std::string label;
  // 0 centred, 1 right-aligned, anything else left-aligned.
  int labelJustify = 0;
  Image* buttonImage = nullptr;
  Image* overImage = nullptr;
  Image* downImage = nullptr;
  Image* disabledImage = nullptr;
  Rect normalRect;
  Rect overRect;
  Rect downRect;
  Rect disabledRect;
  // Swaps the pressed and unpressed look.
  bool inverted = false;
  // Draws nothing at all: an invisible hot area.
  bool noDraw = false;
  // The image-less look without bevel and face.
  bool noFrame = false;
  // Opacity 0..1 of the hover image while fading.
  double overAlpha = 0.0;
  // Change of overAlpha per update; 0 means no fading.
  double fadeOutSpeed = 0.0;
  double fadeInSpeed = 0.0;

 protected:
  // Creates the default font through the manager's host when needed.
  void EnsureFont(std::string_view face, int pointSize);
  // Label origin: x by labelJustify, y the baseline centred by the font's metrics.
  WidgetPoint LabelPosition() const;
  void DrawLabel(Graphics& g, const Color& color, int labelX, int labelY);
  // Redraw on hover changes only when something looks different.
  void InvalidateForHover();

  ButtonListener* listener;
  std::unique_ptr<Font> font;

 private:
  void DrawWithImages(Graphics& g, bool down, WidgetPoint labelAt);
  void DrawBevel(Graphics& g, bool down, WidgetPoint labelAt);
};

}  // namespace Kit
