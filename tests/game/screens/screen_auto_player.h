// An automatic player of whole journeys on the real Board, for the screens'
// soak test. It reads the model the way a player reads the screen (the map,
// the numbers, the buttons lit or grey) and chooses with the automatic
// player's strategy (game/model/auto_strategy.h), but it acts only as a
// player can: keys, pointer moves and clicks handed to the widget manager,
// on the tiles and buttons where the screens draw them. It starts at the
// main menu, takes New Game, the skill level and the wagon master, walks,
// answers every panel until the journey ends, and follows the end to the
// menu it leads to. After every update it checks the journey's invariants.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/model/auto_player.h"
#include "game/model/game_model.h"
#include "game/screens/board_screen.h"

namespace Kit {
class Board;
class WidgetManager;
}  // namespace Kit

namespace Kit::testing {

// How the journey's end is played: the arrival's tally and the score button.
enum class TallyEnd { SkipByEnter, SkipByClick, RunToTheEnd };
enum class ScoreChoice { PlayAgain = 0, MainMenu = 1, ViewTerritories = 2 };

struct ScreenJourney {
  Difficulty level = Difficulty::Easy;
  WagonMaster master = WagonMaster::BankerBen;
  std::int64_t seed = 0;  // the clock second the journey is set up with
  int updateBound = kDefaultUpdateBound;
  int reactionUpdates = kDefaultReactionUpdates;
  // Updates between two frames drawn; every panel is also drawn once when
  // it first shows in the journey. 0 draws nothing.
  int drawEvery = 500;
  TallyEnd tally = TallyEnd::SkipByEnter;
  ScoreChoice score = ScoreChoice::MainMenu;
  // Pause once on the map (Esc, P or the pause button) and resume from the
  // main menu.
  bool pauseOnce = true;
};

struct ScreenJourneyReport {
  JourneyEnd end = JourneyEnd::Stuck;
  int updates = 0;
  int framesDrawn = 0;
  BoardScreen screenAfter = BoardScreen::Journey;
  // Broken invariants and answers that did not do what the screen offered,
  // the first of each kind.
  std::vector<std::string> violations;
  // Buttons the player wanted that the keys could not reach (the pointer
  // then did it): worth knowing, not wrong in themselves.
  std::vector<std::string> notes;
  std::set<int> panelsMet;
};

class ScreenAutoPlayer {
 public:
  // The Board must be in the manager, focused and on the main menu with no
  // journey.
  ScreenAutoPlayer(WidgetManager& manager, Board& board);
  ScreenAutoPlayer(const ScreenAutoPlayer&) = delete;
  ScreenAutoPlayer& operator=(const ScreenAutoPlayer&) = delete;
  ~ScreenAutoPlayer();

  ScreenJourneyReport Play(const ScreenJourney& journey);

 private:
  struct State;
  WidgetManager& manager_;
  Board& board_;
  std::unique_ptr<State> state_;
};

// One journey on a Board of its own (a fresh model and fresh generators,
// every level unlocked so each master can be chosen).
ScreenJourneyReport PlayOnFreshBoard(const ScreenJourney& journey);

}  // namespace Kit::testing
