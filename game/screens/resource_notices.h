// The five floating notices (food, wagons, turns, money, settlers) that show
// around the wagon what the last event gained or cost. A rule writes a
// result line (its amount and gained 0 or 1); its notice fades in, holds
// until the update count reaches a multiple of 400, fades out, and then
// sets the line back to "nothing to show".
#pragma once

#include <array>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/game_images.h"

namespace Kit {

class ResourceNotices {
 public:
  enum class Phase { Hidden, FadeIn, Hold, FadeOut };

  // One update of every notice. Starts the notice of a line that shows an
  // amount and hides the notice of a line cleared meanwhile (a new journey).
  void Update(std::array<ResultLine, kQuantityCount>& lines, int updateCount);
  // Around the centre (view pixels) of the wagon's tile, in the current font.
  void Draw(Graphics& g, const GameImages& images, int centreX, int centreY) const;

  Phase PhaseOf(Quantity q) const { return notices_[Index(q)].phase; }
  int AlphaOf(Quantity q) const { return notices_[Index(q)].alpha; }
  // Where the notice's icon goes (its top-left) for an icon of w x h.
  static Rect IconPlace(Quantity q, int centreX, int centreY, int w, int h);

 private:
  struct Notice {
    Phase phase = Phase::Hidden;
    int alpha = 0;
    ResultLine shown;  // the line as the notice started, to see it rewritten
  };
  static std::size_t Index(Quantity q) { return static_cast<std::size_t>(q); }
  static void Step(Notice& notice, ResultLine& line, int updateCount);

  std::array<Notice, kQuantityCount> notices_{};
};

}  // namespace Kit
