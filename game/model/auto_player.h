// A headless automatic player of whole journeys, for soak tests and balance
// reports. It drives the GameModel only through its public operations, as
// the board and the panels would: it starts a journey, chooses the wagon
// master, points the selector and confirms on the map, calls update() once
// per frame and answers every panel the way a sensible player would, one
// answer at a time and each a little after the panel (or its last answer)
// showed. After every answer and every update it checks the journey's
// invariants (journey_invariants.h), and that nothing replaces the arrival
// or the lost-journey panel before the player has answered it.
//
// It plays on what the screens show: terrain, icons, towns, trading posts,
// discovered hostile land and the quantities, never hidden state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game_model.h"

namespace Kit {

inline constexpr int kDefaultUpdateBound = 200000;
// Updates a player takes to answer a panel (a quick reader: a quarter of a
// second). The journey goes on updating meanwhile, as it does on screen.
inline constexpr int kDefaultReactionUpdates = 25;

struct AutoJourney {
  Difficulty level = Difficulty::Easy;
  WagonMaster master = WagonMaster::BankerBen;
  std::int64_t seed = 0;  // the clock second of startJourney
  int updateBound = kDefaultUpdateBound;
  int reactionUpdates = kDefaultReactionUpdates;
  // Optional: told of every new panel, with the update count (for tracing).
  std::function<void(const GameModel&, int update)> panelShown;
};

enum class JourneyEnd {
  Arrived,  // reached the destination and was scored
  Lost,     // no wagon left
  Stuck,    // the update bound was hit (counted as a violation)
};

struct JourneyReport {
  JourneyEnd end = JourneyEnd::Stuck;
  ScoreParts scoreParts{};  // of an arrival
  std::int32_t score = 0;   // of an arrival: finalScore after the score panel
  int updates = 0;
  // The first violation of each rule (the same words before the numbers),
  // in the order first seen.
  std::vector<std::string> violations;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(GameModel& model);
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;
  ~AutoPlayer();

  // Plays one journey from startJourney to its end on the player's model.
  JourneyReport play(const AutoJourney& journey);

 private:
  struct State;
  GameModel& model_;
  std::unique_ptr<State> state_;
};

// The default texts of every message, as the game has them without game.dat.
MessageTable builtInMessages();

// Plays one journey on a fresh model (with fresh generators, as the first
// journey of a new process) without sound and without a player folder.
JourneyReport playFreshJourney(const MessageTable& messages, const AutoJourney& journey);

}  // namespace Kit
