// The Board: the single game widget, 800 x 600, that shows every screen after
// the loading screen. It owns the screen state and its history, one view per
// screen (menus, confirmations, the journey), the territories blink and the
// screen-level music fades, and routes updates, drawing and input to the
// view of the current screen.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "game/screens/board_screen.h"
#include "game/screens/game_host.h"
#include "game/screens/input_guard.h"
#include "game/screens/menu_style.h"
#include "game/screens/music_rules.h"
#include "game/screens/screen_history.h"

namespace Kit {

class AboutView;
class BestScoresView;
class ConfirmationView;
class GameModel;
class HowToPlayAnimation;
class HowToPlayView;
class JourneyView;
class MainMenuView;
class OptionsView;
class ResourceMarks;
class ScreenView;
class SkillLevelView;
class TerritoriesView;

class Board : public Widget {
 public:
  explicit Board(GameHost& host);
  ~Board() override;

  // ---- navigation --------------------------------------------------------
  BoardScreen Screen() const { return history_.Current(); }
  const ScreenHistory& History() const { return history_; }
  void GoTo(BoardScreen screen) { history_.GoTo(screen); }
  void Back() { history_.Back(); }
  void Set(BoardScreen screen) { history_.Set(screen); }

  // ---- what the views use ------------------------------------------------
  GameHost& Host() { return host_; }
  GameModel& Model() { return host_.Model(); }
  const GameImages& Images() const { return host_.Images(); }
  GameAudio& Audio() { return host_.Audio(); }
  const MessageTable& Messages() const { return host_.Messages(); }
  MusicRules& Music() { return music_; }
  const MenuLayout& Menu() const { return menuLayout_; }
  // The hand over clickable items, the arrow elsewhere.
  void ShowHand(bool on) { host_.SetGameCursor(on ? 1 : 0); }
  // The widget manager's pointer position, copied every update.
  int PointerX() const { return pointerX_; }
  int PointerY() const { return pointerY_; }
  // The last position the Board's own mouse-move handler saw.
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }
  bool TerritoriesBlink() const { return blink_; }
  bool ResetScoresDisabled() const { return resetScoresDisabled_; }
  void SetResetScoresDisabled(bool on) { resetScoresDisabled_ = on; }
  int SelectedSlot() const { return selectedSlot_; }
  void SetSelectedSlot(int slot) { selectedSlot_ = slot; }
  HowToPlayAnimation& HowToPlayState() { return *howToPlay_; }
  // The red and green resource marks' fades, one set for every panel that
  // draws the status bar.
  ResourceMarks& Marks() { return *marks_; }

  // The journey has ended: play state None, then the skill level menu (Play
  // Again, all playing cues stopped and rewound), the territories or the
  // main menu, as the player chose.
  void RouteAfterJourney();
  // Backing out of the wagon master choice or the first tutorial pages: the
  // journey ends, back to the skill level menu, playing cues stopped and
  // rewound.
  void AbandonJourney();
  // A close request: a running journey is paused (panel 52) and the exit
  // question opens with No selected.
  void OnCloseRequest();

  // ---- the views (tests and views read them) ----------------------------
  MainMenuView& MainMenu() { return *mainMenu_; }
  SkillLevelView& SkillLevel() { return *skillLevel_; }
  OptionsView& Options() { return *options_; }
  AboutView& About() { return *about_; }
  BestScoresView& BestScores() { return *bestScores_; }
  ConfirmationView& Confirmation() { return *confirmation_; }
  HowToPlayView& HowToPlay() { return *howToPlayView_; }
  TerritoriesView& Territories() { return *territories_; }
  JourneyView& Journey() { return *journey_; }

  // A single click now would be swallowed: a panel closed by a click less
  // than the double-click time ago uncovered the map. Scripted players wait
  // for it as a person's hand does.
  bool ClickIsGuarded() { return inputGuard_.WouldSwallowClick(1, GetUpdateCount(), OnJourneyMap()); }

  // ---- Widget ------------------------------------------------------------
  void OnAttached(WidgetManager* newManager) override;
  void OnDetached(WidgetManager* oldManager) override;
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int keyCode) override;
  void KeyUp(int keyCode) override;
  void MouseMove(int x, int y) override;
  using Widget::MouseDown;
  void MouseDown(int x, int y, int clickCode) override;

 private:
  // The screen and, on the journey screen, the panel: an input that changes
  // it arms the input guard.
  struct Shown {
    BoardScreen screen;
    int panel;
    bool operator==(const Shown&) const = default;
  };
  Shown WhatIsShown();
  bool OnJourneyMap();
  ScreenView* CurrentView();
  void UpdateBlink();
  // Marks the Board for drawing when its picture may have changed: after
  // input, on a new screen, and every update of the animated screens.
  void InvalidateIfChanged();
  static bool IsAnimated(BoardScreen screen);
  bool JourneyPictureChanged();

  GameHost& host_;
  MusicRules music_;
  ScreenHistory history_;
  MenuLayout menuLayout_;
  std::unique_ptr<HowToPlayAnimation> howToPlay_;
  std::unique_ptr<MainMenuView> mainMenu_;
  std::unique_ptr<SkillLevelView> skillLevel_;
  std::unique_ptr<OptionsView> options_;
  std::unique_ptr<AboutView> about_;
  std::unique_ptr<BestScoresView> bestScores_;
  std::unique_ptr<ConfirmationView> confirmation_;
  std::unique_ptr<HowToPlayView> howToPlayView_;
  std::unique_ptr<TerritoriesView> territories_;
  std::unique_ptr<JourneyView> journey_;
  std::unique_ptr<ResourceMarks> marks_;

  InputGuard inputGuard_;
  int pointerX_ = 0, pointerY_ = 0;
  int mouseX_ = 0, mouseY_ = 0;
  bool blink_ = false;
  int blinkMark_ = 0;
  bool resetScoresDisabled_ = true;
  int selectedSlot_ = 0;
  bool redrawWanted_ = true;
  // The journey's picture drawn off screen each update, and the last one
  // that differed: the screen is redrawn only when the picture changes.
  MemoryImage journeyProbe_;
  std::vector<std::uint32_t> journeyShown_;
  BoardScreen drawnScreen_ = BoardScreen::MainMenu;
  bool drawnResetDisabled_ = true;
};

}  // namespace Kit
