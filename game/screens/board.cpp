/*
 * Runs every screen after loading on one widget: the constructor builds one view per screen, and
 * OnAttached lays out the menus, lets each view lay itself out, opens the main menu and opens the
 * log. Each Update does the current screen's own work (journey stepping and routing, the
 * how-to-play animation, the territories blink and fades), then the view's Update, then decides
 * whether a redraw is needed. Drawing and input go to the view of the current screen. The input
 * guard may swallow a key or a click, and it is armed whenever an input changes the screen or the
 * journey panel.
 */
#include "game/screens/board.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "game/model/game_model.h"
#include "game/screens/about_view.h"
#include "game/screens/best_scores_view.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/how_to_play_view.h"
#include "game/screens/journey_view.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/map_animation.h"
#include "game/screens/options_view.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/territories_view.h"

namespace Kit {

namespace {

// Updates between two changes of the territories blink.
constexpr int kBlinkUpdates = 40;

// The best-score list counts as empty when its first entry scores zero.
bool FirstScoreEmpty(const GameModel& model) { return model.bestScores[0].score == 0; }

}  // namespace

Board::Board(GameHost& host)
    : host_(host),
      music_(host.Audio()),
      howToPlay_(std::make_unique<HowToPlayAnimation>()),
      mainMenu_(std::make_unique<MainMenuView>(*this)),
      skillLevel_(std::make_unique<SkillLevelView>(*this)),
      options_(std::make_unique<OptionsView>(*this)),
      about_(std::make_unique<AboutView>(*this)),
      bestScores_(std::make_unique<BestScoresView>(*this)),
      confirmation_(std::make_unique<ConfirmationView>(*this)),
      howToPlayView_(std::make_unique<HowToPlayView>(*this)),
      territories_(std::make_unique<TerritoriesView>(*this)),
      journey_(std::make_unique<JourneyView>(*this)),
      marks_(std::make_unique<ResourceMarks>()) {
  // Reset-scores starts disabled only while no first best score exists; Update enables it once one
  // appears, and only outside code disables it again.
  resetScoresDisabled_ = FirstScoreEmpty(host.Model());
  selectedSlot_ = host.Model().currentSlot;
}

Board::~Board() = default;

// The four question screens share one confirmation view. None yields null, which Draw paints black
// and the input handlers skip.
ScreenView* Board::CurrentView() {
  switch (Screen()) {
    case BoardScreen::MainMenu: return mainMenu_.get();
    case BoardScreen::SkillLevel: return skillLevel_.get();
    case BoardScreen::Options: return options_.get();
    case BoardScreen::About: return about_.get();
    case BoardScreen::BestScores: return bestScores_.get();
    case BoardScreen::ExitConfirm:
    case BoardScreen::QuitConfirm:
    case BoardScreen::ResetProgressConfirm:
    case BoardScreen::ClearScoresConfirm: return confirmation_.get();
    case BoardScreen::HowToPlay: return howToPlayView_.get();
    case BoardScreen::Territories: return territories_.get();
    case BoardScreen::Journey: return journey_.get();
    case BoardScreen::None: break;
  }
  return nullptr;
}

void Board::OnAttached(WidgetManager* newManager) {
  Widget::OnAttached(newManager);
  redrawWanted_ = true;
  GameModel& model = Model();
  model.playState = PlayState::None;
  // The menu layout is built before the views' OnBoardAdded, because the confirmation view lays
  // out its answers from the menu's scroll.
  menuLayout_ = MenuLayout(Images(), height);
  for (ScreenView* view : {static_cast<ScreenView*>(mainMenu_.get()), static_cast<ScreenView*>(skillLevel_.get()),
                           static_cast<ScreenView*>(options_.get()), static_cast<ScreenView*>(about_.get()),
                           static_cast<ScreenView*>(bestScores_.get()), static_cast<ScreenView*>(confirmation_.get()),
                           static_cast<ScreenView*>(howToPlayView_.get()), static_cast<ScreenView*>(territories_.get()),
                           static_cast<ScreenView*>(journey_.get())})
    view->OnBoardAdded();
  Set(BoardScreen::MainMenu);
  // The log writes its own "Log start" and "Log end"; writing them here too
  // doubled every marker in the file.
  model.openLog();
}

void Board::OnDetached(WidgetManager* oldManager) {
  Model().closeLog();
  Widget::OnDetached(oldManager);
}

void Board::UpdateBlink() {
  const int now = GetUpdateCount();
  // The blink flips only when more than 40 updates have passed: with the mark at 0 it flips at
  // update 41, so each phase lasts 41 updates.
  if (now - blinkMark_ > kBlinkUpdates) {
    blink_ = !blink_;
    blinkMark_ = now;
  }
}

void Board::Update() {
  // While the application is inactive nothing advances and nothing is invalidated.
  if (host_.IsAppInactive()) return;
  Widget::Update();
  GameModel& model = Model();
  if (WidgetManager* manager = GetManager()) {
    pointerX_ = manager->GetLastMouseX();
    pointerY_ = manager->GetLastMouseY();
  }
  switch (Screen()) {
    case BoardScreen::Journey:
      music_.FadeThemeOnJourney();
      // A paused journey goes to the main menu, a running one steps the model and its music, and
      // an ended one is routed to the player's choice.
      if (model.playState == PlayState::Paused) {
        GoTo(BoardScreen::MainMenu);
      } else if (model.playState == PlayState::Running) {
        model.update();
        music_.UpdateJourney(model, GetUpdateCount());
      } else if (model.playState == PlayState::Ended) {
        RouteAfterJourney();
      }
      break;
    case BoardScreen::HowToPlay:
      // Step reports true once the animation has finished, and then the main menu replaces the
      // screen.
      if (howToPlay_->Step(GetUpdateCount())) Set(BoardScreen::MainMenu);
      break;
    case BoardScreen::Territories:
      music_.FadeThemeOnTerritories();
      UpdateBlink();
      break;
    default:
      break;
  }
  // The view is updated after the screen-level work, so it sees a screen that routing may have
  // changed during this update.
  if (ScreenView* view = CurrentView()) view->Update();
  // This step only enables reset-scores and never disables it.
  if (!FirstScoreEmpty(model)) resetScoresDisabled_ = false;
  music_.UpdateTerritoriesMusic(Screen() == BoardScreen::Territories);
  InvalidateIfChanged();
}

// The menus stand still between inputs: redrawing them every update would
// keep the processor busy for a picture that did not change.
void Board::InvalidateIfChanged() {
  // The journey picture is probed only on the journey screen; on other screens the && keeps the
  // off-screen draw from running.
  const bool journeyChanged = Screen() == BoardScreen::Journey && JourneyPictureChanged();
  const bool animated = IsAnimated(Screen());
  if (animated || journeyChanged || redrawWanted_ || Screen() != drawnScreen_ || resetScoresDisabled_ != drawnResetDisabled_) {
    Invalidate();
  }
  // The redraw request is consumed, and the screen and reset state just judged are remembered for
  // the next comparison.
  redrawWanted_ = false;
  drawnScreen_ = Screen();
  drawnResetDisabled_ = resetScoresDisabled_;
}

bool Board::IsAnimated(BoardScreen screen) {
  return screen == BoardScreen::HowToPlay || screen == BoardScreen::Territories;
}

// The journey's panels change their picture with the model, the pointer and
// the clock in more ways than a list of them would keep up with, so the
// picture itself is the judge: drawn off screen (a fraction of a millisecond)
// while no redraw is due, and compared with the last one that differed. A standing wagon's map then
// costs a present only when something on it moves or blinks.
bool Board::JourneyPictureChanged() {
  // With no size there is nothing to probe, so every update counts as changed.
  if (width <= 0 || height <= 0) return true;
  // A redraw is due anyway: what it shows is not known here, so the first
  // picture after it counts as changed (one redraw more, none missed).
  if (dirty) {
    journeyShown_.clear();
    return false;
  }
  // A new size means a new probe and no previous picture, so the next comparison counts as
  // changed.
  if (journeyProbe_.GetWidth() != width || journeyProbe_.GetHeight() != height) {
    journeyProbe_.Create(width, height);
    journeyShown_.clear();
  }
  Graphics g(&journeyProbe_);
  Draw(g);
  const std::uint32_t* bits = journeyProbe_.GetBits();
  // On the 800 x 600 board this compares 480000 pixel words each update.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (journeyShown_.size() == count && std::equal(bits, bits + count, journeyShown_.begin())) return false;
  journeyShown_.assign(bits, bits + count);
  return true;
}

void Board::RouteAfterJourney() {
  GameModel& model = Model();
  model.playState = PlayState::None;
  // Only Play Again stops the playing cues; going to the territories or the main menu leaves them
  // sounding.
  if (!model.endChoiceLeavesToMenu) {
    Set(BoardScreen::SkillLevel);
    Audio().StopPlayingCues(true);
  } else {
    Set(model.endChoiceViewTerritories ? BoardScreen::Territories : BoardScreen::MainMenu);
  }
}

void Board::AbandonJourney() {
  Model().playState = PlayState::None;
  Back();
  Audio().StopPlayingCues(true);
}

void Board::OnCloseRequest() {
  redrawWanted_ = true;
  GameModel& model = Model();
  if (model.playState == PlayState::Running) {
    // The current panel is pushed before panel 52 is shown, and only a running journey is paused;
    // any other state goes straight to the question.
    model.pushPanel(model.panelState);
    model.showPanel(52);
    model.playState = PlayState::Paused;
  }
  // The view is opened first so that its question already matches ExitConfirm, and Follow does not
  // reopen it.
  confirmation_->Open(BoardScreen::ExitConfirm);
  GoTo(BoardScreen::ExitConfirm);
}

void Board::Draw(Graphics& g) {
  ScreenView* view = CurrentView();
  if (view == nullptr) {
    g.SetColor(Color(0, 0, 0));
    g.FillRect(0, 0, width, height);
    return;
  }
  // The default font is set before every view draws, so views that draw text without choosing a
  // font get it.
  g.SetFont(Images().Default());
  view->Draw(g);
}

Board::Shown Board::WhatIsShown() {
  // Off the journey the panel is 0, so those screens compare by their screen alone.
  return {.screen = Screen(), .panel = Screen() == BoardScreen::Journey ? Model().panelState : 0};
}

bool Board::OnJourneyMap() { return Screen() == BoardScreen::Journey && Model().panelState == kPanelMap; }

void Board::KeyDown(int keyCode) {
  // A redraw is requested even when the guard swallows the key.
  redrawWanted_ = true;
  if (inputGuard_.SwallowsKey(keyCode)) return;
  const Shown before = WhatIsShown();
  if (ScreenView* view = CurrentView()) view->KeyDown(keyCode);
  // Only a key that changed the screen or the panel arms the guard, which then swallows that key
  // until KeyUp releases it.
  if (WhatIsShown() != before) inputGuard_.KeyChanged(keyCode);
}

void Board::KeyUp(int keyCode) {
  inputGuard_.KeyReleased(keyCode);
  Widget::KeyUp(keyCode);
}

void Board::MouseMove(int x, int y) {
  // These values are what MouseX and MouseY report to the views, and mouse moves are never
  // guarded.
  mouseX_ = x;
  mouseY_ = y;
  redrawWanted_ = true;
  if (ScreenView* view = CurrentView()) view->MouseMove(x, y);
}

void Board::MouseDown(int x, int y, int clickCode) {
  redrawWanted_ = true;
  // Whether a click is swallowed depends on the update count and on whether the journey map is
  // uncovered.
  if (inputGuard_.SwallowsClick(clickCode, GetUpdateCount(), OnJourneyMap())) return;
  const Shown before = WhatIsShown();
  if (ScreenView* view = CurrentView()) view->MouseDown(x, y, clickCode);
  if (WhatIsShown() != before) inputGuard_.ClickChanged(GetUpdateCount());
}

}  // namespace Kit
