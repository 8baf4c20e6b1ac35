/*
 * Draws and drives the tutorial pages, which are chosen by the model's panelState. PageOf turns
 * that number into a row of kPages. The row decides what lies beneath the page in DrawBackground:
 * the wagon master choice, or the map with its hint. When Leave runs, the same row also decides
 * the side effect and the next panel. Draw stacks, in order, that background, a dark veil over the
 * whole board, the framed message and the Continue button. Input either lights the button or calls
 * Leave.
 */
#include "game/screens/tutorial_panel.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/map_panel.h"
#include "game/screens/wagon_master_panel.h"

namespace Kit {

namespace {

constexpr int kContinueMessage = 273;
constexpr int kCueContinue = 45;
constexpr int kVeilAlpha = 128;
const Color kHintText{0, 0, 0};

// What leaving a page does besides showing the next panel.
enum class OnLeave { Nothing, FreshMasterChoice, FirstStep, TutorialDone };

// One row per tutorial panel, found by the panel number minus kFirstPage.
struct Page {
  bool overMasterChoice;  // drawn over the wagon master choice, else over the map
  int next;               // the panel shown when the page is left
  OnLeave effect;
};
// Pages 390-400 in order; a page's message is its own number.
constexpr std::array<Page, TutorialPanel::kLastPage - TutorialPanel::kFirstPage + 1> kPages{{
    {.overMasterChoice = true, .next = 391, .effect = OnLeave::Nothing},                          // 390 welcome
    {.overMasterChoice = true, .next = 393, .effect = OnLeave::Nothing},                          // 391 point-and-click
    {.overMasterChoice = false, .next = 394, .effect = OnLeave::Nothing},                         // 392 the main screen
    {.overMasterChoice = true, .next = kPanelWagonMaster, .effect = OnLeave::FreshMasterChoice},  // 393 wagon masters
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::FirstStep},                 // 394 the selector
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::Nothing},                   // 395 walk
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::Nothing},                   // 396 settlements
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::Nothing},                   // 397 manage items
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::Nothing},                   // 398 icons
    {.overMasterChoice = false, .next = 400, .effect = OnLeave::TutorialDone},                    // 399 kinds of icons
    {.overMasterChoice = false, .next = kPanelMap, .effect = OnLeave::Nothing},                   // 400 the end
}};

// Both bounds are inclusive: 390 and 400 are pages, 389 and 401 are not.
bool IsPage(int panel) { return panel >= TutorialPanel::kFirstPage && panel <= TutorialPanel::kLastPage; }

// Panel 394 gives index 4, the FirstStep row. Any non-page gives nullptr, which Leave treats as
// nothing to do and DrawBackground treats as the map.
const Page* PageOf(int panel) {
  return IsPage(panel) ? &kPages[static_cast<std::size_t>(panel - TutorialPanel::kFirstPage)] : nullptr;
}

}  // namespace

// The message is inset by two thirds of the nine-slice frame's size on every side. For example, a
// 30-pixel-wide frame gives thirdW 10, so x grows by 20 and the width shrinks by 40. Without the
// frame image the margins are zero.
Rect TutorialPanel::TextArea() const {
  const Rect panel = board_.Journey().Layout().tutorialText;
  const MemoryImage* frame = board_.Images().Get(ImageId::IDB_DISC_BACK);
  const int thirdW = frame != nullptr ? frame->GetWidth() / 3 : 0;
  const int thirdH = frame != nullptr ? frame->GetHeight() / 3 : 0;
  return Rect(panel.mX + 2 * thirdW, panel.mY + 2 * thirdH, panel.mWidth - 4 * thirdW, panel.mHeight - 4 * thirdH);
}

// Every page uses this one rectangle, which lets Leave test the mouse against it after switching
// pages.
Rect TutorialPanel::ContinueButton() const { return board_.Journey().Layout().tutorialContinue; }

// --- input -------------------------------------------------------------------

void TutorialPanel::Leave() {
  GameModel& model = board_.Model();
  const Page* page = PageOf(model.panelState);
  if (page == nullptr) return;
  switch (page->effect) {
    case OnLeave::FreshMasterChoice:
      // The choice opens on the first master, whatever was hovered before.
      board_.Journey().Panel<WagonMasterPanel>(kPanelWagonMaster).Reset();
      break;
    case OnLeave::FirstStep: model.tutorialStep = 1; break;
    case OnLeave::TutorialDone: model.tutorialOn = false; break;
    case OnLeave::Nothing: break;
  }
  // showPanel changes panelState, so the IsPage test below sees the new panel. For example,
  // leaving 393 opens the wagon master choice, which is not a page, so the hand is hidden.
  model.showPanel(page->next);
  // The next page has its "Continue" in the same place; any other panel
  // sets the pointer's shape at the next move.
  board_.ShowHand(IsPage(model.panelState) && ContinueButton().Contains(board_.MouseX(), board_.MouseY()));
}

// Any key leaves the page; the key code is ignored.
void TutorialPanel::KeyDown(int) { Leave(); }

void TutorialPanel::MouseMove(int x, int y) { board_.ShowHand(ContinueButton().Contains(x, y)); }

void TutorialPanel::MouseDown(int x, int y, int) {
  // Presses outside the button are ignored; the cue plays before the page changes.
  if (!ContinueButton().Contains(x, y)) return;
  board_.Audio().PlayCue(kCueContinue);
  Leave();
}

// --- drawing -----------------------------------------------------------------

void TutorialPanel::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  const int panel = board_.Model().panelState;
  DrawBackground(g);

  // The veil is drawn after the background and before the frame. Drawn later, it would darken the
  // message and the button too.
  g.SetColor(Color(0, 0, 0, kVeilAlpha));
  g.FillRect(0, 0, layout.boardWidth, layout.boardHeight);

  // Without the frame image only the frame is skipped; the text and button still draw.
  if (MemoryImage* frame = images.Get(ImageId::IDB_DISC_BACK)) g.DrawNineSlice(layout.tutorialText, frame);
  // The panel number is also the number of the page's message.
  DrawPanelText(g, images, TextArea(), board_.Messages().text(panel), panel_colors::kText);

  const Rect button = ContinueButton();
  // The label lights from the mouse position at drawing time, matching the hand set in MouseMove.
  const bool lit = button.Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, images, button, board_.Messages().text(kContinueMessage),
                  lit ? panel_colors::kLabelLit : panel_colors::kText);
}

void TutorialPanel::DrawBackground(Graphics& g) const {
  const Page* page = PageOf(board_.Model().panelState);
  if (page != nullptr && page->overMasterChoice) {
    // The wagon master panel draws itself in full, so its portraits and cursor show under the
    // veil.
    if (PanelView* choice = board_.Journey().PanelFor(kPanelWagonMaster)) choice->Draw(g);
    return;
  }
  DrawMapBeneath(board_, g);
  // The hint is drawn only when the tips option is nonzero and the page lies over the map.
  if (board_.Model().options.optTips != 0) DrawHint(g);
}

void TutorialPanel::DrawHint(Graphics& g) const {
  const auto* map = dynamic_cast<const MapPanel*>(board_.Journey().PanelFor(kPanelMap));
  Font* font = board_.Images().Small();
  // Nothing is drawn unless the map panel is a MapPanel, a small font exists and the hint is
  // non-empty.
  if (map == nullptr || font == nullptr || map->HintText().empty()) return;
  const std::string& hint = map->HintText();
  const Rect box = bar_.HintBox();
  const int height = Graphics::MeasureWrappedHeight(font, box.mWidth, hint);
  // The font and colour are set on text, which is built from g, not on g itself.
  Graphics text(g);
  text.SetFont(font);
  text.SetColor(kHintText);
  // Centred vertically: a box at y 500 with height 40 and text 20 high starts the text at y 510.
  text.WriteWrapped(Rect(box.mX, box.mY + (box.mHeight - height) / 2, box.mWidth, height), hint, -1, 0);
}

}  // namespace Kit
