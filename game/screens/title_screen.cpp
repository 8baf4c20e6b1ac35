// The loading screen's timing, input and drawing.
#include "game/screens/title_screen.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "game/screens/game_app.h"

namespace Kit {
namespace {

constexpr int kTipMessage = 56;        // "TIP:"
constexpr int kFirstTipMessage = 57;   // the tips are messages 57-65
constexpr int kTipCount = 9;
constexpr int kProgressBarRise = 188;  // the bar's top above the bottom edge
constexpr Rect kTipRect(134, 453, 544, 54);
constexpr int kLogoAreaWidth = 800;    // the logos are centred on this area
constexpr int kLogoAreaHeight = 600;

constexpr Color kProgressColor(255, 160, 32);
constexpr Color kTipColor(128, 64, 16);
constexpr Color kLogoBackground(0, 0, 0);

}  // namespace

TitleScreen::TitleScreen(GameApp& app) : app_(app) { focusable = true; }

void TitleScreen::Initialise() {
  stateMark_ = GetUpdateCount();
  loadFinished_ = false;
}

void TitleScreen::LoadingFinished() {
  loadFinished_ = true;
  stateMark_ = GetUpdateCount();
}

int TitleScreen::ProgressWidth() const {
  const auto filled = static_cast<int>(kProgressBarWidth * app_.GetLoadingProgress());
  return std::clamp(filled, 0, kProgressBarWidth);
}

void TitleScreen::OnAttached(WidgetManager* newManager) {
  Widget::OnAttached(newManager);
  const MessageTable& messages = app_.Messages();
  const int tip = kFirstTipMessage + static_cast<int>(app_.Model().auxRandom.draw() % kTipCount);
  tipText_ = messages.text(kTipMessage) + " " + messages.text(tip);
  firstLogo_ = app_.LoadImageForDisplay("images/vendor00", true);
  secondLogo_ = app_.LoadImageForDisplay("images/vendor01", true);
  splash_ = app_.LoadImageForDisplay("images/splash", true);
  loadingOverlay_ = app_.LoadImageForDisplay("images/loading", true);
  state_ = secondLogo_ ? TitleState::SecondLogo : TitleState::FirstLogo;
}

void TitleScreen::OnDetached(WidgetManager* oldManager) {
  firstLogo_.reset();
  secondLogo_.reset();
  splash_.reset();
  loadingOverlay_.reset();
  Widget::OnDetached(oldManager);
}

void TitleScreen::Update() {
  if (app_.CloseRequestSeen()) {
    // A close during the loading screen needs no question.
    app_.ConfirmExit();
    return;
  }
  // Progress shows even while the window is inactive: loading goes on.
  if (redrawRequested_.exchange(false)) Invalidate();
  if (app_.IsAppInactive()) return;
  if (continueRequested_) {
    continueRequested_ = false;
    app_.TitleScreenDone();
    return;
  }
  Widget::Update();
  const TitleState before = state_;
  UpdateState(GetUpdateCount());
  // The pictures stand still; only a new state (or the progress, above)
  // changes what is on screen, and redrawing the whole screen every update
  // would take processor time from the loading.
  if (state_ != before || !drawnOnce_) Invalidate();
}

void TitleScreen::UpdateState(int now) {
  switch (state_) {
    case TitleState::SecondLogo:
      if (now - stateMark_ > kLogoUpdates) {
        stateMark_ = now;
        state_ = TitleState::FirstLogo;
      }
      break;
    case TitleState::FirstLogo:
      if (now - stateMark_ > kLogoUpdates) {
        stateMark_ = now;
        state_ = TitleState::Loading;
      }
      break;
    case TitleState::Loading:
      app_.StartLoadingThread();  // only the first call starts it
      if (loadFinished_ && now - stateMark_ > kPauseAfterLoading) continueRequested_ = true;
      StartTheme();
      break;
  }
}

void TitleScreen::StartTheme() {
  Sound* theme = app_.Audio().Theme();
  if (app_.Model().options.optSound == 0 || theme == nullptr || theme->IsPlaying()) return;
  theme->SetVolume(kThemeVolume);
  theme->Play();
}

// A skipped logo does not restart the timing: the next one runs out when its
// predecessor would have.
void TitleScreen::Skip() {
  Invalidate();
  switch (state_) {
    case TitleState::SecondLogo:
      state_ = TitleState::FirstLogo;
      break;
    case TitleState::FirstLogo:
      state_ = TitleState::Loading;
      break;
    case TitleState::Loading:
      if (loadFinished_) continueRequested_ = true;
      break;
  }
}

void TitleScreen::KeyDown(int) { Skip(); }

void TitleScreen::MouseDown(int, int, int) { Skip(); }

MemoryImage* TitleScreen::Logo() const {
  return (state_ == TitleState::SecondLogo ? secondLogo_ : firstLogo_).get();
}

void TitleScreen::Draw(Graphics& g) {
  drawnOnce_ = true;
  if (state_ == TitleState::Loading) {
    DrawLoading(g);
    return;
  }
  g.SetColor(kLogoBackground);
  g.FillRect(0, 0, width, height);
  if (MemoryImage* logo = Logo()) {
    g.DrawImage(logo, (kLogoAreaWidth - logo->GetWidth()) / 2, (kLogoAreaHeight - logo->GetHeight()) / 2);
  }
}

void TitleScreen::DrawLoading(Graphics& g) {
  g.DrawImage(splash_.get(), 0, 0);
  g.DrawImage(loadingOverlay_.get(), 0, 0);
  g.SetColor(kProgressColor);
  g.FillRect(width / 2 - kProgressBarWidth / 2, height - kProgressBarRise, ProgressWidth(), kProgressBarHeight);
  Font* font = app_.Images().Default();
  if (font == nullptr) return;
  g.SetFont(font);
  g.SetColor(kTipColor);
  // Centred both ways in the tip's box.
  const int textHeight = Graphics::MeasureWrappedHeight(font, kTipRect.mWidth, tipText_);
  const int top = kTipRect.mY + std::max(0, (kTipRect.mHeight - textHeight) / 2);
  g.WriteWrapped(Rect(kTipRect.mX, top, kTipRect.mWidth, kTipRect.mHeight), tipText_, -1, 0);
}

}  // namespace Kit
