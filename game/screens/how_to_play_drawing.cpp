/*
 * Draws the how-to-play screen from a HowToPlayAnimation's state. It reads the page, phase, fade
 * level, page alpha, resting veil and blink, and changes none of them. DrawHowToPlay paints in
 * layers: the picture first, then the header, the buttons and the page text, and last any entry or
 * closing fade, so that the fade covers everything. HowToPlayLayout fixes the button boxes from
 * the font and the board size.
 */
#include "game/screens/how_to_play_drawing.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/screens/menu_style.h"

namespace Kit {

namespace {

// Indexed by page 0-8; page 2 gets 217 and page 3 gets 216.
constexpr std::array<int, HowToPlayAnimation::kPageCount> kPageMessages = {214, 215, 217, 216, 218, 219, 220, 221, 222};
// The header: messages 33, 34 and 35 joined (each ends its own line).
constexpr std::array<int, 3> kHeaderMessages = {33, 34, 35};
constexpr Rect kHeaderArea{10, 12, 780, 108};
constexpr Rect kTextPanel{10, 480, 780, 108};
constexpr int kMoreHelpLabel = 270;
constexpr int kFinishedLabel = 271;

// The tutorial picture's eight areas, one per column of its strip.
constexpr int kPictureAreaCount = 8;
// Area n starts at x = 89 + 90n, so area 0 spans 89-169 and area 7 spans 719-799, with a 10-pixel
// gap between neighbours.
constexpr int kPictureAreaLeft = 89;
constexpr int kPictureAreaPitch = 90;
constexpr int kPictureAreaTop = 178;
constexpr int kPictureAreaWidth = 80;
constexpr int kPictureAreaHeight = 240;
// The pages that explain an area of the tutorial picture; the others show
// the icons picture.
constexpr int kLastPicturePage = 6;
// The veil over the areas no page is explaining.
constexpr int kAreaVeil = 127;

// Label colours of the two buttons (white under the pointer).
const Color kButtonLabel = menu_colors::kNote;
const Color kButtonLabelHovered = Color::White;

Color WithAlpha(Color color, int alpha) {
  color.mAlpha = std::clamp(alpha, 0, 255);
  return color;
}

bool ShowsIcons(int page) { return page > kLastPicturePage; }

void DrawTutorialPicture(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images) {
  g.DrawImage(images.Get(ImageId::IDB_TUTORIAL), 0, 0);
  // Between pages (nothing active) every area gets the plain veil. Only pages 0-6 reach this
  // function, so area 7 is always veiled at 127.
  const int page = animation.PageActive() ? animation.Page() : -1;
  for (int area = 0; area < kPictureAreaCount; ++area) {
    g.SetColor(Color(0, 0, 0, area == page ? animation.RestingAlpha() : kAreaVeil));
    g.FillRect(HowToPlayPictureArea(area));
  }
  // The red outline shows only on blink-on updates and fades with the page's own alpha.
  if (page >= 0 && animation.Blink())
    DrawOutline(g, HowToPlayPictureArea(page), 1, WithAlpha(menu_colors::kRed, animation.PageAlpha()));
}

void DrawIconsPicture(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images, const Rect& screen) {
  g.DrawImage(images.Get(ImageId::IDB_TUTICONS), 0, 0);
  const int state = animation.CurrentPageState();
  // The full-screen veil is drawn only while page 7 fades in from black or page 8 fades out; the
  // rest of the time the icons picture is bare.
  const bool veiled =
      (animation.Page() == HowToPlayAnimation::kIconsPage && state == HowToPlayAnimation::kPageStarting) ||
      (animation.Page() == HowToPlayAnimation::kLastPage && state == HowToPlayAnimation::kPageEnding);
  if (!veiled) return;
  g.SetColor(Color(0, 0, 0, animation.RestingAlpha()));
  g.FillRect(screen);
}

// Wraps the text into the header rect inset 10 at each side and 4 at the top, giving 20, 16, 760,
// 104.
void DrawHeader(Graphics& g, const MessageTable& messages) {
  std::string header;
  for (const int n : kHeaderMessages) header += messages.text(n);
  // Kept clear of the picture's frame line.
  DrawWrapped(g, header,
              Rect(kHeaderArea.mX + 10, kHeaderArea.mY + 4, kHeaderArea.mWidth - 20, kHeaderArea.mHeight - 4),
              menu_colors::kText);
}

void DrawButton(Graphics& g, const GameImages& images, const Rect& box, std::string_view label, bool hovered,
                const Color* outline) {
  DrawBoxOnLight(g, images, box);
  DrawCentredIn(g, label, box, hovered ? kButtonLabelHovered : kButtonLabel);
  if (outline == nullptr) return;
  // Two outlines, at 1 and 3 pixels, give the blinking button a double frame.
  DrawOutline(g, box, 1, *outline);
  DrawOutline(g, box, 3, *outline);
}

// The button the player should press next blinks: MORE HELP, or FINISHED
// (in green) on the last page.
void DrawButtons(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images,
                 const MessageTable& messages, const HowToPlayLayout& layout, HowToPlayButton hovered) {
  const bool lastPage = animation.Page() == HowToPlayAnimation::kLastPage;
  const Color* moreHelpOutline = animation.Blink() && !lastPage ? &menu_colors::kRed : nullptr;
  const Color* finishedOutline = animation.Blink() && lastPage ? &menu_colors::kGreen : nullptr;
  DrawButton(g, images, layout.moreHelp, messages.text(kMoreHelpLabel), hovered == HowToPlayButton::MoreHelp,
             moreHelpOutline);
  DrawButton(g, images, layout.finished, messages.text(kFinishedLabel), hovered == HowToPlayButton::Finished,
             finishedOutline);
}

void DrawPageText(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images,
                  const MessageTable& messages) {
  // Nothing is drawn between pages. The panel frame is skipped when its image is missing, but the
  // text is still drawn inset 12.
  if (!animation.PageActive()) return;
  if (MemoryImage* panel = images.Get(ImageId::IDB_DISC_BACK)) g.DrawNineSlice(kTextPanel, panel);
  const Rect inside = MenuLayout::Inside(kTextPanel, 12);
  DrawWrapped(g, messages.text(HowToPlayPageMessage(animation.Page())), inside,
              WithAlpha(menu_colors::kText, animation.PageAlpha()));
}

// Entry: the main menu, tinted white at the fade level, melts into the pages.
void DrawEntryFade(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images) {
  g.PushState();
  g.SetTintImages(true);
  // The fade level falls from 255 to 0 during the entry phase, so the tinted menu image goes from
  // opaque to gone.
  g.SetColor(Color(255, 255, 255, animation.FadeLevel()));
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);
  g.PopState();
}

void DrawClosingVeil(Graphics& g, const HowToPlayAnimation& animation, const Rect& screen) {
  // In the closing phase the level rises by 2 from 0 and the phase ends only once it passes 255,
  // so it can reach 256; the clamp holds alpha at 255.
  g.SetColor(Color(0, 0, 0, std::min(animation.FadeLevel(), 255)));
  g.FillRect(screen);
}

}  // namespace

HowToPlayLayout::HowToPlayLayout(const Font* font, int boardWidth, int boardHeight)
    : screen(0, 0, boardWidth, boardHeight) {
  // With a null font the height counts as 0, which gives buttons 4 high at y = 2. For an 800-wide
  // board and a 16-pixel font: width 200, height 20, y 66, MORE HELP at x 100 and FINISHED at x
  // 500.
  const int fontHeight = font != nullptr ? font->GetHeight() : 0;
  const int width = boardWidth / 4;
  const int height = fontHeight + 4;
  const int y = 4 * fontHeight + 2;
  moreHelp = Rect(boardWidth / 4 - width / 2, y, width, height);
  finished = Rect(3 * boardWidth / 4 - width / 2, y, width, height);
}

HowToPlayButton HowToPlayLayout::ButtonAt(int x, int y) const {
  // MORE HELP is tested first, so it wins wherever the two boxes overlap.
  if (moreHelp.Contains(x, y)) return HowToPlayButton::MoreHelp;
  if (finished.Contains(x, y)) return HowToPlayButton::Finished;
  return HowToPlayButton::None;
}

int HowToPlayPageMessage(int page) {
  // 0 for any page outside 0-8, including -1 before the first page.
  return page >= 0 && page < HowToPlayAnimation::kPageCount ? kPageMessages[static_cast<std::size_t>(page)] : 0;
}

Rect HowToPlayPictureArea(int area) {
  return Rect(kPictureAreaLeft + kPictureAreaPitch * area, kPictureAreaTop, kPictureAreaWidth, kPictureAreaHeight);
}

void DrawHowToPlay(Graphics& g, const HowToPlayAnimation& animation, const GameImages& images,
                   const MessageTable& messages, const HowToPlayLayout& layout, HowToPlayButton hovered) {
  if (ShowsIcons(animation.Page()))
    DrawIconsPicture(g, animation, images, layout.screen);
  else
    DrawTutorialPicture(g, animation, images);
  DrawHeader(g, messages);
  DrawButtons(g, animation, images, messages, layout, hovered);
  DrawPageText(g, animation, images, messages);
  if (animation.Phase() == HowToPlayAnimation::kPhaseEntry) DrawEntryFade(g, animation, images);
  if (animation.Phase() == HowToPlayAnimation::kPhaseClosing) DrawClosingVeil(g, animation, layout.screen);
}

}  // namespace Kit
