/*
 * Drives the event message panel, the legendary-find panel and the shelterless-winter panel
 * through the shared EventPanelTest fixture. Each case shows an event with ShowEvent and sets
 * model flags. It then sends keys, clicks, pointer moves or updates. Finally it checks the panel
 * state, the event flag, the tutorial step and the cues drained by TakeCues. Drawing checks count
 * pixels of a panel colour inside a layout rectangle within a small tolerance.
 */
#include "game/screens/message_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/legendary_panel.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// Cue numbers as the cue sink records them: 48 for a good acknowledgement, 49 for a bad one.
constexpr int kCueGood = 48;
constexpr int kCueBad = 49;
// Panel numbers as stored in the model's panelState.
constexpr int kPanelOutcome = 268;
constexpr int kPanelTooHeavy = 81;
constexpr int kPanelItemsWarning = 401;
constexpr int kPanelWinter = 212;
constexpr int kPanelTutorialMetEvent = 399;
// The panel the too-heavy notice leads to once its queued event runs.
constexpr int kStartTownStore = 75;
constexpr int kKeyP = 'P';
// Labels are blended over the translucent box: a channel may be off by a few.
constexpr int kTextTolerance = 3;

// Mixes Enter, Escape, arrows, Tab and plain characters to show that no key is treated differently
// on a message.
const std::vector<int> kAnyKeys = {KeyCode::Enter, KeyCode::Escape, KeyCode::Left, KeyCode::Down,
                                   KeyCode::Tab,   kKeyP,           int{'A'},      int{' '}};

class MessagePanelTest : public EventPanelTest {
 protected:
  // Shows the storm picture on the given panel, the plain outcome message by default, then sets
  // resultIsBad as asked.
  void ShowOutcome(bool bad, int panel = kPanelOutcome) {
    ShowEvent(panel, EventPicture::IDB_EVT_STORM, "The storm passed.");
    Model().resultIsBad = bad;
  }
  Rect Ok() { return Layout().okButton; }
};

// ---- dismissing -----------------------------------------------------------------

TEST_F(MessagePanelTest, AnyKeyDismissesAMessageToTheMap) {
  // Each key gets a fresh message. TakeCues drains the sink, so every pass sees exactly one cue.
  for (const int key : kAnyKeys) {
    ShowOutcome(false);
    Key(key);
    EXPECT_EQ(Model().panelState, kPanelMap) << key;
    EXPECT_FALSE(Model().eventActive) << key;
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueGood}) << key;
  }
}

TEST_F(MessagePanelTest, EveryOrdinaryMessageAcknowledgesByItsResult) {
  struct Case {
    int panel;
    bool bad;
    int cue;
  };
  // Bad results play cue 49 and good ones cue 48. In every case resultIsBad is false after
  // dismissal.
  const Case cases[] = {{68, false, kCueGood},  {69, true, kCueBad},    {88, true, kCueBad},
                        {88, false, kCueGood},  {163, false, kCueGood}, {171, true, kCueBad},
                        {172, false, kCueGood}, {173, false, kCueGood}, {268, true, kCueBad}};
  for (const Case& c : cases) {
    ShowOutcome(c.bad, c.panel);
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelMap) << c.panel;
    EXPECT_FALSE(Model().eventActive) << c.panel;
    EXPECT_FALSE(Model().resultIsBad) << c.panel;
    EXPECT_EQ(TakeCues(), std::vector<int>{c.cue}) << c.panel;
  }
}

// The same sequence is run once by key and once by click. The gold message is shown without
// setting resultIsBad, so it sounds good only if dismissing the bad outcome cleared the flag.
TEST_F(MessagePanelTest, ABadOutcomeDoesNotMakeTheNextGoodOneSoundBad) {
  for (const bool byClick : {false, true}) {
    ShowOutcome(true);
    byClick ? ClickOn(Ok()) : Key(KeyCode::Enter);
    EXPECT_FALSE(Model().resultIsBad);
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueBad});
    ShowEvent(kPanelOutcome, EventPicture::IDB_EVT_GOLD, "You found gold.");
    byClick ? ClickOn(Ok()) : Key(KeyCode::Enter);
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueGood});
  }
}

TEST_F(MessagePanelTest, OnlyAClickOnOkDismisses) {
  ShowOutcome(false);
  const Rect ok = Ok();
  // Right() and Bottom() are exclusive edges, so these four points lie one pixel outside each side
  // of OK. None of them dismisses or cues, while the top-left corner pixel itself does.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {ok.mX - 1, CentreY(ok)}, {ok.Right(), CentreY(ok)}, {CentreX(ok), ok.mY - 1}, {CentreX(ok), ok.Bottom()}}) {
    Click(x, y);
    EXPECT_EQ(Model().panelState, kPanelOutcome) << x << "," << y;
  }
  EXPECT_TRUE(TakeCues().empty());
  Click(ok.mX, ok.mY);
  EXPECT_EQ(Model().panelState, kPanelMap);
  EXPECT_EQ(TakeCues(), std::vector<int>{kCueGood});
}

TEST_F(MessagePanelTest, TheTutorialWaitingForAnEventShowsItsPageInsteadOfTheMap) {
  struct Case {
    bool tutorialOn;
    int step;
    bool byClick;
    int panel, stepAfter;
  };
  // Only a running tutorial at step 5 opens tutorial page 399 and advances to step 6, by key or by
  // click. Steps 4 and 6, or the tutorial off, return to the map with the step unchanged. Every
  // case plays the bad cue.
  const Case cases[] = {{true, 5, false, kPanelTutorialMetEvent, 6},
                        {true, 5, true, kPanelTutorialMetEvent, 6},
                        {true, 4, false, kPanelMap, 4},
                        {true, 6, false, kPanelMap, 6},
                        {false, 5, false, kPanelMap, 5}};
  for (const Case& c : cases) {
    Model().tutorialOn = c.tutorialOn;
    Model().tutorialStep = c.step;
    ShowOutcome(true);
    if (c.byClick) {
      ClickOn(Ok());
    } else {
      Key(KeyCode::Up);
    }
    EXPECT_EQ(Model().panelState, c.panel) << c.step;
    EXPECT_EQ(Model().tutorialStep, c.stepAfter) << c.step;
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueBad}) << c.step;
  }
}

// A second Enter before the next update is ignored: it adds no cue and queues no second event. The
// too-heavy notice plays the good cue even though resultIsBad is set. One update runs the queued
// event, which empties the queue and leaves the panel at the starting town's store.
TEST_F(MessagePanelTest, TooHeavyOpensTheWagonsOwnPanelOnce) {
  Model().pushPanel(kPanelMap);  // as the walk does before showing the notice
  ShowEvent(kPanelTooHeavy, EventPicture::IDB_EVT_BROKEN_WAGON, "Too heavy.");
  Model().resultIsBad = true;
  Key(KeyCode::Enter);
  Key(KeyCode::Enter);  // before the next update: already acknowledged
  EXPECT_FALSE(Model().eventActive);
  EXPECT_EQ(TakeCues(), std::vector<int>{kCueGood});
  EXPECT_EQ(Model().events.size(), 1u);
  Updates(1);
  EXPECT_EQ(Model().panelState, kStartTownStore);  // the journey starts in the starting town
  EXPECT_TRUE(Model().events.empty());
}

TEST_F(MessagePanelTest, TheItemsWarningGoesBackToThePanelItInterrupted) {
  struct Case {
    std::vector<int> stack;
    int panel;
  };
  // The warning returns to the panel on top of the return stack, or to the map when the stack is
  // empty. It plays the good cue despite the bad result and leaves tutorial step 5 alone.
  const Case cases[] = {{{kStartTownStore}, kStartTownStore}, {{kPanelMap}, kPanelMap}, {{}, kPanelMap}};
  for (const Case& c : cases) {
    Model().panelReturnStack.clear();
    for (const int panel : c.stack) Model().pushPanel(panel);
    Model().tutorialOn = true;
    Model().tutorialStep = 5;  // the warning is no event met
    ShowEvent(kPanelItemsWarning, EventPicture::IDB_EVT_ABANDONEDWAGON, "Left behind.");
    Model().resultIsBad = true;
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, c.panel);
    EXPECT_FALSE(Model().eventActive);
    EXPECT_EQ(Model().tutorialStep, 5);
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueGood});
  }
}

// ---- pointer and drawing -------------------------------------------------------------

TEST_F(MessagePanelTest, TheHandAndTheLitLabelShowOverOk) {
  // One pixel above OK the cursor stays 0 and the label is in the plain text colour. Over OK the
  // cursor is 1 and the lit colour replaces the text colour entirely. After dismissal the cursor
  // is back to 0.
  ShowOutcome(false);
  Move(CentreX(Ok()), Ok().mY - 1);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(CountColour(Frame(), Ok(), panel_colors::kLabelLit, kTextTolerance), 0);
  EXPECT_GT(CountColour(Frame(), Ok(), panel_colors::kText, kTextTolerance), 5);
  MoveOver(Ok());
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(CountColour(Frame(), Ok(), panel_colors::kLabelLit, kTextTolerance), 5);
  EXPECT_EQ(CountColour(Frame(), Ok(), panel_colors::kText, kTextTolerance), 0);
  SaveFrame("message_268");
  Key(KeyCode::Enter);
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(MessagePanelTest, ThePictureAndTheMessageShowOnTheEventPanel) {
  ShowOutcome(false);
  const MemoryImage* storm = host.Images().Get(ImageId::IDB_EVT_STORM);
  ASSERT_NE(storm, nullptr);
  const Rect panel = Layout().eventPanel;
  const MemoryImage& frame = Frame();
  // The picture must fill the event panel from its top-left corner down to the top of the text
  // area, and the text must leave more than 50 pixels in its colour.
  EXPECT_TRUE(ShowsPictureAbove(frame, *storm, panel.mX, panel.mY, Layout().eventText.mY));
  EXPECT_GT(CountColour(frame, Layout().eventText, panel_colors::kText, kTextTolerance), 50);
}

TEST_F(MessagePanelTest, NothingOfThePanelShowsWithoutAPicture) {
  ShowOutcome(false);
  // With no picture, neither the OK label nor the text is drawn, but keys are still handled.
  Model().eventPicture = pictureId(EventPicture::None);
  MoveOver(Ok());
  const MemoryImage& frame = Frame();
  EXPECT_EQ(CountColour(frame, Ok(), panel_colors::kLabelLit, kTextTolerance), 0);
  EXPECT_EQ(CountColour(frame, Layout().eventText, panel_colors::kText, kTextTolerance), 0);
  Key(KeyCode::Enter);  // still answers
  EXPECT_EQ(Model().panelState, kPanelMap);
}

// ---- legendary finds --------------------------------------------------------------------

class LegendaryPanelTest : public MessagePanelTest {
 protected:
  void ShowFind(int panel) {
    ShowEvent(panel, EventPicture::IDB_EVT_UBER_TEMPLE, "You find a lost native temple.");
    // Tutorial step 5 would lead to the tutorial page after an ordinary message; here it lets the
    // test show that a find ignores it.
    Model().resultIsBad = true;  // left over: a find is never acknowledged as bad news
    Model().tutorialOn = true;
    Model().tutorialStep = 5;
  }
};

TEST_F(LegendaryPanelTest, AnyKeyOrOkFinishesTheFindSilently) {
  // For each find panel, every key closes to the map. A click one pixel left of OK does nothing,
  // and a click on OK closes. None of this plays a cue or moves the tutorial step.
  for (const int panel : {139, 140, 141}) {
    for (const int key : kAnyKeys) {
      ShowFind(panel);
      Key(key);
      EXPECT_EQ(Model().panelState, kPanelMap) << panel << " " << key;
      EXPECT_FALSE(Model().eventActive);
    }
    ShowFind(panel);
    Click(Ok().mX - 1, CentreY(Ok()));
    EXPECT_EQ(Model().panelState, panel);
    ClickOn(Ok());
    EXPECT_EQ(Model().panelState, kPanelMap) << panel;
    EXPECT_EQ(Model().tutorialStep, 5);
  }
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(LegendaryPanelTest, TheLargePictureShowsWithItsTextAndOk) {
  ShowFind(140);
  const MemoryImage* temple = host.Images().Get(ImageId::IDB_EVT_UBER_TEMPLE);
  ASSERT_NE(temple, nullptr);
  const Rect panel = Layout().legendaryPanel;
  // The legendary panel is exactly as wide as the temple picture. The row at Bottom() is outside
  // OK, so the cursor stays 0 there.
  EXPECT_EQ(panel.mWidth, temple->GetWidth());
  Move(CentreX(Ok()), Ok().Bottom());
  EXPECT_EQ(host.cursor, 0);
  MoveOver(Ok());
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& frame = Frame();
  EXPECT_TRUE(ShowsPictureAbove(frame, *temple, panel.mX, panel.mY, Layout().legendaryText.mY));
  EXPECT_GT(CountColour(frame, Layout().legendaryText, panel_colors::kText, kTextTolerance), 50);
  EXPECT_GT(CountColour(frame, Ok(), panel_colors::kLabelLit, kTextTolerance), 5);
  SaveFrame("legendary_140");
}

// ---- winter without shelter -----------------------------------------------------------------

class ShelterlessWinterTest : public MessagePanelTest {
 protected:
  void ShowWinter(bool bad = false) {
    // The winter panel is shown with no event picture.
    ShowEvent(kPanelWinter, EventPicture::None, "You were unable to find shelter in time for winter.");
    Model().resultIsBad = bad;
  }
  // Fetches the winter panel object from the journey by its panel number, so its scene frame can
  // be read.
  ShelterlessWinterPanel& Panel() { return board.Journey().Panel<ShelterlessWinterPanel>(kPanelWinter); }
  Rect FullOk() { return Layout().fullScreenOk; }
};

TEST_F(ShelterlessWinterTest, AnyKeyAcknowledgesItAsAMessage) {
  struct Case {
    int key;
    bool bad;
    int step;
    int panel, cue;
  };
  // Keys treat it like an ordinary message: the cue follows resultIsBad, and a running tutorial at
  // step 5 leads to page 399. A step of 0 also turns the tutorial off.
  const Case cases[] = {{KeyCode::Enter, false, 0, kPanelMap, kCueGood},
                        {KeyCode::Escape, true, 0, kPanelMap, kCueBad},
                        {KeyCode::Right, false, 5, kPanelTutorialMetEvent, kCueGood}};
  for (const Case& c : cases) {
    Model().tutorialOn = c.step != 0;
    Model().tutorialStep = c.step;
    ShowWinter(c.bad);
    Key(c.key);
    EXPECT_EQ(Model().panelState, c.panel) << c.key;
    EXPECT_FALSE(Model().eventActive);
    EXPECT_FALSE(Model().resultIsBad);
    EXPECT_EQ(TakeCues(), std::vector<int>{c.cue}) << c.key;
  }
}

TEST_F(ShelterlessWinterTest, ItsOkOnlyClosesThePanel) {
  Model().tutorialOn = true;
  Model().tutorialStep = 5;
  ShowWinter();
  // The event panel's OK area does nothing here. Only the full-screen OK closes to the map, with
  // no cue and no tutorial advance.
  ClickOn(Ok());  // the event panel's place: not this panel's button
  EXPECT_EQ(Model().panelState, kPanelWinter);
  ClickOn(FullOk());
  EXPECT_EQ(Model().panelState, kPanelMap);
  EXPECT_FALSE(Model().eventActive);
  EXPECT_EQ(Model().tutorialStep, 5);
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(ShelterlessWinterTest, TheSnowFallsEveryFifteenthUpdateThroughFivePictures) {
  ShowWinter();
  std::vector<int> cells{Panel().SceneFrame()};
  // In 90 updates the frame must change exactly when the board's update count is a multiple of 15.
  // That gives 90 / 15 = 6 changes and 7 recorded cells, each one past the last modulo 5, so frame
  // 4 wraps to 0.
  for (int update = 0; update < 6 * 15; ++update) {
    Updates(1);
    if (Panel().SceneFrame() == cells.back()) continue;
    EXPECT_EQ(board.GetUpdateCount() % 15, 0);
    cells.push_back(Panel().SceneFrame());
  }
  ASSERT_EQ(cells.size(), 7u);
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], (cells[i - 1] + 1) % 5);

  const MemoryImage* snow = host.Images().Get(ImageId::IDB_SNOWFALL);
  ASSERT_NE(snow, nullptr);
  // The snow cell is centred across the map width, for example (mapWidth - cellWidth) / 2, and
  // drawn 32 pixels down.
  const int x = (Layout().mapWidth - snow->GetCellRect(0).mWidth) / 2;
  EXPECT_TRUE(ShowsCell(Frame(), *snow, Panel().SceneFrame(), x, 32));
}

TEST_F(ShelterlessWinterTest, TheHandAndTheFullScreenLitColourShowOverOk) {
  ShowWinter();
  // One pixel left of the full-screen OK the cursor stays 0 and no lit colour shows. Over it the
  // cursor is 1 and more than 5 pixels take the full-screen lit colour.
  Move(FullOk().mX - 1, CentreY(FullOk()));
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(CountColour(Frame(), FullOk(), panel_colors::kFullScreenOkLit, kTextTolerance), 0);
  MoveOver(FullOk());
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(CountColour(Frame(), FullOk(), panel_colors::kFullScreenOkLit, kTextTolerance), 5);
  SaveFrame("winter_212");
}

}  // namespace
}  // namespace Kit::testing
