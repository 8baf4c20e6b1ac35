/*
 * Shows one of three message pages on a centred scroll over the main-menu image, with left and
 * right arrows that cycle the pages and a Back box that leaves the screen. OnBoardAdded works out
 * every rectangle once, so it must run before any drawing or hit testing: ControlRect, ControlAt
 * and Draw only read those rectangles. Keys and clicks both go through Turn, which wraps around in
 * either direction. Hover is read from the Board's last pointer position, so the arrows and Back
 * light up without any state of their own.
 */
#include "game/screens/about_view.h"

#include <array>

#include "framework/widgets/input_codes.h"
#include "game/screens/board.h"
#include "game/screens/menu_style.h"
#include "game/texts/message_table.h"

namespace Kit {

namespace {

constexpr std::array<int, AboutView::kPageCount> kPageMessages = {27, 28, 29};
constexpr int kBackLabel = 14;
constexpr int kPreviousCell = 0;
constexpr int kNextCell = 2;
constexpr int kArrowSize = 32;
// The controls sit in a row near the scroll's bottom roll.
constexpr int kControlsAboveBottom = 72;
constexpr int kBackWidth = 120;

}  // namespace

void AboutView::OnBoardAdded() {
  page_ = 0;
  const Image* scroll = board_.Images().Get(ImageId::IDB_WIDESCROLL);
  // Without the scroll image, a 620 by 380 box is assumed so the layout still has sizes.
  const int w = scroll != nullptr ? scroll->GetWidth() : 620;
  const int h = scroll != nullptr ? scroll->GetHeight() : 380;
  // The scroll is centred across the board, and its top sits half its own height down.
  scroll_ = Rect((board_.width - w) / 2, h / 2, w, h);
  const int ascent = board_.Menu().FontAscent();
  // The text starts 48 in from the scroll's left and is 112 narrower, which leaves 64 on the
  // right; it begins one ascent plus 8 below the scroll's top.
  textArea_ = Rect(scroll_.mX + 48, scroll_.mY + ascent + 8, w - 112, h);

  const Image* arrows = board_.Images().Get(ImageId::IDB_POINTERS);
  const int arrow = arrows != nullptr ? arrows->GetCellWidth() : kArrowSize;
  // Both arrows and Back are centred on one row kControlsAboveBottom above the scroll's bottom.
  // The arrows sit flush with the text area's left and right edges.
  const int rowCentre = scroll_.Bottom() - kControlsAboveBottom;
  previous_ = Rect(textArea_.mX, rowCentre - arrow / 2, arrow, arrow);
  next_ = Rect(textArea_.Right() - arrow, rowCentre - arrow / 2, arrow, arrow);
  const int backHeight = board_.Menu().FontHeight() + 14;
  // Back is centred on the scroll, kBackWidth wide and one font height plus 14 tall.
  back_ = Rect(scroll_.mX + (w - kBackWidth) / 2, rowCentre - backHeight / 2, kBackWidth, backHeight);
}

Rect AboutView::ControlRect(Control control) const {
  switch (control) {
    case Control::Previous: return previous_;
    case Control::Next: return next_;
    case Control::Back: return back_;
    case Control::None: break;
  }
  return {};
}

AboutView::Control AboutView::ControlAt(int x, int y) const {
  // Previous, Next and Back are tested in that order, and the first rectangle that holds the point
  // wins.
  for (const Control control : {Control::Previous, Control::Next, Control::Back})
    if (ControlRect(control).Contains(x, y)) return control;
  return Control::None;
}

AboutView::Control AboutView::Hovered() const { return ControlAt(board_.MouseX(), board_.MouseY()); }

// Adding kPageCount keeps the sum non-negative when going backwards: from page 0, (0 - 1 + 3) % 3
// = 2. This only holds for steps of at most kPageCount.
void AboutView::Turn(int direction) { page_ = (page_ + direction + kPageCount) % kPageCount; }

void AboutView::KeyDown(int key) {
  switch (key) {
    case KeyCode::Right: Turn(1); break;
    case KeyCode::Left: Turn(-1); break;
    case KeyCode::Enter:
    case KeyCode::Escape: board_.Back(); break;
    default: break;
  }
}

void AboutView::MouseMove(int x, int y) { board_.ShowHand(ControlAt(x, y) != Control::None); }

void AboutView::MouseDown(int x, int y, int /*clickCode*/) {
  switch (ControlAt(x, y)) {
    case Control::Previous: Turn(-1); break;
    case Control::Next: Turn(1); break;
    case Control::Back: board_.Back(); break;
    case Control::None: break;
  }
}

void AboutView::DrawArrow(Graphics& g, Control control, int cell) const {
  // The hovered arrow is drawn from the highlighted strip; the cell picks the arrow within the
  // strip.
  const ImageId strip = Hovered() == control ? ImageId::IDB_POINTERSB : ImageId::IDB_POINTERS;
  const Rect place = ControlRect(control);
  g.DrawCell(board_.Images().Get(strip), place.mX, place.mY, cell);
}

void AboutView::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);
  g.DrawImage(images.Get(ImageId::IDB_WIDESCROLL), scroll_.mX, scroll_.mY);
  DrawWrapped(g, board_.Messages().text(kPageMessages[static_cast<std::size_t>(page_)]), textArea_, menu_colors::kText);
  DrawArrow(g, Control::Previous, kPreviousCell);
  DrawArrow(g, Control::Next, kNextCell);
  DrawBoxOnLight(g, images, back_);
  DrawCentredIn(g, board_.Messages().text(kBackLabel), back_,
                Hovered() == Control::Back ? menu_colors::kBackLit : menu_colors::kNote);
}

}  // namespace Kit
