/*
 * Animates and draws one notice per quantity beside the wagon. Update calls Step for each notice
 * with the result line of the same index. Step moves the notice through Hidden, FadeIn, Hold and
 * FadeOut, and clears the line once the notice has faded away. Draw reads only the notices,
 * placing each icon with IconPlace and writing its signed amount.
 */
#include "game/screens/resource_notices.h"

#include <algorithm>
#include <string>

namespace Kit {

namespace {

constexpr int kFadeStep = 16;
constexpr int kOpaque = 255;
constexpr int kHoldPeriod = 400;
// The amount is centred in the part of the icon right of its picture.
constexpr int kTextLeft = 26;
constexpr int kTextDrop = 4;

struct NoticeLook {
  ImageId icon;
  // 64 x (cos, sin) of 72, 144, 216, 288 and 360 degrees, y growing down.
  int dx, dy;
};

constexpr std::array<NoticeLook, kQuantityCount> kLooks = {{
    {.icon = ImageId::IDB_FOODICON, .dx = 20, .dy = 61},
    {.icon = ImageId::IDB_WAGONICON, .dx = -52, .dy = 38},
    {.icon = ImageId::IDB_TIMEICON, .dx = -52, .dy = -38},
    {.icon = ImageId::IDB_MONEYICON, .dx = 20, .dy = -61},
    {.icon = ImageId::IDB_SETICON, .dx = 64, .dy = 0},
}};

const Color kGainedText{0, 112, 24};
const Color kLostText{176, 16, 16};

bool SameLine(const ResultLine& a, const ResultLine& b) { return a.amount == b.amount && a.gained == b.gained; }

Color WithAlpha(const Color& color, int alpha) {
  return Color(color.GetRed(), color.GetGreen(), color.GetBlue(), alpha);
}

}  // namespace

// Centres a w x h icon on the wagon centre shifted by the quantity's offset: food with a 40 x 30
// icon and centre (100, 100) gives top-left (100 - 20 + 20, 100 - 15 + 61) = (100, 146).
Rect ResourceNotices::IconPlace(Quantity q, int centreX, int centreY, int w, int h) {
  const NoticeLook& look = kLooks[Index(q)];
  return {centreX - w / 2 + look.dx, centreY - h / 2 + look.dy, w, h};
}

void ResourceNotices::Step(Notice& notice, ResultLine& line, int updateCount) {
  // A line cleared meanwhile hides its notice at once, even in the middle of a fade.
  if (line.gained == kChangeNone) {
    notice = Notice{};
    return;
  }
  if (notice.phase == Phase::Hidden || !SameLine(notice.shown, line)) {
    // A new amount (or the same line rewritten) fades in from where it is.
    notice.phase = Phase::FadeIn;
    notice.shown = line;
  }
  switch (notice.phase) {
    case Phase::FadeIn:
      // From 0 the sixteenth step gives 256, which is capped to 255 and switches the notice to
      // Hold.
      notice.alpha = std::min(notice.alpha + kFadeStep, kOpaque);
      if (notice.alpha == kOpaque) notice.phase = Phase::Hold;
      break;
    case Phase::Hold:
      // The hold ends at the next multiple of 400, so its length varies: a notice that reaches
      // Hold at update 390 holds for only ten updates.
      if (updateCount % kHoldPeriod == 0) notice.phase = Phase::FadeOut;
      break;
    case Phase::FadeOut:
      notice.alpha -= kFadeStep;
      if (notice.alpha < 0) {
        notice = Notice{};
        // Clearing the line keeps the now Hidden notice from starting again on the next update.
        line.gained = kChangeNone;
      }
      break;
    case Phase::Hidden:
      break;
  }
}

void ResourceNotices::Update(std::array<ResultLine, kQuantityCount>& lines, int updateCount) {
  for (std::size_t i = 0; i < notices_.size(); ++i) Step(notices_[i], lines[i], updateCount);
}

void ResourceNotices::Draw(Graphics& g, const GameImages& images, int centreX, int centreY) const {
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    const Notice& notice = notices_[i];
    MemoryImage* icon = images.Get(kLooks[i].icon);
    if (notice.phase == Phase::Hidden || icon == nullptr) continue;
    const Rect place = IconPlace(static_cast<Quantity>(i), centreX, centreY, icon->GetWidth(), icon->GetHeight());
    // Only a holding notice is drawn at full strength; fading ones are tinted white at their
    // alpha, with the tint and colour set on the copy ng.
    const bool fading = notice.phase != Phase::Hold;
    Graphics ng(g);
    ng.SetTintImages(fading);
    ng.SetColor(WithAlpha(Color::White, notice.alpha));
    ng.DrawImage(icon, place.mX, place.mY);

    Font* font = ng.GetFont();
    if (font == nullptr) continue;
    const ResultLine& line = notice.shown;
    const std::string text = (line.gained == kChangeRose ? "+" : "-") + line.amount;
    const Color& colour = line.gained == kChangeRose ? kGainedText : kLostText;
    ng.SetColor(fading ? WithAlpha(colour, notice.alpha) : colour);
    // Centres the text in the part of the icon right of kTextLeft: an icon 80 wide and text 20
    // wide give 26 + (80 - 20 - 26) / 2 = 43.
    const int textX = place.mX + kTextLeft + (place.mWidth - ng.TextWidth(text) - kTextLeft) / 2;
    ng.DrawString(text, textX, place.mY + font->GetAscent() + kTextDrop);
  }
}

}  // namespace Kit
