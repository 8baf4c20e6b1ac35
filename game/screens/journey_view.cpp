/*
 * Routes the Board's updates, drawing and input to whichever panel view is registered under the
 * model's current panelState. It also makes the decisions that belong to the journey rather than
 * to a panel: leaving from the opening panels, and routing away once play has ended. The
 * constructor registers each view under one or more panel numbers. The view list owns the views
 * and the number map holds plain pointers into it, so an unregistered number finds no view and the
 * call has no effect.
 */
#include "game/screens/journey_view.h"

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/arrival_panel.h"
#include "game/screens/board.h"
#include "game/screens/crossing_panel.h"
#include "game/screens/legendary_panel.h"
#include "game/screens/lost_panel.h"
#include "game/screens/manage_items_panel.h"
#include "game/screens/map_panel.h"
#include "game/screens/message_panel.h"
#include "game/screens/paused_panel.h"
#include "game/screens/question_panel.h"
#include "game/screens/score_panel.h"
#include "game/screens/store_panel.h"
#include "game/screens/tutorial_panel.h"
#include "game/screens/wagon_master_panel.h"
#include "game/screens/wagon_train_panel.h"
#include "game/screens/winter_result_panel.h"

namespace Kit {

namespace {

constexpr int kPanelPaused = 52;
constexpr int kTutorialFirstPage = 390;
constexpr int kTutorialThirdPage = 393;
constexpr int kKeyP = 'P';

}  // namespace

JourneyView::JourneyView(Board& board) : ScreenView(board) {
  Add(std::make_unique<WagonMasterPanel>(board), {kPanelWagonMaster});
  Add(std::make_unique<PausedPanel>(board), {kPanelPaused});
  Add(std::make_unique<MapPanel>(board), {kPanelMap});
  Add(std::make_unique<StorePanel>(board), {74, 75, 144});
  Add(std::make_unique<ManageItemsPanel>(board), {82});
  Add(std::make_unique<WagonTrainPanel>(board), {149});
  Add(std::make_unique<WinterResultPanel>(board), {280, 281});
  Add(std::make_unique<MessagePanel>(board), {68, 69, 81, 88, 163, 171, 172, 173, 268, 401});
  Add(std::make_unique<ShelterlessWinterPanel>(board), {212});
  Add(std::make_unique<LegendaryPanel>(board), {139, 140, 141});
  Add(std::make_unique<QuestionPanel>(board), {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 133, 142,
                                               147, 148, 151, 152, 153, 154});
  Add(std::make_unique<FoodOfferPanel>(board), {145, 150});
  Add(std::make_unique<CrossingPanel>(board, CrossingPanel::Kind::RiverCrossing), {87});
  Add(std::make_unique<CrossingPanel>(board, CrossingPanel::Kind::Gift), {107});
  Add(std::make_unique<LostPanel>(board), {kPanelLost});
  Add(std::make_unique<ArrivalPanel>(board), {kPanelArrival});
  Add(std::make_unique<ScorePanel>(board), {kPanelScore});
  Add(std::make_unique<TutorialPanel>(board), {390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400});
}

JourneyView::~JourneyView() = default;

void JourneyView::Add(std::unique_ptr<PanelView> view, std::initializer_list<int> panels) {
  // A number registered twice keeps the later view. The pointer is taken before the move and stays
  // valid, because moving a unique_ptr leaves the object where it is.
  for (int panel : panels) panels_[panel] = view.get();
  views_.push_back(std::move(view));
}

PanelView* JourneyView::PanelFor(int panel) const {
  const auto found = panels_.find(panel);
  return found != panels_.end() ? found->second : nullptr;
}

PanelView* JourneyView::Current() const { return PanelFor(board_.Model().panelState); }

bool JourneyView::IsOpeningPanel(int panel) {
  return panel == kPanelWagonMaster || panel == kTutorialFirstPage || panel == kTutorialThirdPage;
}

void JourneyView::OnBoardAdded() {
  // The layout is built before the views are told of the Board, so each view's own OnBoardAdded
  // can already read Layout().
  layout_ = MakeEventPanelLayout(board_.Images(), board_.Messages(), board_.width, board_.height);
  for (auto& view : views_) view->OnBoardAdded();
}

void JourneyView::Update() {
  if (PanelView* panel = Current()) panel->Update();
}

void JourneyView::Draw(Graphics& g) {
  if (PanelView* panel = Current()) panel->Draw(g);
}

void JourneyView::KeyDown(int key) {
  GameModel& model = board_.Model();
  // The panel is read before the view acts on the key, because the key may show another panel; the
  // old and the new number are both judged below.
  const int before = model.panelState;
  if (PanelView* view = Current()) view->KeyDown(key);
  // The opening panels are looked at after the panel has taken the key, so a
  // key that turns a tutorial page acts again on the page it turned to: Enter
  // on 391 passes 393 and the choice, Esc on 391 reaches 393 and leaves. Esc
  // and P also leave from the panel they were pressed on (the welcome page).
  const int after = model.panelState;
  const bool leaveKey = key == kKeyP || key == KeyCode::Escape;
  // Leaving wins over the other branches: Esc on the wagon master choice abandons the journey and
  // is never passed on as Enter. The end-of-journey routing is reached only when neither
  // opening-panel case applied.
  if (leaveKey && (IsOpeningPanel(before) || IsOpeningPanel(after))) {
    board_.AbandonJourney();
  } else if (key == KeyCode::Enter && IsOpeningPanel(after)) {
    // The journey starts with the master under the choice's cursor, bonus
    // included, exactly as Enter on the choice itself.
    Panel<WagonMasterPanel>(kPanelWagonMaster).KeyDown(KeyCode::Enter);
  } else if (model.playState == PlayState::Ended) {
    board_.RouteAfterJourney();
  }
}

void JourneyView::MouseMove(int x, int y) {
  if (PanelView* view = Current()) view->MouseMove(x, y);
}

void JourneyView::MouseDown(int x, int y, int clickCode) {
  GameModel& model = board_.Model();
  // This is read before the click, so Back is judged against the panel that was showing when it
  // was pressed, even if the click changed panelState.
  const int panel = model.panelState;
  PanelView* view = Current();
  if (view != nullptr) view->MouseDown(x, y, clickCode);
  if (IsOpeningPanel(panel) && view != nullptr && view->BackClicked()) {
    board_.AbandonJourney();
  } else if (model.playState == PlayState::Ended) {
    board_.RouteAfterJourney();
  }
}

}  // namespace Kit
