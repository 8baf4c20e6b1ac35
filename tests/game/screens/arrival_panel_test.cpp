/*
 * Checks the arrival panel that ends a journey. A tally moves six score parts into the final score
 * one line at a time, each line shows its own title and "+N" text, and the panel reacts to input
 * and drawing on the Board. The tally is driven two ways: StepTally is called with chosen update
 * counts on a hand-built model, or the Board's updates run it as the game does. Model fields carry
 * the tally state. scoreParts and tallyRemaining hold the six parts, tallyIndex the line being
 * counted, tallyPhase whether that line waits (0), counts (1) or is done (2), and finalScore the
 * running total.
 */
#include "game/screens/arrival_panel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/arrival_tally.h"
#include "game/screens/journey_view.h"
#include "tests/game/screens/board_cue_support.h"
#include "tests/game/screens/journey_end_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

class ArrivalPanelTest : public JourneyEndTest {
 protected:
  // This is the journey view's panel for kPanelArrival, reached as an ArrivalPanel.
  ArrivalPanel& Panel() { return board.Journey().Panel<ArrivalPanel>(kPanelArrival); }
  // The tally's texts as the panel shows them now.
  TallyTexts Texts() const { return CurrentTallyTexts(host.model, host.messages); }
  // Line 0 of a tally holding `part`, the other lines empty.
  void OneLineTally(std::int32_t part) {
    GameModel& m = host.model;
    // The panel is shown first because the tally steps only while the arrival panel is up.
    m.showPanel(kPanelArrival);
    m.scoreParts = {part, 0, 0, 0, 0, 0};
    m.tallyRemaining = m.scoreParts;
    m.tallyIndex = 0;
    m.tallyPhase = 0;
    m.finalScore = 0;
  }
};

// --- the tally's pacing ------------------------------------------------------

TEST_F(ArrivalPanelTest, ALineWaitsForTheBeatThenMovesInFourteenthsEveryThirdUpdate) {
  struct Case {
    std::int32_t part;
    std::vector<std::int32_t> moves;  // what each step moved into the score
    int countedAt;                    // the update the line was fully counted
  };
  // A part of 100 moves in fourteen steps of 7 (a fourteenth rounded down), and a fifteenth step
  // of 2 brings in the rest.
  const std::vector<std::int32_t> sevens(14, 7);
  std::vector<std::int32_t> hundred = sevens;
  hundred.push_back(2);
  // Counting starts at the beat on update 150 and moves on every third update after it. For 100
  // the fifteenth move, at 195, ends the line. For 28 the fourteen 2s are in by 192, but the line
  // is marked counted only at the fifteenth step, 195. For 5 and 0, whose fourteenth rounds to 0,
  // the first step at 153 ends the line.
  const Case cases[] = {
      {.part = 100, .moves = hundred, .countedAt = 150 + 3 * 15},
      {.part = 5, .moves = {5}, .countedAt = 153},
      {.part = 28, .moves = std::vector<std::int32_t>(14, 2), .countedAt = 150 + 3 * 15},
      {.part = 0, .moves = {}, .countedAt = 153},
  };
  GameModel& m = host.model;
  for (const Case& c : cases) {
    OneLineTally(c.part);
    std::vector<std::int32_t> moves;
    int countedAt = -1, nextLineAt = -1;
    for (int count = 1; count <= 400 && nextLineAt < 0; ++count) {
      const std::int32_t before = m.finalScore;
      StepTally(m, count);
      if (m.finalScore != before) {
        moves.push_back(m.finalScore - before);
        // A move must fall on a multiple of 3 and strictly after the beat at 150.
        EXPECT_EQ(count % 3, 0) << c.part << " moved at " << count;
        EXPECT_GT(count, 150) << c.part;
      }
      // The running score and what is left always make the part.
      EXPECT_EQ(m.finalScore + m.tallyRemaining[0], c.part) << c.part << " at " << count;
      // This records the first update seen in phase 2.
      if (m.tallyPhase == 2 && countedAt < 0) countedAt = count;
      if (m.tallyIndex == 1) nextLineAt = count;
    }
    EXPECT_EQ(moves, c.moves) << c.part;
    EXPECT_EQ(countedAt, c.countedAt) << c.part;
    EXPECT_EQ(nextLineAt, 300) << c.part;  // the next beat after counting
    // Moving to the next line drops the phase back to 0, so that line waits for its own beat.
    EXPECT_EQ(m.tallyPhase, 0) << c.part;
    EXPECT_EQ(m.finalScore, c.part);
  }
}

TEST_F(ArrivalPanelTest, ALeftoverNoRuleProducesStillEndsItsLine) {
  // A remainder that does not fit the part (a negative one, or more than
  // the part) must not hold the tally for ever.
  for (const std::int32_t left : {-3, 9}) {
    OneLineTally(5);
    host.model.tallyRemaining[0] = left;
    // With the line mid-count, one step at update 3, a multiple of 3, must finish it.
    host.model.tallyPhase = 1;
    StepTally(host.model, 3);
    EXPECT_EQ(host.model.tallyPhase, 2) << left;
    EXPECT_EQ(host.model.tallyRemaining[0], 0) << left;
    // The score takes the odd remainder as it stands, -3 or 9, rather than the part 5.
    EXPECT_EQ(host.model.finalScore, left);
  }
}

TEST_F(ArrivalPanelTest, TheTallyStepsOnlyOnTheArrivalPanel) {
  OneLineTally(100);
  // With the map panel showing, 300 updates pass two beats and still nothing starts or moves.
  host.model.showPanel(kPanelMap);
  for (int count = 1; count <= 300; ++count) StepTally(host.model, count);
  EXPECT_EQ(host.model.tallyPhase, 0);
  EXPECT_EQ(host.model.finalScore, 0);
}

// --- the texts ---------------------------------------------------------------

TEST_F(ArrivalPanelTest, EachLineShowsItsTitleAndWhatIsLeftOfItsPart) {
  struct Case {
    const char* name;
    int line;
    int townWinters, winterStrikes;
    bool legendary;
    std::string title, text;
  };
  const Case cases[] = {
      {"completion", 0, 0, 0, false, "Journey Completed!", "+44 for completion."},
      {"one season", 1, 0, 0, false, "Great! You finished in only one season!",
       "+1000 Bonus for completing trip in one season."},
      {"town winters", 1, 2, 0, false, "Good Job.  You didn't get stuck in winter.",
       "+500 Bonus for not getting stuck in winter."},
      {"caught in the open: the completion texts stay", 1, 1, 1, false, "Journey Completed!", "+44 for completion."},
      {"food", 2, 0, 0, false, "You have 300 in food left.", "+300 Bonus for food remaining."},
      {"money", 3, 0, 0, false, "You amassed 150 dollars.", "+150 Bonus for money remaining."},
      {"treasure found", 4, 0, 0, true, "Excellent, you found the legendary bonus!", "+1000 Legendary Bonus!"},
      {"no treasure", 4, 0, 0, false, "You didn't find the legendary bonus but maybe next time.",
       "+1000 Legendary Bonus!"},
      {"settlers", 5, 0, 0, false, "You've arrived with 20 settlers, starting a new life!",
       "+4000 for living settlers."},
  };
  GameModel& m = host.model;
  m.food = 300;
  m.money = 150;
  m.settlers = 20;
  // The legendary line keeps its 1000 text whether or not the treasure was found; only its title
  // changes.
  m.tallyRemaining = {44, 0, 300, 150, 1000, 4000};
  for (const Case& c : cases) {
    m.tallyIndex = c.line;
    m.townWinters = c.townWinters;
    m.winterStrikes = c.winterStrikes;
    m.legendaryFound = c.legendary;
    if (c.line == 1) m.tallyRemaining[1] = c.townWinters == 0 ? 1000 : c.winterStrikes == 0 ? 500 : 0;
    const TallyTexts texts = Texts();
    EXPECT_EQ(texts.title, c.title) << c.name;
    EXPECT_EQ(texts.line, c.text) << c.name;
  }
}

// --- the panel on the Board ----------------------------------------------------

TEST_F(ArrivalPanelTest, TheWholeTallyCountsEveryLineInOrderThenOpensTheScore) {
  Arrive(300, 150, 20);
  ASSERT_EQ(host.model.panelState, kPanelArrival);
  // The total is checked before the run, so the final score below can be compared against it.
  ASSERT_EQ(Total(), 5550);
  std::vector<std::string> titles;
  std::int32_t shown = 0;
  // Updates run until the panel leaves arrival, capped at 3000. A title is kept only when it
  // differs from the last one, so each line shows up once, in order.
  for (int update = 0; update < 3000 && host.model.panelState == kPanelArrival; ++update) {
    Updates(1);
    if (host.model.panelState != kPanelArrival) break;
    EXPECT_GE(host.model.finalScore, shown);  // "Your Score" only counts up
    shown = host.model.finalScore;
    const std::string title = Texts().title;
    if (titles.empty() || titles.back() != title) titles.push_back(title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Journey Completed!", "Great! You finished in only one season!",
                                              "You have 300 in food left.", "You amassed 150 dollars.",
                                              "You didn't find the legendary bonus but maybe next time.",
                                              "You've arrived with 20 settlers, starting a new life!"}));
  EXPECT_EQ(host.model.panelState, kPanelScore);
  EXPECT_EQ(host.model.finalScore, 5550);
  // rfind with position 0 matches only at the start, so this checks that closingText begins with
  // the total.
  EXPECT_EQ(host.model.closingText.rfind("TOTAL SCORE: 5550!", 0), 0u) << host.model.closingText;
  EXPECT_EQ(Screen(), BoardScreen::Journey);
}

TEST_F(ArrivalPanelTest, TheTallyWaitsUntilTheArrivalFadeHasSilencedTheJourney) {
  // Bring the update count to one before a beat, then arrive with every cue
  // sounding: the fade needs three updates, so the beat passes unused.
  while (board.GetUpdateCount() % 150 != 149) Updates(1);
  BoardCues cues(host.audio);
  cues.LoadAll();
  Arrive(300, 150, 20);
  Updates(1);
  // The beat comes while the cues are still fading, so ArrivalTallyMayRun is false and phase 0
  // stays.
  ASSERT_EQ(board.GetUpdateCount() % 150, 0);
  EXPECT_FALSE(board.Music().ArrivalTallyMayRun());
  EXPECT_EQ(host.model.tallyPhase, 0);
  // After 149 more updates the fade has finished, yet the tally still waits, because it starts
  // only on a beat.
  Updates(149);
  ASSERT_EQ(board.GetUpdateCount() % 150, 149);
  EXPECT_TRUE(board.Music().ArrivalTallyMayRun());
  EXPECT_EQ(host.model.tallyPhase, 0);
  Updates(1);  // the next beat
  EXPECT_EQ(host.model.tallyPhase, 1);
}

TEST_F(ArrivalPanelTest, EnterOrAClickShowsTheScorePanelWithTheFullTotalAtOnce) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Enter", [&] { Key(KeyCode::Enter); }},
      {"click", [&] { Click(20, 580); }},
  };
  for (const auto& [name, skip] : ways) {
    Arrive(300, 150, 20);
    // By update 200 the first line is partly counted, so the skip must add only what the tally has
    // not.
    Updates(200);  // part of the first line is already counted
    ASSERT_GT(host.model.finalScore, 0) << name;
    ASSERT_LT(host.model.finalScore, 5550) << name;
    skip();
    EXPECT_EQ(host.model.panelState, kPanelScore) << name;
    EXPECT_EQ(host.model.finalScore, 5550) << name;
    // Every remaining part is emptied, so nothing can be counted a second time.
    EXPECT_EQ(host.model.tallyRemaining, ScoreParts{}) << name;
    EXPECT_EQ(Screen(), BoardScreen::Journey) << name;
    // Skipping ends the tally, not the journey.
    EXPECT_EQ(host.model.playState, PlayState::Running) << name;
  }
}

TEST_F(ArrivalPanelTest, OtherKeysDoNothing) {
  Arrive(300, 150, 20);
  // Unary plus makes each key constant an int, so the braced list has a single element type
  // alongside the character codes.
  for (const int key : {+KeyCode::Tab, +KeyCode::Left, +KeyCode::Up, +KeyCode::Right, +KeyCode::Down,
                        +KeyCode::Escape, int{'P'}, int{'A'}, int{' '}}) {
    Key(key);
    EXPECT_EQ(host.model.panelState, kPanelArrival) << key;
    // The score staying 0 shows that no key skipped the tally.
    EXPECT_EQ(host.model.finalScore, 0) << key;
    EXPECT_EQ(Screen(), BoardScreen::Journey) << key;
    EXPECT_EQ(host.model.playState, PlayState::Running) << key;
  }
}

TEST_F(ArrivalPanelTest, TheSunsetTurnsEveryFifteenthUpdateThroughItsFiveCells) {
  Arrive(300, 150, 20);
  const MemoryImage* sunset = host.Images().Get(ImageId::IDB_SUNSET);
  ASSERT_NE(sunset, nullptr);
  std::vector<int> cells{Panel().SceneFrame()};
  // 90 updates are six turns of 15, so seven cells are recorded, counting the first. Each turn
  // falls on a multiple of 15 and advances the cell by one, modulo 5.
  for (int update = 0; update < 6 * 15; ++update) {
    Updates(1);
    const int cell = Panel().SceneFrame();
    if (cell != cells.back()) {
      EXPECT_EQ(board.GetUpdateCount() % 15, 0);
      cells.push_back(cell);
    }
  }
  ASSERT_EQ(cells.size(), 7u);
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], (cells[i - 1] + 1) % 5);

  // The cell shown is drawn centred under the description.
  const MemoryImage& frame = Frame();
  bool found = false;
  for (int y = 0; y + sunset->GetCellHeight() <= 600 && !found; ++y)
    found = ShowsCell(frame, *sunset, Panel().SceneFrame(), (800 - sunset->GetCellWidth()) / 2, y);
  EXPECT_TRUE(found);
}

TEST_F(ArrivalPanelTest, TheTallyLinesAreWrittenUnderTheScene) {
  Arrive(300, 150, 20);
  const MemoryImage& frame = Frame();
  const EventPanelLayout& layout = board.Journey().Layout();
  const int fh = layout.fontHeight;
  // The three lines: the title, the "+%d" line and "Your Score".
  for (int row = 4; row >= 2; --row) {
    // Rows 4, 3 and 2 are counted up from the bottom, and each box starts fontAscent above y = 600
    // − row × fontHeight.
    const Rect line(100, 600 - row * fh - layout.fontAscent, 600, fh);
    // More than 20 pixels of the text colour in a box show that its line was written.
    EXPECT_GT(CountMenuColour(frame, line, Color(128, 64, 16)), 20) << row;
  }
}

}  // namespace
}  // namespace Kit::testing
