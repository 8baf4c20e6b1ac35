// The framework's message box drawn inside the game screen: a draggable panel
// with a header line, word-wrapped body text, an optional footer line and
// zero, one or two DialogButtons.  The application creates, shows, finds and
// removes dialogs by id and hears their button events as a DialogListener.
//
// The buttons live beside the dialog as top-level widgets of the manager,
// always directly above it, so their positions are in screen coordinates.
// Enter activates the first button and Esc the second (or the only one).
#pragma once

#include "framework/widgets/button_listener.h"
#include "framework/widgets/dialog_button.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_geometry.h"

#include <climits>
#include <memory>
#include <string>

namespace Kit {

class DialogHost;
class DialogListener;
class Font;
class Image;

class Dialog : public Widget, public ButtonListener {
 public:
  // No button has been clicked yet.
  static constexpr int NoResult = INT_MAX;
  static constexpr int FirstButtonId = 1000;
  static constexpr int SecondButtonId = 1001;

  enum ButtonMode : int {
    ButtonsNone = 0,
    ButtonsYesNo = 1,
    ButtonsOkCancel = 2,
    ButtonFooter = 3,  // one button labelled with the footer text
  };

  // Colour indices.
  enum : int {
    ColorHeader = 0,
    ColorLines = 1,
    ColorFooter = 2,
    ColorButtonLabel = 3,      // forwarded to colour 0 of both buttons
    ColorButtonLabelOver = 4,  // forwarded to colour 1 of both buttons
    ColorPanel = 5,
    ColorOutline = 6,
  };

  // An unknown buttonMode is treated as 0 (no buttons).
  Dialog(DialogHost& dialogHost, int id, bool modal, std::string headerText,
         std::string linesText, std::string footerText, int mode);
  ~Dialog() override;

  // Each keeps a copy of the font.
  virtual void SetButtonFont(const Font& font);
  virtual void SetHeaderFont(const Font& font);
  virtual void SetLinesFont(const Font& font);
  // Height that fits the texts and buttons at this width.
  virtual int GetPreferredHeight(int forWidth);
  virtual bool IsModal() const;
  // Runs the main loop until a button is clicked, the dialog leaves the
  // manager or the loop must end; returns the clicked button id or NoResult.
  virtual int WaitForResult(bool autoKill);

  void OnAttached(WidgetManager* newManager) override;
  void OnDetached(WidgetManager* oldManager) override;
  void Draw(Graphics& g) override;
  void OnOrderChanged() override;
  void SetColor(int index, const Color& color) override;
  using Widget::SetBounds;
  void SetBounds(int newX, int newY, int newWidth, int newHeight) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int localX, int localY, int button, int clickCount) override;
  void MouseUp(int localX, int localY, int button, int clickCount) override;
  void MouseDrag(int localX, int localY) override;
  void KeyDown(int keyCode) override;
  using ButtonListener::OnButtonPressed;
  void OnButtonPressed(int buttonId) override;
  void OnButtonClicked(int buttonId) override;

  DialogButton* GetYesButton() const { return yesButton.get(); }
  DialogButton* GetNoButton() const { return noButton.get(); }
  Font* GetHeaderFont() const { return headerFont.get(); }
  Font* GetLinesFont() const { return linesFont.get(); }
  bool IsDragging() const { return dragging; }

  const int dialogId;
  const bool isModal;
  int result = NoResult;
  // Not owned; the application unless replaced.
  DialogListener* dialogListener;
  // Box image drawn as a nine-slice instead of the plain frame (borrowed).
  Image* backgroundImage = nullptr;
  std::string header;
  // Word-wrapped; may use colour codes.
  std::string lines;
  std::string footer;
  const int buttonMode;
  // -1 left, 0 centre, 1 right.
  int textJustify = 0;
  // Added to the line spacing of the body font.
  int lineSpacingOffset = 0;
  int buttonHeight = 24;
  Insets backgroundInsets{0, 0, 0, 0};
  Insets contentInsets{24, 24, 24, 24};
  int spaceAfterHeader = 10;
  // Gap between two buttons.
  int buttonSpacing = 8;
  // Extra margin left and right of two buttons.
  int buttonSideMargin = 0;

 private:
  void EnsureFonts();
  void LayOutButtons();
  // Presses and clicks a button from the keyboard, if it exists and is enabled.
  void ActivateButton(DialogButton* button);
  int LineSpacing() const;
  // Width the body text wraps into for a dialog this wide.
  int TextWidthInside(int forWidth) const;
  int CountButtons() const;

  DialogHost& host;
  std::unique_ptr<DialogButton> yesButton;
  std::unique_ptr<DialogButton> noButton;
  std::unique_ptr<Font> headerFont;
  std::unique_ptr<Font> linesFont;
  bool dragging = false;
  int dragGrabX = 0;
  int dragGrabY = 0;
};

}  // namespace Kit
