// Dialog: its buttons beside it, layout, drawing, dragging, keyboard and the
// reports to its DialogListener.
#include "framework/widgets/dialog.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/dialog_host.h"
#include "framework/widgets/dialog_listener.h"
#include "framework/widgets/input_codes.h"
#include "framework/widgets/widget_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kit {

namespace {

// Passed to SetColorsRgb in index order; the constructor then copies the two button-label colours
// onto the buttons it makes.
constexpr std::array<std::array<int, 3>, 7> DialogColors{{
    {255, 255, 255},  // header
    {255, 255, 0},    // body text
    {255, 255, 255},  // footer
    {0, 0, 0},        // button labels
    {0, 0, 0},        // hovered button labels
    {80, 80, 80},     // panel fill
    {255, 255, 255},  // panel outline
}};

constexpr std::string_view DefaultFace = "Arial Unicode MS";
constexpr int HeaderPointSize = 14;
constexpr int LinesPointSize = 12;
// How far a dragged dialog may leave the screen, and how far inside its
// edges the grab point stays.
constexpr int DragMargin = 8;
// Gap between the blocks of the layout.
constexpr int BlockGap = 8;

// When low exceeds high, for example with a dialog wider than the screen plus its margins, low is
// returned: value 50, low -8 and high -20 give -8.
int ClampLowWins(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

// An out-of-range mode becomes ButtonsNone, and the listener starts as the host's default. YesNo
// uses fixed labels, OkCancel looks its labels up through the host with fallbacks, and
// ButtonFooter makes the footer text the only button.
Dialog::Dialog(DialogHost& dialogHost, int id, bool modal, std::string headerText,
               std::string linesText, std::string footerText, int mode)
    : dialogId(id),
      isModal(modal),
      dialogListener(&dialogHost.GetDefaultDialogListener()),
      header(std::move(headerText)),
      lines(std::move(linesText)),
      footer(std::move(footerText)),
      buttonMode(mode >= ButtonsNone && mode <= ButtonFooter ? mode : ButtonsNone),
      host(dialogHost) {
  hasTransparencies = true;
  hasAlpha = true;
  overlayPriority = 1;
  // Takes the keyboard when pushed as modal or clicked, for Enter and Esc.
  focusable = true;
  SetColorsRgb(DialogColors);
  // Copies the dialog's current button-label colours; later changes reach the buttons through
  // SetColor.
  const auto makeButton = [this](int buttonId, std::string text) {
    auto button = std::make_unique<DialogButton>(buttonId, *this);
    button->label = std::move(text);
    button->SetColor(ButtonWidget::ColorLabel, GetColor(ColorButtonLabel));
    button->SetColor(ButtonWidget::ColorLabelOver, GetColor(ColorButtonLabelOver));
    return button;
  };
  switch (buttonMode) {
    case ButtonsYesNo:
      yesButton = makeButton(FirstButtonId, "YES");
      noButton = makeButton(SecondButtonId, "NO");
      break;
    case ButtonsOkCancel:
      yesButton = makeButton(FirstButtonId, host.LookupText("DIALOG_BUTTON_OK", "OK"));
      noButton = makeButton(SecondButtonId, host.LookupText("DIALOG_BUTTON_CANCEL", "CANCEL"));
      break;
    case ButtonFooter:
      yesButton = makeButton(FirstButtonId, footer);
      break;
    default:
      break;
  }
}

Dialog::~Dialog() {
  // The buttons leave the manager as they are destroyed; do it before the
  // dialog itself goes so they never point at a half-destroyed listener.
  yesButton.reset();
  noButton.reset();
}

void Dialog::SetButtonFont(const Font& font) {
  if (yesButton) yesButton->SetButtonFont(font);
  if (noButton) noButton->SetButtonFont(font);
}

void Dialog::SetHeaderFont(const Font& font) {
  headerFont = font.Duplicate();
  Invalidate();
}

void Dialog::SetLinesFont(const Font& font) {
  linesFont = font.Duplicate();
  Invalidate();
}

// Fonts come from the host at their first use in layout or drawing, unless a caller set them
// first.
void Dialog::EnsureFonts() {
  if (!headerFont) headerFont = host.CreateSystemFont(DefaultFace, HeaderPointSize);
  if (!linesFont) linesFont = host.CreateSystemFont(DefaultFace, LinesPointSize);
}

int Dialog::LineSpacing() const {
  return linesFont ? linesFont->GetLineSpacing() + lineSpacingOffset : 0;
}

// Removes the insets on both sides and 4 more pixels; Draw starts text 2 pixels inside the left
// insets. Width 300 with every inset 10 gives 256.
int Dialog::TextWidthInside(int forWidth) const {
  return forWidth - backgroundInsets.left - contentInsets.left - backgroundInsets.right -
         contentInsets.right - 4;
}

int Dialog::CountButtons() const { return (yesButton ? 1 : 0) + (noButton ? 1 : 0); }

// Adds up the insets and the header height less its ascent padding. It adds the wrapped lines,
// plus spaceAfterHeader whenever header text exists. It adds a footer line unless the footer is
// the button, and the button row with a gap below it. BlockGap separates blocks only when
// something came before.
int Dialog::GetPreferredHeight(int forWidth) {
  EnsureFonts();
  int h = contentInsets.top + contentInsets.bottom + backgroundInsets.top + backgroundInsets.bottom;
  bool somethingBefore = false;
  if (!header.empty() && headerFont) {
    h += headerFont->GetHeight() - headerFont->GetAscentPadding();
    somethingBefore = true;
  }
  if (!lines.empty() && linesFont) {
    if (!header.empty()) h += spaceAfterHeader;
    h += Graphics::MeasureWrappedHeight(linesFont.get(), TextWidthInside(forWidth), lines,
                                        LineSpacing());
    somethingBefore = true;
  }
  if (!footer.empty() && buttonMode != ButtonFooter && headerFont) {
    if (somethingBefore) h += BlockGap;
    h += headerFont->GetLineSpacing();
    somethingBefore = true;
  }
  if (CountButtons() > 0) {
    if (somethingBefore) h += BlockGap;
    h += buttonHeight + BlockGap;
  }
  return h;
}

bool Dialog::IsModal() const { return isModal; }

// Steps the host until a click sets result, the dialog leaves its manager, or a step fails; in the
// last two cases, NoResult comes back if nothing was clicked.
int Dialog::WaitForResult(bool autoKill) {
  while (manager != nullptr && result == NoResult) {
    if (!host.Step()) break;
  }
  const int chosen = result;
  // Killing queues this dialog for deletion; nothing of it is touched after.
  if (autoKill) host.KillDialog(dialogId);
  return chosen;
}

// The buttons are the manager's children beside the dialog, not inside it, so they join here and
// leave in OnDetached.
void Dialog::OnAttached(WidgetManager* newManager) {
  Widget::OnAttached(newManager);
  for (DialogButton* button : {yesButton.get(), noButton.get()}) {
    if (button == nullptr) continue;
    // Same band as the dialog, so "directly above it" is always reachable.
    button->zOrder = zOrder;
    newManager->AddChild(button);
  }
}

void Dialog::OnDetached(WidgetManager* oldManager) {
  for (DialogButton* button : {yesButton.get(), noButton.get()}) {
    if (button != nullptr && oldManager->HasChild(button)) oldManager->RemoveChild(button);
  }
  Widget::OnDetached(oldManager);
}

// After any change in the dialog's place, each button still in the manager is put back directly
// above it.
void Dialog::OnOrderChanged() {
  if (manager == nullptr) return;
  for (DialogButton* button : {yesButton.get(), noButton.get()}) {
    if (button != nullptr && manager->HasChild(button)) manager->PlaceChildAbove(button, this);
  }
}

// Only the two button-label indices are forwarded, mapped to the buttons' own indices; other
// colours affect the dialog alone.
void Dialog::SetColor(int index, const Color& color) {
  Widget::SetColor(index, color);
  const int buttonIndex = index == ColorButtonLabel       ? ButtonWidget::ColorLabel
                          : index == ColorButtonLabelOver ? ButtonWidget::ColorLabelOver
                                                          : -1;
  if (buttonIndex < 0) return;
  if (yesButton) yesButton->SetColor(buttonIndex, color);
  if (noButton) noButton->SetColor(buttonIndex, color);
}

// Buttons are placed in manager coordinates derived from x and y, so every SetBounds lays them out
// again.
void Dialog::SetBounds(int newX, int newY, int newWidth, int newHeight) {
  Widget::SetBounds(newX, newY, newWidth, newHeight);
  LayOutButtons();
}

// Two buttons share the inner width minus side margins and spacing. Width 300, insets of 10,
// margin 20 and spacing 10 give (300 - 40 - 40 - 10) / 2 = 105 each. A single button spans the
// whole inner width without side margins.
void Dialog::LayOutButtons() {
  const int buttonTop =
      y + height - contentInsets.bottom - backgroundInsets.bottom - buttonHeight;
  const int left = x + backgroundInsets.left + contentInsets.left;
  if (yesButton && noButton) {
    const int buttonWidth = (width - 2 * buttonSideMargin - contentInsets.left -
                             contentInsets.right - backgroundInsets.left -
                             backgroundInsets.right - buttonSpacing) /
                            2;
    yesButton->SetBounds(left + buttonSideMargin, buttonTop, buttonWidth, buttonHeight);
    noButton->SetBounds(left + buttonSideMargin + buttonWidth + buttonSpacing, buttonTop,
                        buttonWidth, buttonHeight);
  } else if (yesButton) {
    const int buttonWidth = width - backgroundInsets.left - contentInsets.left -
                            backgroundInsets.right - contentInsets.right;
    yesButton->SetBounds(left, buttonTop, buttonWidth, buttonHeight);
  }
}

// Without a background image, a fixed panel is drawn: an outline and fill inset 12 pixels, plus a
// half-transparent black shadow along the right and bottom.
void Dialog::Draw(Graphics& g) {
  EnsureFonts();
  if (backgroundImage != nullptr) {
    g.DrawNineSlice({backgroundInsets.left, backgroundInsets.top,
                     width - backgroundInsets.left - backgroundInsets.right,
                     height - backgroundInsets.top - backgroundInsets.bottom},
                    backgroundImage);
  } else {
    g.SetColor(GetColor(ColorOutline));
    g.DrawRect(12, 12, width - 25, height - 25);
    g.SetColor(GetColor(ColorPanel));
    g.FillRect(13, 13, width - 26, height - 26);
    g.SetColor(Color(0, 0, 0, 128));
    g.FillRect(width - 12, 24, 12, height - 36);
    g.FillRect(24, height - 12, width - 24, 12);
  }
  int textTop = contentInsets.top + backgroundInsets.top;
  if (!header.empty() && headerFont) {
    const int padding = headerFont->GetAscentPadding();
    g.SetFont(headerFont.get());
    g.SetColor(GetColor(ColorHeader));
    // The baseline sits one ascent below the text top, less the ascent padding; the next block
    // starts below the header's full height plus spaceAfterHeader.
    DrawCenteredLine(g, textTop - padding + headerFont->GetAscent(), header);
    textTop = textTop - padding + headerFont->GetHeight() + spaceAfterHeader;
  }
  int bodyHeight = 0;
  if (linesFont) {
    g.SetFont(linesFont.get());
    g.SetColor(GetColor(ColorLines));
    // The returned wrapped height places the footer below the body.
    bodyHeight = WriteColoredWrapped(
        g, {contentInsets.left + backgroundInsets.left + 2, textTop, TextWidthInside(width), 0},
        lines, LineSpacing(), textJustify);
  }
  if (!footer.empty() && buttonMode != ButtonFooter && headerFont) {
    g.SetFont(headerFont.get());
    g.SetColor(GetColor(ColorFooter));
    DrawCenteredLine(g, textTop + bodyHeight + headerFont->GetLineSpacing() + BlockGap, footer);
  }
}

// Only single clicks start a drag, remembering where on the dialog it was grabbed.
void Dialog::MouseDown(int localX, int localY, int, int clickCount) {
  if (clickCount != 1) return;
  dragging = true;
  host.SetCursor(CursorNumber::DraggingHand);
  dragGrabX = localX;
  dragGrabY = localY;
}

// The new corner keeps the grabbed spot under the pointer, clamped so at most DragMargin pixels
// leave the manager's area. The grab point is then recomputed within DragMargin of the edges.
// Example: x 0, grab 10, pointer at -50 gives left -8 and grab 8, so dragging back moves the
// dialog at once.
void Dialog::MouseDrag(int localX, int localY) {
  if (!dragging || manager == nullptr) return;
  const int newLeft = ClampLowWins(localX + x - dragGrabX, -DragMargin,
                                   manager->width - width + DragMargin);
  const int newTop = ClampLowWins(localY + y - dragGrabY, -DragMargin,
                                  manager->height - height + DragMargin);
  // Where the pointer now sits on the dialog, after the clamping held it back.
  dragGrabX = ClampLowWins(localX + x - newLeft, DragMargin, width - DragMargin - 1);
  dragGrabY = ClampLowWins(localY + y - newTop, DragMargin, height - DragMargin - 1);
  MoveTo(newLeft, newTop);
}

// The cursor is restored only when a drag had begun.
void Dialog::MouseUp(int, int, int, int) {
  if (!dragging) return;
  host.SetCursor(CursorNumber::Arrow);
  dragging = false;
}

// Enter acts as the first button. Escape acts as the second, or as the first when there is only
// one. Other keys go to the base widget.
void Dialog::KeyDown(int keyCode) {
  if (keyCode == KeyCode::Enter) {
    ActivateButton(yesButton.get());
  } else if (keyCode == KeyCode::Escape) {
    ActivateButton(noButton ? noButton.get() : yesButton.get());
  } else {
    Widget::KeyDown(keyCode);
  }
}

// Imitates a mouse: a press with click count 1, then a click; missing or disabled buttons do
// nothing.
void Dialog::ActivateButton(DialogButton* button) {
  if (button == nullptr || button->disabled) return;
  const int buttonId = button->id;
  OnButtonPressed(buttonId, 1);
  OnButtonClicked(buttonId);
}

void Dialog::OnButtonPressed(int buttonId) {
  if (buttonId != FirstButtonId && buttonId != SecondButtonId) return;
  dialogListener->OnDialogButtonPressed(dialogId, buttonId);
}

// Ids other than the two dialog buttons are ignored. result is set before the listener is told, so
// WaitForResult sees it after the step that delivered the click.
void Dialog::OnButtonClicked(int buttonId) {
  if (buttonId != FirstButtonId && buttonId != SecondButtonId) return;
  result = buttonId;
  dialogListener->OnDialogButtonClicked(dialogId, buttonId);
}

}  // namespace Kit
