// The journey's shared animation clocks. Everything that blinks on the map
// and the status bar follows the Board's update count, so every panel that
// shows the map blinks in step and nothing blinks while the window is
// inactive (the count stands still then). The red and green resource marks
// also fade in and out; their fades are kept once, by the Board, for every
// panel that draws the status bar.
#pragma once

#include <array>

#include "game/model/game_model.h"

namespace Kit {

// The blink counter, 0-3, one step every 15 updates; an odd value is "lit"
// (the destination, the treasure hint, the selector, the minimap marks).
int BlinkCounter(int updateCount);
bool BlinkLit(int updateCount);
// The resource marks show only every other 10 updates.
bool MarkBlinkLit(int updateCount);

// Food at or below this forces the food mark to red.
inline constexpr int kLowFoodMark = 60;
// Turns in this range force the turns mark to red.
inline constexpr int kLowTurnsMarkFirst = 11;
inline constexpr int kLowTurnsMarkLast = 120;

// The fades of the five red/green marks (food, wagons, turns, money,
// settlers). The rules set GameModel::changeMark; a mark fades in, holds
// until the update count is a multiple of 200, fades out and is then cleared
// in the model, so the next change of that quantity shows again.
class ResourceMarks {
 public:
  enum class Phase { Idle, Rising, Holding, Falling };
  struct Fade {
    Phase phase = Phase::Idle;
    int alpha = 0;          // 0-255
    int mark = kChangeNone;  // the mark this fade shows (kChangeRose/kChangeFell)
  };

  static constexpr int kAlphaStep = 16;
  static constexpr int kHoldMultiple = 200;

  // Runs one step per update since the last call, up to and including
  // updateCount. A long absence (the menus) runs only the last
  // kMaxCatchUp updates, which settle any fade. A count that went backwards
  // (a new Board) restarts the clock without stepping.
  void CatchUp(GameModel& model, int updateCount);
  const Fade& Of(Quantity q) const { return fades_[static_cast<std::size_t>(q)]; }

  static constexpr int kMaxCatchUp = 400;

 private:
  void Step(GameModel& model, int updateCount);
  static void ForceWarnings(GameModel& model);

  std::array<Fade, kQuantityCount> fades_{};
  int steppedTo_ = -1;
};

}  // namespace Kit
