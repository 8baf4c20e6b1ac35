// The screen player's journey loop and its answer to every panel, each given
// by keys or by the pointer, taking turns, as a player at the keyboard and
// mouse would.
#include "tests/game/screens/screen_auto_player.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/input_codes.h"
#include "framework/widgets/widget_manager.h"
#include "game/model/auto_strategy.h"
#include "game/model/journey_invariants.h"
#include "game/model/movement_tables.h"
#include "game/model/score_tables.h"
#include "game/model/store_tables.h"
#include "game/screens/arrival_panel.h"
#include "game/screens/board.h"
#include "game/screens/crossing_panel.h"
#include "game/screens/journey_view.h"
#include "game/screens/legendary_panel.h"
#include "game/screens/lost_panel.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/manage_items_panel.h"
#include "game/screens/map_panel.h"
#include "game/screens/message_panel.h"
#include "game/screens/paused_panel.h"
#include "game/screens/question_panel.h"
#include "game/screens/score_panel.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/status_bar.h"
#include "game/screens/store_panel.h"
#include "game/screens/wagon_master_panel.h"
#include "game/screens/wagon_train_panel.h"
#include "game/screens/winter_result_panel.h"
#include "tests/game/screens/board_test_support.h"

namespace Kit::testing {
namespace {

// Pause key used when the seed picks the keyboard's second way to pause.
constexpr int kKeyP = 'P';
constexpr int kPanelPaused = 52;
constexpr int kPanelRiver = 87;
constexpr int kFrameWidth = 800, kFrameHeight = 600;
// Answers in a row that change nothing a player can see before the player
// is taken to be stuck on the panel.
constexpr int kFruitlessAnswers = 100;
// The legs walked before the player pauses once.
constexpr int kLegsBeforePause = 3;
// Updates run on the screen the journey's end leads to, and drawn once.
constexpr int kUpdatesAfterTheEnd = 5;
// Keys that dismiss a message, taken in turn: any key does.
constexpr std::array<int, 4> kAnyKeys = {KeyCode::Enter, KeyCode::Down, KeyCode::Tab, 'A'};

// Integer centre of a rectangle, rounding down for odd sizes; the pointer clicks and hovers there.
int CentreX(const Rect& r) { return r.mX + r.mWidth / 2; }
int CentreY(const Rect& r) { return r.mY + r.mHeight / 2; }

// The store button a strategy choice stands for.
int StoreButtonOf(StoreChoice choice) {
  // The statement after the switch covers values outside the enum by choosing "Return".
  switch (choice) {
    case StoreChoice::Leave: return kButtonLeave;
    case StoreChoice::BuyFood: return kButtonBuyFood;
    case StoreChoice::SellFood: return kButtonSellFood;
    case StoreChoice::BuyWagon: return kButtonBuyWagon;
    case StoreChoice::Winter: return kButtonWinter;
    case StoreChoice::Recruit: return kButtonRecruit;
  }
  return kButtonLeave;
}

// The screen each score button must lead to, compared with where the journey actually ended.
BoardScreen ScreenAfterScore(ScoreChoice choice) {
  switch (choice) {
    case ScoreChoice::PlayAgain: return BoardScreen::SkillLevel;
    case ScoreChoice::MainMenu: return BoardScreen::MainMenu;
    case ScoreChoice::ViewTerritories: return BoardScreen::Territories;
  }
  return BoardScreen::MainMenu;
}

const char* LevelName(Difficulty level) {
  switch (level) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
  }
  return "?";
}

// The rule a line speaks of: its words before the first number.
std::string RuleOf(const std::string& line) { return line.substr(0, line.find_first_of("-0123456789")); }

// Keeps only the first line of each rule, so a fault repeated on every update is reported once.
// For example, "wagons 3 over 2" and later "wagons 4 over 2" share the rule "wagons " and only the
// first stays.
void KeepFirstOfEachRule(std::vector<std::string>& kept, const std::vector<std::string>& found) {
  for (const std::string& line : found) {
    const std::string rule = RuleOf(line);
    const auto same = [&](const std::string& k) { return RuleOf(k) == rule; };
    if (std::none_of(kept.begin(), kept.end(), same)) kept.push_back(line);
  }
}

// The player's copy of what the screen shows, on which the strategy points
// at tiles to read their routes and turn counts: hovering over the map does
// just that, but the player thinks before moving the real pointer.
void CopyWhatTheScreenShows(const GameModel& from, GameModel& to) {
  // Copied field by field onto the strategy's own model. A field not listed keeps whatever the
  // copy held before, so a field the strategy newly reads must be added here.
  to.difficulty = from.difficulty;
  to.wagonMaster = from.wagonMaster;
  to.tutorialOn = from.tutorialOn;
  to.turns = from.turns;
  to.food = from.food;
  to.money = from.money;
  to.settlers = from.settlers;
  to.wagons = from.wagons;
  to.weight = from.weight;
  to.capacity = from.capacity;
  to.townWinters = from.townWinters;
  to.justWintered = from.justWintered;
  to.legendaryFound = from.legendaryFound;
  to.leftFood = from.leftFood;
  to.leftSettlers = from.leftSettlers;
  to.map = from.map;
  to.pathGrid = from.pathGrid;
  to.wagonTile = from.wagonTile;
  to.previousTile = from.previousTile;
  to.selectorTile = from.selectorTile;
  to.pointerTile = from.pointerTile;
  to.wagonPixelX = from.wagonPixelX;
  to.wagonPixelY = from.wagonPixelY;
  to.route = from.route;
  to.routeStep = from.routeStep;
  to.moving = from.moving;
  to.stepDirection = from.stepDirection;
  to.stepTarget = from.stepTarget;
  to.facing = from.facing;
  to.panelState = from.panelState;
  to.panelCursor = from.panelCursor;
  to.offerCursor = from.offerCursor;
  to.buttonDisabled = from.buttonDisabled;
  to.eventActive = from.eventActive;
  to.eventAmount = from.eventAmount;
  to.fordChoice = from.fordChoice;
  to.guideRefused = from.guideRefused;
  to.ferryRefused = from.ferryRefused;
  to.giftChoice = from.giftChoice;
  to.foodGiftRefused = from.foodGiftRefused;
  to.moneyGiftRefused = from.moneyGiftRefused;
}

}  // namespace

// All state for one journey: the board's model, the strategy, its copy of the model, the report
// and the flags that end the run.
struct ScreenAutoPlayer::State {
  State(WidgetManager& manager, Board& board, const ScreenJourney& journey)
      : manager(manager), board(board), model(board.Model()), journey(journey),
        picture(std::make_unique<GameModel>(board.Messages(), silence)) {
    frame.Create(kFrameWidth, kFrameHeight);
  }

  WidgetManager& manager;
  Board& board;
  GameModel& model;
  ScreenJourney journey;
  ScreenJourneyReport report;
  AutoStrategy strategy;
  SilentCues silence;
  std::unique_ptr<GameModel> picture;
  MemoryImage frame;
  std::set<int> drawnPanels;
  int answers = 0;
  int legs = 0;
  bool started = false;  // the master is chosen: the invariants apply
  bool pausedOnce = false;
  bool arrived = false;
  bool lost = false;
  bool stopped = false;  // stuck: the journey is given up
  int fruitless = 0;
  // The last values CheckProgress saw, in the same order as the tuple it builds.
  std::tuple<int, int, TilePos, bool, int, int, int, int, int, int, int> seen{};

  // ---- input, as the application hands it over ----------------------------
  void Key(int key) {
    // Each key is a down and an up, as one press at the keyboard.
    manager.OnKeyDown(key);
    manager.OnKeyUp(key);
  }
  void Move(int x, int y) { manager.OnMousePosition(x, y); }
  // A hand does not click the map within the double-click time after a
  // click closed the panel over it.
  void WaitOutClickGuard() {
    // Bounded by the double-click time, so the wait ends even if the guard never lifts.
    for (int i = 0; i < kDoubleClickUpdates && board.ClickIsGuarded(); ++i) manager.UpdateFrame();
  }
  void Click(int x, int y) {
    WaitOutClickGuard();
    manager.OnMousePosition(x, y);
    manager.OnMouseDown(x, y, ClickCode::Left);
    manager.OnMouseUp(x, y, ClickCode::Left);
  }
  void ClickOn(const Rect& r) { Click(CentreX(r), CentreY(r)); }
  void MoveOver(const Rect& r) { Move(CentreX(r), CentreY(r)); }
  // Keys and the pointer take turns, answer by answer.
  bool ByKeys() const { return (answers + journey.seed) % 2 == 0; }

  // ---- what went wrong ------------------------------------------------------
  std::string Where() const {
    return std::string(LevelName(journey.level)) + " seed " + std::to_string(journey.seed) + " panel " +
           std::to_string(model.panelState) + ": ";
  }
  void Violation(const std::string& text) { KeepFirstOfEachRule(report.violations, {Where() + text}); }
  void Note(const std::string& text) { KeepFirstOfEachRule(report.notes, {Where() + text}); }

  void Draw() {
    Graphics g(&frame);
    board.Draw(g);
    // Counts frames drawn for the report.
    ++report.framesDrawn;
  }

  // ---- the journey ----------------------------------------------------------
  bool JourneyOver() const { return started && model.playState == PlayState::None && board.Screen() != BoardScreen::Journey; }
  void Begin();
  void Run();
  void Finish();
  void Check();
  void CheckProgress();
  void Answer();

  // ---- answers, one per panel kind -----------------------------------------
  void AnswerMenu();
  void AnswerMap();
  void Walk(TilePos target);
  void OpenWagonPanel();
  void Pause();
  // Arrow keys until the selector stands on `target` (in the wagon's reach).
  void SteerSelector(TilePos target);
  bool OnView(TilePos tile) const;
  int TileScreenX(int column) const { return column * kTilePixels - model.cameraX + kTilePixels / 2; }
  int TileScreenY(int row) const { return row * kTilePixels - model.cameraY + kTilePixels / 2; }
  void AnswerMessage(const Rect& ok);
  void AnswerQuestion();
  void AnswerFoodOffer();
  void AnswerChoice(CrossingPanel& panel);
  void AnswerStoreLike(StoreLikePanel& panel, int button);
  void AnswerWinterResult(WinterResultPanel& panel);
  void AnswerArrival();
  void AnswerScore(ScorePanel& panel);
  void AnswerLost();
};

// --- the way in: New Game, the level, the master ----------------------------

void ScreenAutoPlayer::State::Begin() {
  const std::int64_t seed = journey.seed;
  // Every read of the model's clock returns the seed.
  model.clockSeconds = [seed] { return seed; };
  if (board.Screen() != BoardScreen::MainMenu || model.playState != PlayState::None) {
    Violation("the player does not start from the main menu");
    stopped = true;
    return;
  }
  MainMenuView& menu = board.MainMenu();
  // Keys are used only when the cursor already stands on New Game; otherwise the pointer clicks
  // it.
  if (ByKeys() && menu.Cursor() == MainMenuView::kNewGame) {
    Key(KeyCode::Enter);
  } else {
    ClickOn(menu.ItemRect(MainMenuView::kNewGame));
  }
  // Each step of the way in counts as an answer, so ByKeys alternates between steps.
  ++answers;
  if (board.Screen() != BoardScreen::SkillLevel) {
    Violation("New Game did not open the skill level menu");
    stopped = true;
    return;
  }
  SkillLevelView& levels = board.SkillLevel();
  // Item offset from kEasy by the level's enum value.
  const int item = SkillLevelView::kEasy + static_cast<int>(journey.level);
  if (ByKeys()) {
    // Bounded by the item count, so a cursor that never reaches the item ends the loop, and the
    // check after Enter reports it.
    for (int i = 0; i < SkillLevelView::kItemCount && levels.Cursor() != item; ++i) Key(KeyCode::Down);
    Key(KeyCode::Enter);
  } else {
    ClickOn(levels.ItemRect(item));
  }
  ++answers;
  if (board.Screen() != BoardScreen::Journey || model.panelState != kPanelWagonMaster ||
      model.difficulty != journey.level) {
    Violation("the skill level did not open the wagon master choice");
    stopped = true;
    return;
  }
  WagonMasterPanel& masters = board.Journey().Panel<WagonMasterPanel>(kPanelWagonMaster);
  const int master = static_cast<int>(journey.master);
  if (ByKeys()) {
    for (int i = 0; i < masters.ChoosableCount() && masters.Cursor() != master; ++i) Key(KeyCode::Right);
    Key(KeyCode::Enter);
  } else {
    const Rect place = WagonMasterPanel::Place(master);
    ClickOn(place);
  }
  ++answers;
  if (model.panelState != kPanelMap || model.wagonMaster != journey.master) {
    Violation("the wagon master choice did not start the journey with master " + std::to_string(master));
    stopped = true;
    return;
  }
  // Invariants apply only from here, and the strategy starts its plan on the live model.
  started = true;
  strategy.beginJourney(model);
  Check();
}

void ScreenAutoPlayer::State::Run() {
  int lastPanel = -1;
  BoardScreen lastScreen = board.Screen();
  int readingSince = 0;
  // Runs until stopped, the journey is over, or the update bound is reached; Finish tells these
  // apart.
  while (!stopped && !JourneyOver() && report.updates < journey.updateBound) {
    // A new panel or screen restarts the reading time, records the panel as met, and draws it once
    // if drawing is on.
    if (model.panelState != lastPanel || board.Screen() != lastScreen) {
      lastPanel = model.panelState;
      lastScreen = board.Screen();
      readingSince = report.updates;
      report.panelsMet.insert(lastPanel);
      // insert(...).second is true only the first time a panel is met, so each panel is drawn
      // once.
      if (journey.drawEvery > 0 && drawnPanels.insert(lastPanel).second) Draw();
    }
    // With reactionUpdates 10, the answer comes on the tenth update after the panel appeared or
    // after the previous answer.
    if (report.updates - readingSince >= journey.reactionUpdates) {
      Answer();
      ++answers;
      readingSince = report.updates;
      Check();
      CheckProgress();
      // Leaves before another update, so nothing runs on the board after the end except Finish's
      // own updates.
      if (stopped || JourneyOver()) break;
    }
    manager.UpdateFrame();
    ++report.updates;
    strategy.noteUpdate(model);
    Check();
    if (journey.drawEvery > 0 && report.updates % journey.drawEvery == 0) Draw();
  }
}

void ScreenAutoPlayer::State::Finish() {
  report.screenAfter = board.Screen();
  if (!JourneyOver()) {
    report.end = JourneyEnd::Stuck;
    // A stopped run already logged its reason, so only a run that timed out adds this one.
    if (!stopped) Violation("the journey did not end within " + std::to_string(journey.updateBound) + " updates");
    return;
  }
  if (arrived) {
    report.end = JourneyEnd::Arrived;
    if (report.screenAfter != ScreenAfterScore(journey.score))
      Violation("the score button " + std::to_string(static_cast<int>(journey.score)) + " led to screen " +
                std::to_string(static_cast<int>(report.screenAfter)));
  } else if (lost) {
    report.end = JourneyEnd::Lost;
    if (report.screenAfter != BoardScreen::MainMenu)
      Violation("the lost journey led to screen " + std::to_string(static_cast<int>(report.screenAfter)));
  } else {
    report.end = JourneyEnd::Stuck;
    Violation("the journey ended without an arrival or a loss");
  }
  // The menu it led to goes on working.
  for (int i = 0; i < kUpdatesAfterTheEnd; ++i) manager.UpdateFrame();
  // One frame of the screen reached after the end.
  if (journey.drawEvery > 0) Draw();
}

void ScreenAutoPlayer::State::Check() {
  // Before the master is chosen and after the end, the model need not keep the journey's
  // invariants.
  if (!started || JourneyOver()) return;
  KeepFirstOfEachRule(report.violations, checkInvariants(model));
  if (board.Screen() == BoardScreen::Journey && board.Journey().PanelFor(model.panelState) == nullptr)
    Violation("no view shows the panel");
  // The arrival score is checked once, on the first arrival panel.
  if (model.panelState == kPanelArrival && !arrived) {
    arrived = true;
    KeepFirstOfEachRule(report.violations, checkArrivalScore(model));
  }
  if (model.panelState == kPanelLost) lost = true;
  // An ended play state skips the check that the last panels stay.
  if (model.playState == PlayState::Ended) return;
  // Once the journey is over only its last panels may show.
  const bool arrivalShown = model.panelState == kPanelArrival || model.panelState == kPanelScore;
  // After an arrival only the arrival and score panels may show, and after a loss only the lost
  // panel.
  if ((arrived && !arrivalShown) || (lost && model.panelState != kPanelLost)) {
    Violation(std::string("a panel replaced the ") + (arrived ? "arrival" : "lost journey"));
    stopped = true;
  }
}

// A player who answers again and again without anything on the screen
// changing is stuck there.
void ScreenAutoPlayer::State::CheckProgress() {
  // Everything a player could see change. seen starts value-initialised, so the first call resets
  // the count.
  const auto now = std::make_tuple(static_cast<int>(board.Screen()), model.panelState, model.wagonTile, model.moving,
                                   model.turns, model.food, model.money, model.wagons, model.settlers,
                                   model.finalScore, model.tallyIndex);
  if (now != seen) {
    seen = now;
    fruitless = 0;
    return;
  }
  // Gives up on the 100th answer in a row that changed none of these values.
  if (++fruitless < kFruitlessAnswers) return;
  Violation("nothing changed in " + std::to_string(kFruitlessAnswers) + " answers by keys and clicks");
  stopped = true;
}

void ScreenAutoPlayer::State::Answer() {
  if (board.Screen() != BoardScreen::Journey) {
    AnswerMenu();
    return;
  }
  const int panel = model.panelState;
  PanelView* view = board.Journey().PanelFor(panel);
  // An unset view is reported by Check, so no answer is tried.
  if (view == nullptr) return;  // Check() reports it
  // Refreshed before every answer, so the strategy decides from the current screen.
  CopyWhatTheScreenShows(model, *picture);
  if (dynamic_cast<MapPanel*>(view) != nullptr) {
    AnswerMap();
  } else if (auto* message = dynamic_cast<MessagePanel*>(view)) {
    AnswerMessage(message->OkButton());
  } else if (auto* winter = dynamic_cast<ShelterlessWinterPanel*>(view)) {
    AnswerMessage(winter->OkButton());
  } else if (auto* legendary = dynamic_cast<LegendaryPanel*>(view)) {
    AnswerMessage(legendary->OkButton());
  } else if (dynamic_cast<QuestionPanel*>(view) != nullptr) {
    AnswerQuestion();
  } else if (dynamic_cast<FoodOfferPanel*>(view) != nullptr) {
    AnswerFoodOffer();
  } else if (auto* choice = dynamic_cast<CrossingPanel*>(view)) {
    AnswerChoice(*choice);
  } else if (auto* store = dynamic_cast<StorePanel*>(view)) {
    AnswerStoreLike(*store, StoreButtonOf(strategy.storeChoice(*picture)));
  } else if (auto* train = dynamic_cast<WagonTrainPanel*>(view)) {
    AnswerStoreLike(*train, StoreButtonOf(strategy.storeChoice(*picture)));
  } else if (auto* items = dynamic_cast<ManageItemsPanel*>(view)) {
    AnswerStoreLike(*items, strategy.manageItemsChoice(*picture));
  } else if (auto* result = dynamic_cast<WinterResultPanel*>(view)) {
    AnswerWinterResult(*result);
  } else if (dynamic_cast<ArrivalPanel*>(view) != nullptr) {
    AnswerArrival();
  } else if (auto* score = dynamic_cast<ScorePanel*>(view)) {
    AnswerScore(*score);
  } else if (dynamic_cast<LostPanel*>(view) != nullptr) {
    AnswerLost();
  } else if (dynamic_cast<PausedPanel*>(view) != nullptr) {
    // The Board shows the main menu on its next update.
  } else {
    Violation("a panel this journey should not meet");
    stopped = true;
  }
}

// --- menus during the journey: the pause --------------------------------------

void ScreenAutoPlayer::State::AnswerMenu() {
  // The only screen expected away from the journey is the main menu while paused.
  if (board.Screen() != BoardScreen::MainMenu || model.playState != PlayState::Paused) {
    Violation("the journey left for screen " + std::to_string(static_cast<int>(board.Screen())));
    stopped = true;
    return;
  }
  // "Resume" stands where New Game does.
  MainMenuView& menu = board.MainMenu();
  if (ByKeys()) {
    // Up until the cursor reaches the resume item, bounded by the item count.
    for (int i = 0; i < MainMenuView::kItemCount && menu.Cursor() != MainMenuView::kNewGame; ++i) Key(KeyCode::Up);
    Key(KeyCode::Enter);
  } else {
    ClickOn(menu.ItemRect(MainMenuView::kNewGame));
  }
  if (board.Screen() != BoardScreen::Journey || model.playState != PlayState::Running || model.panelState != kPanelMap)
    Violation("Resume did not return to the map");
}

void ScreenAutoPlayer::State::Pause() {
  pausedOnce = true;
  // The seed picks the way to pause: seed 7 gives 1, the P key.
  switch (journey.seed % 3) {
    case 0: Key(KeyCode::Escape); break;
    case 1: Key(kKeyP); break;
    default: ClickOn(StatusBar(board).PauseButton()); break;
  }
  if (model.panelState != kPanelPaused || model.playState != PlayState::Paused) Violation("pausing did not pause");
}

// --- the map ---------------------------------------------------------------------

bool ScreenAutoPlayer::State::OnView(TilePos tile) const {
  return board.Journey().Panel<MapPanel>(kPanelMap).MapView().Contains(TileScreenX(tile.x), TileScreenY(tile.y));
}

void ScreenAutoPlayer::State::SteerSelector(TilePos target) {
  // Twice the selector's full reach in all directions bounds the presses, so a selector that will
  // not move ends the loop and is reported.
  constexpr int kMostPresses = 2 * (kSelectorReachWest + kSelectorReachEast + kSelectorReachNorth + kSelectorReachSouth);
  // Steps east or west first, then north or south.
  for (int i = 0; i < kMostPresses && !(model.selectorTile == target); ++i) {
    const TilePos at = model.selectorTile;
    if (at.x < target.x) {
      Key(KeyCode::Right);
    } else if (at.x > target.x) {
      Key(KeyCode::Left);
    } else if (at.y < target.y) {
      // Southward steps alternate between Down and Tab, so both keys are used.
      Key(i % 2 == 0 ? KeyCode::Down : KeyCode::Tab);
    } else {
      Key(KeyCode::Up);
    }
  }
  if (!(model.selectorTile == target))
    Violation("the arrow keys did not bring the selector to " + std::to_string(target.x) + "," +
              std::to_string(target.y));
}

void ScreenAutoPlayer::State::AnswerMap() {
  // Wait for an event about to be served and for the wagon to stand still.
  if ((!model.events.empty() && !model.eventActive) || model.moving || !model.aligned()) return;
  // Pauses once, before the fourth leg, when the journey asks for it.
  if (journey.pauseOnce && !pausedOnce && legs == kLegsBeforePause) {
    Pause();
    return;
  }
  // planLeg moves the copy's selector to the leg's target; false means no leg is taken now.
  if (!strategy.planLeg(*picture)) return;
  const TilePos target = picture->selectorTile;
  ++legs;
  // A target on the wagon's own tile opens the panel there instead of walking.
  if (target == model.wagonTile) {
    OpenWagonPanel();
  } else {
    Walk(target);
  }
}

void ScreenAutoPlayer::State::Walk(TilePos target) {
  WaitOutClickGuard();  // the camera may scroll meanwhile
  // Even legs click the target when its tile centre is on screen; other legs, or a target off
  // screen, use the arrow keys and Enter.
  if (legs % 2 == 0 && OnView(target)) {
    Click(TileScreenX(target.x), TileScreenY(target.y));
  } else {
    SteerSelector(target);
    Key(KeyCode::Enter);
  }
}

// The store of a town or trading post the wagon stands in: by the status
// bar's store button (towns only), a click on the wagon or Enter on it.
void ScreenAutoPlayer::State::OpenWagonPanel() {
  WaitOutClickGuard();
  const TilePos wagon = model.wagonTile;
  const int tile = model.map.tileAt(wagon.x, wagon.y);
  const bool town = isSettlementTownTile(tile) || isMainTownTile(tile);
  // legs % 3 picks the way. The store button serves only towns, and a click needs the wagon on
  // screen; otherwise the keys are used.
  const int way = legs % 3;
  if (way == 0 && town) {
    ClickOn(StatusBar(board).StoreButton());
  } else if (way == 1 && OnView(wagon)) {
    Click(TileScreenX(wagon.x), TileScreenY(wagon.y));
  } else {
    SteerSelector(wagon);
    Key(KeyCode::Enter);
  }
}

// --- panels with one "Ok" ------------------------------------------------------

void ScreenAutoPlayer::State::AnswerMessage(const Rect& ok) {
  const int panel = model.panelState;
  if (ByKeys()) {
    // The key index advances every two answers, so each key gets used: at answers 4 it is index 2,
    // Tab.
    Key(kAnyKeys[static_cast<std::size_t>(answers / 2) % kAnyKeys.size()]);
  } else {
    ClickOn(ok);
  }
  // A message on kEventTooHeavy may show the same panel again without counting as a fault.
  if (model.panelState == panel && model.panelState != kEventTooHeavy) Violation("the message stayed after its Ok");
}

// --- questions and offers -------------------------------------------------------

void ScreenAutoPlayer::State::AnswerQuestion() {
  const int panel = model.panelState;
  // 0 is Yes and 1 is No, matching offerCursor.
  const int wanted = strategy.acceptOffer(*picture, panel) ? 0 : 1;
  if (ByKeys()) {
    // One key is enough because any cursor key flips between the two buttons; Right and Left
    // alternate in pairs of answers.
    if (model.offerCursor != wanted) Key(answers % 4 < 2 ? KeyCode::Right : KeyCode::Left);
    if (model.offerCursor != wanted) Violation("a cursor key did not move the question's cursor");
    Key(KeyCode::Enter);
  } else {
    const EventPanelLayout& layout = board.Journey().Layout();
    ClickOn(wanted == 0 ? layout.yesButton : layout.noButton);
  }
  if (model.panelState == panel) Violation("the question stayed after its answer");
}

void ScreenAutoPlayer::State::AnswerFoodOffer() {
  // No check follows, because buying keeps the offer open.
  const bool buy = strategy.buyFromHunters(*picture);
  const EventPanelLayout& layout = board.Journey().Layout();
  if (ByKeys()) {
    const int wanted = buy ? 0 : 1;
    if (model.offerCursor != wanted) Key(KeyCode::Right);
    if (model.offerCursor != wanted) Violation("a cursor key did not move the food offer's cursor");
    Key(KeyCode::Enter);
  } else {
    ClickOn(buy ? layout.yesButton : layout.noButton);
  }
}

void ScreenAutoPlayer::State::AnswerChoice(CrossingPanel& panel) {
  const int shown = model.panelState;
  // A river asks for a ford choice, and other crossing panels ask for a gift choice.
  const int choice = shown == kPanelRiver ? strategy.fordChoice(*picture) : strategy.giftChoice(*picture);
  if (ByKeys()) {
    // At most three Right presses. If they fail, the pointer is moved over the choice to set the
    // cursor, and this is noted rather than counted as a fault.
    for (int i = 0; i < 3 && panel.Cursor() != choice; ++i) Key(KeyCode::Right);
    if (panel.Cursor() != choice) {
      Note("the keys could not reach choice " + std::to_string(choice));
      MoveOver(board.Journey().Layout().choiceButtons[static_cast<std::size_t>(choice)]);
    }
    Key(KeyCode::Enter);
  } else {
    ClickOn(board.Journey().Layout().choiceButtons[static_cast<std::size_t>(choice)]);
  }
  if (model.panelState == shown) Violation("choice " + std::to_string(choice) + " was not taken");
}

// --- stores, "MANAGE ITEMS", the wagon train ------------------------------------

void ScreenAutoPlayer::State::AnswerStoreLike(StoreLikePanel& panel, int button) {
  const std::span<const StoreButton> buttons = panel.Buttons();
  // A button index outside the panel's list is reported, and nothing is pressed.
  if (button < 0 || button >= static_cast<int>(buttons.size())) {
    Violation("the strategy chose button " + std::to_string(button) + " the panel does not have");
    return;
  }
  const Rect box = buttons[static_cast<std::size_t>(button)].box;
  // A grey "Return" of the wagon train ignores clicks; Enter still leaves.
  const bool clickIgnored = model.panelState == kStoreWagonTrain && button == kButtonLeave && panel.Disabled(button);
  if (ByKeys() || clickIgnored) {
    // 2 × count + 2 presses go round the list at least twice: 7 buttons give 16.
    const int presses = 2 * static_cast<int>(buttons.size()) + 2;
    // Down and Up alternate in pairs of answers.
    for (int i = 0; i < presses && model.panelCursor != button; ++i) Key(answers % 4 < 2 ? KeyCode::Down : KeyCode::Up);
    if (model.panelCursor != button) {
      Note("the keys could not reach button " + std::to_string(button) + (panel.Disabled(button) ? " (grey)" : ""));
      MoveOver(box);  // the pointer over a button puts the cursor there
    }
    Key(KeyCode::Enter);
  } else {
    ClickOn(box);
  }
}

void ScreenAutoPlayer::State::AnswerWinterResult(WinterResultPanel& panel) {
  const int shown = model.panelState;
  if (ByKeys()) {
    // Enter and Escape alternate in pairs of answers; either must continue.
    Key(answers % 4 < 2 ? KeyCode::Enter : KeyCode::Escape);
  } else {
    ClickOn(panel.ContinueButton());
  }
  if (model.panelState == shown) Violation("the winter result stayed after Continue");
}

// --- the end ------------------------------------------------------------------------

void ScreenAutoPlayer::State::AnswerArrival() {
  switch (journey.tally) {
    case TallyEnd::SkipByEnter:
      // Only Enter skips: an arrow key leaves the tally running.
      Key(KeyCode::Right);
      if (model.panelState != kPanelArrival) Violation("an arrow key left the arrival");
      Key(KeyCode::Enter);
      break;
    // A click anywhere skips the tally; the frame's centre is used.
    case TallyEnd::SkipByClick: Click(kFrameWidth / 2, kFrameHeight / 2); break;
    case TallyEnd::RunToTheEnd: return;  // the tally opens the score panel itself
  }
  if (model.panelState != kPanelScore) Violation("skipping the tally did not show the score");
}

void ScreenAutoPlayer::State::AnswerScore(ScorePanel& panel) {
  if (!panel.Active()) return;  // grey until the win cue has faded
  // The score is checked again on the panel that shows it.
  KeepFirstOfEachRule(report.violations, checkArrivalScore(model));
  const int choice = static_cast<int>(journey.score);
  if (ByKeys()) {
    // Right until the cursor reaches the chosen button, bounded by the button count.
    for (int i = 0; i < ScorePanel::kButtonCount && panel.Cursor() != choice; ++i) Key(KeyCode::Right);
    Key(KeyCode::Enter);
  } else {
    ClickOn(ScorePanel::Button(choice));
  }
  if (!JourneyOver()) Violation("the score button " + std::to_string(choice) + " did not end the journey");
}

void ScreenAutoPlayer::State::AnswerLost() {
  if (ByKeys()) {
    Key(kAnyKeys[static_cast<std::size_t>(answers / 2) % kAnyKeys.size()]);
  } else {
    // The lost panel's Ok fills the screen.
    ClickOn(board.Journey().Layout().fullScreenOk);
  }
  if (!JourneyOver()) Violation("the lost journey's Ok did not end the journey");
}

// --- the player ------------------------------------------------------------------------

ScreenAutoPlayer::ScreenAutoPlayer(WidgetManager& manager, Board& board) : manager_(manager), board_(board) {}
ScreenAutoPlayer::~ScreenAutoPlayer() = default;

ScreenJourneyReport ScreenAutoPlayer::Play(const ScreenJourney& journey) {
  // A fresh State for each Play, so no flag or count carries over between journeys.
  state_ = std::make_unique<State>(manager_, board_, journey);
  State& s = *state_;
  s.Begin();
  s.Run();
  s.Finish();
  return s.report;
}

ScreenJourneyReport PlayOnFreshBoard(const ScreenJourney& journey) {
  // Members are built in order: host first, because the manager and the board take it.
  struct Rig {
    TestHost host;
    WidgetManager manager{host};
    Board board{host};
    Rig() {
      // The board fills the same 800 × 600 frame the player draws and clicks in.
      board.SetBounds(0, 0, kFrameWidth, kFrameHeight);
      host.ruleCues.SetMusic(&board.Music());
      manager.AddChild(&board);
      manager.SetFocusTo(&board);
    }
    // Removes the board before members are destroyed, so the manager no longer lists it.
    ~Rig() { manager.RemoveChild(&board); }
    // Not copyable, because the manager holds the address of this board.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
  };
  // The model and the map are too large for the stack.
  const auto rig = std::make_unique<Rig>();
  // Both levels are unlocked, so the journey may pick any level.
  rig->host.model.mediumUnlocked = true;
  rig->host.model.hardUnlocked = true;
  ScreenAutoPlayer player(rig->manager, rig->board);
  return player.Play(journey);
}

}  // namespace Kit::testing
