// What every map event does to show itself and its outcome: the result line
// of each amount gained, the news cues, amounts drawn from a range, the
// question and result panels, and the gifts. Losses are written with
// loss_report.h.
#pragma once

#include <cstdint>
#include <string>

#include "game/model/journey_tables.h"

namespace Kit {

class GameModel;

// Marks `amount` of `q` as gained in its result line.
void writeGainLine(GameModel& model, Quantity q, std::int32_t amount);

// A random good-news (0-9) or bad-news (10-19) cue.
void playGoodNews(GameModel& model);
void playBadNews(GameModel& model);

// randRange(least, most), or least without a draw when the range holds one value.
std::int32_t drawAmount(GameModel& model, std::int32_t least, std::int32_t most);

// eventMessage = text, resultIsBad = bad, the load recomputed, panel 268.
void showResult(GameModel& model, std::string text, bool bad);

// A question with "Yes" and "No": eventMessage = text, panel = code.
void showQuestion(GameModel& model, int code, std::string text);

// Serves `code` when it is a gift (kGifts): a good-news cue, the amount
// gained and reported with the code's message, panel 268. False otherwise.
bool serveGift(GameModel& model, int code);

}  // namespace Kit
