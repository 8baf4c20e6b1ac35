// Constant tables of the arrival score: the parts by skill level, the phrase
// ladders of the settlers' new life and the cues of the result.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace Kit {

// The six score parts, in the order the arrival tally counts them.
enum ScorePart : int {
  kScoreCompletion = 0,
  kScoreSeason = 1,
  kScoreFood = 2,
  kScoreMoney = 3,
  kScoreLegendary = 4,
  kScoreSettlers = 5,
};
inline constexpr int kScorePartCount = 6;
using ScoreParts = std::array<std::int32_t, kScorePartCount>;

struct LevelScoring {
  std::int32_t completion;
  std::int32_t seasonNoWinter;          // neither town winters nor winter strikes
  std::int32_t seasonOnlyTownWinters;  // wintered in towns, never caught outside
  std::int32_t foodFactor;             // per food unit left
  std::int32_t moneyFactor;            // per dollar left
  std::int32_t settlerFactor;          // per living settler
  std::int32_t legendary;              // when the legendary treasure was found
};

// Indexed by Difficulty.
inline constexpr std::array<LevelScoring, 3> kLevelScoring = {{
    {.completion = 100, .seasonNoWinter = 1000, .seasonOnlyTownWinters = 500, .foodFactor = 1, .moneyFactor = 1,
     .settlerFactor = 200, .legendary = 1000},
    {.completion = 200, .seasonNoWinter = 2000, .seasonOnlyTownWinters = 1000, .foodFactor = 2, .moneyFactor = 2,
     .settlerFactor = 400, .legendary = 2500},
    {.completion = 300, .seasonNoWinter = 3000, .seasonOnlyTownWinters = 1500, .foodFactor = 3, .moneyFactor = 3,
     .settlerFactor = 800, .legendary = 5000},
}};

// A rung of a phrase ladder: the first rung whose atLeast the value reaches
// gives the phrase. The last rung of each ladder catches everything.
struct PhraseStep {
  std::int32_t atLeast;
  int message;
};

inline constexpr std::int32_t kLowestValue = std::numeric_limits<std::int32_t>::min();

inline constexpr std::array<PhraseStep, 5> kMoneyPhrases = {{
    {.atLeast = 500, .message = 297},
    {.atLeast = 200, .message = 298},
    {.atLeast = 100, .message = 299},
    {.atLeast = 20, .message = 300},
    {.atLeast = kLowestValue, .message = 301},
}};

inline constexpr int kSettlersRecordPhrase = 302;
inline constexpr std::array<PhraseStep, 8> kSettlersPhrases = {{
    {.atLeast = 100, .message = 303},
    {.atLeast = 72, .message = 304},
    {.atLeast = 30, .message = 305},
    {.atLeast = 22, .message = 306},
    {.atLeast = 10, .message = 307},
    {.atLeast = 6, .message = 308},
    {.atLeast = 2, .message = 309},
    {.atLeast = kLowestValue, .message = 310},
}};

inline constexpr int kLandRecordPhrase = 311;
inline constexpr std::array<PhraseStep, 9> kLandPhrases = {{
    {.atLeast = 300, .message = 312},
    {.atLeast = 150, .message = 313},
    {.atLeast = 50, .message = 314},
    {.atLeast = 20, .message = 315},
    {.atLeast = 12, .message = 316},
    {.atLeast = 6, .message = 317},
    {.atLeast = 2, .message = 318},
    {.atLeast = 1, .message = 319},
    {.atLeast = kLowestValue, .message = 320},
}};

// Ranch phrases are 321 + g for g in 0..23.
inline constexpr int kFirstRanchPhrase = 321;
inline constexpr int kRanchPhraseCount = 24;

// The message numbers each phrase of a stored best score may hold; the player
// file reader rejects anything else.
struct MessageRange {
  int first;
  int last;
  bool contains(int n) const { return n >= first && n <= last; }
};
inline constexpr MessageRange kMoneyPhraseRange{297, 301};
inline constexpr MessageRange kSettlersPhraseRange{302, 310};
inline constexpr MessageRange kLandPhraseRange{311, 320};
inline constexpr MessageRange kRanchPhraseRange{kFirstRanchPhrase, kFirstRanchPhrase + kRanchPhraseCount - 1};

// Messages of the arrival and its closing text.
inline constexpr int kEmptyScoreDescription = 284;
inline constexpr int kDescriptionMessage = 345;
inline constexpr int kTotalScoreMessage = 184;
inline constexpr int kUnlockedSeveralMessage = 238;
inline constexpr int kUnlockedOneMessage = 239;
inline constexpr int kAllUnlockedMessage = 240;
inline constexpr int kExtraFoodMessage = 241;
inline constexpr int kExtraMoneyMessage = 242;
inline constexpr int kExtraWagonMessage = 243;
inline constexpr std::array<int, 3> kEncouragementMessages = {244, 245, 246};
inline constexpr int kEasyEncouragementMessage = 57;

// Panels of the end of a journey.
inline constexpr int kPanelArrival = 73;
inline constexpr int kPanelLost = 174;
inline constexpr int kPanelScore = 175;

// Cues of the end of a journey.
inline constexpr int kCueLost = 37;
inline constexpr int kCueLowWin = 38;     // the total did not enter the best scores
inline constexpr int kCueMiddleWin = 39;  // places two to ten
inline constexpr int kCueHighWin = 40;    // a new first place

}  // namespace Kit
