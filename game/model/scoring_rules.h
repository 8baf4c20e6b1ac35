// The arrival score as plain functions: the six parts, the phrases of the
// settlers' new life and the entry into the ten best scores. The GameModel's
// completeJourney and confirmScore (scoring_rules.cpp) are built on them.
#pragma once

#include <array>
#include <cstdint>

#include "game/model/journey_tables.h"
#include "game/model/player_progress.h"
#include "game/model/score_tables.h"

namespace Kit {

// What the score depends on, taken at the moment of arrival.
struct ArrivalState {
  Difficulty level = Difficulty::Easy;
  std::int32_t food = 0;
  std::int32_t money = 0;
  std::int32_t settlers = 0;
  std::int32_t townWinters = 0;
  std::int32_t winterStrikes = 0;
  bool legendaryFound = false;
};

// Which of the best entry's figures this arrival beats (strictly).
struct ArrivalRecords {
  bool settlers = false;
  bool money = false;
  bool score = false;
};

ScoreParts computeScoreParts(const ArrivalState& arrival);
std::int32_t scoreTotal(const ScoreParts& parts);
ArrivalRecords compareWithBest(const BestScore& best, std::int32_t settlers, std::int32_t money, std::int32_t total);

int moneyPhrase(std::int32_t money);
int settlersPhrase(std::int32_t settlers, bool settlersRecord);
int landPhrase(std::int32_t money, bool moneyRecord);
// roll is the sum of the two randBelow(10) draws of the arrival.
int ranchPhrase(int roll, std::int32_t money, std::int32_t settlers, const ArrivalRecords& records);

// Inserts entry before the first score below its total (an equal total goes
// below); the tenth entry drops out. Returns the place taken (0 best) or -1
// when the total does not enter the list.
int placeBestScore(std::array<BestScore, kBestScoreCount>& scores, const BestScore& entry);

}  // namespace Kit
