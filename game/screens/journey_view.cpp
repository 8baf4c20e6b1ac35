#include "game/screens/journey_view.h"

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/map_panel.h"
#include "game/screens/paused_panel.h"
#include "game/screens/wagon_master_panel.h"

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
}

JourneyView::~JourneyView() = default;

void JourneyView::Add(std::unique_ptr<PanelView> view, std::initializer_list<int> panels) {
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
  const int panel = model.panelState;
  if (PanelView* view = Current()) view->KeyDown(key);
  if (IsOpeningPanel(panel)) {
    if (key == kKeyP || key == KeyCode::Escape) {
      board_.AbandonJourney();
    } else if (key == KeyCode::Enter) {
      model.showPanel(model.tutorialOn ? kPanelTutorialMap : kPanelMap);
    }
  } else if (model.playState == PlayState::Ended) {
    board_.RouteAfterJourney();
  }
}

void JourneyView::MouseMove(int x, int y) {
  if (PanelView* view = Current()) view->MouseMove(x, y);
}

void JourneyView::MouseDown(int x, int y, int clickCode) {
  GameModel& model = board_.Model();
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
