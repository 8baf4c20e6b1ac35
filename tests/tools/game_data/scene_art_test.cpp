// The scene pictures as the game shows them: every catalog entry at its
// size, animations that move on every frame and loop without a jump, and
// tutorial pages whose text bands stay light and calm for the brown text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/game_data/picture_measures.h"
#include "tools/game_data/art_families.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/scene_pixels.h"

namespace GameData {
namespace {

using Measure::Luminance;
using Measure::PixelAt;

class SceneArt : public Measure::FamilyArt<MakeSceneArt> {
};



// Mean absolute channel difference between two cells of a strip.
double CellDifference(const Picture& strip, const ImageEntry& entry, int a, int b) {
  const int ax = a % entry.cols * entry.cellWidth, ay = a / entry.cols * entry.cellHeight;
  const int bx = b % entry.cols * entry.cellWidth, by = b / entry.cols * entry.cellHeight;
  double sum = 0.0;
  for (int y = 0; y < entry.cellHeight; ++y) {
    for (int x = 0; x < entry.cellWidth; ++x) {
      const Rgba p = PixelAt(strip, ax + x, ay + y), q = PixelAt(strip, bx + x, by + y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return sum / (3.0 * entry.cellWidth * entry.cellHeight);
}

struct Band {
  double mean, spread;
};

Band LuminanceBand(const Picture& pic, int x0, int y0, int x1, int y1) {
  double sum = 0.0, squares = 0.0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double l = Luminance(PixelAt(pic, x, y));
      sum += l;
      squares += l * l;
      ++count;
    }
  }
  const double mean = sum / count;
  return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

TEST_F(SceneArt, DrawsEveryCatalogEntryAtItsSize) {
  std::size_t entries = 0;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::Scenes) continue;
    ++entries;
    const Picture& pic = Get(std::string(entry.id));
    EXPECT_EQ(pic.width, entry.width()) << entry.id;
    EXPECT_EQ(pic.height, entry.height()) << entry.id;
  }
  EXPECT_EQ(entries, sArt.size());
}

// Every frame moves on from the one before, and the step from the last frame
// back to the first is no bigger than the steps inside the loop.
TEST_F(SceneArt, AnimationsLoopWithoutAJump) {
  for (const char* id : {"IDB_SUNSET", "IDB_SNOWFALL", "IDB_NOWAGONS"}) {
    const ImageEntry* entry = FindImage(id);
    ASSERT_NE(entry, nullptr) << id;
    const Picture& strip = Get(id);
    if (strip.width != entry->width() || strip.height != entry->height()) continue;
    const int frames = entry->cols * entry->rows;
    double largestStep = 0.0;
    for (int f = 0; f + 1 < frames; ++f) {
      const double step = CellDifference(strip, *entry, f, f + 1);
      EXPECT_GT(step, 0.05) << id << " frame " << f << " repeats the one before";
      largestStep = std::max(largestStep, step);
    }
    const double wrap = CellDifference(strip, *entry, frames - 1, 0);
    EXPECT_GT(wrap, 0.05) << id;
    EXPECT_LT(wrap, largestStep * 1.5) << id << " jumps when it loops";
  }
}

// Falling snow is a pattern that has moved exactly one tile when the loop
// closes: phase 1 draws what phase 0 draws, and halfway is different.
TEST(SceneSnowLayer, PatternRepeatsAfterOneLoop) {
  const SceneKit::SnowLayer layer{.tileWidth = 100, .tileHeight = 65, .flakes = 16, .radius = 1.7, .driftTiles = 1,
                                  .wobble = 3.0, .color = {255, 255, 255, 220}, .seed = 2, .streak = 6.0};
  auto draw = [&](double phase) {
    Picture pic = MakePicture(240, 150, 0xff405060u);
    SceneKit::DrawSnow(pic, layer, phase);
    return pic;
  };
  const Picture start = draw(0.0), end = draw(1.0), middle = draw(0.5);
  int largest = 0, changed = 0;
  for (std::size_t i = 0; i < start.pixels.size(); ++i) {
    const Rgba a = Unpack(start.pixels[i]), b = Unpack(end.pixels[i]), m = Unpack(middle.pixels[i]);
    largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    changed += std::abs(a.r - m.r) > 20 ? 1 : 0;
  }
  EXPECT_LE(largest, 1);
  EXPECT_GT(changed, 100);
}

// The game writes brown text at the top and bottom of both tutorial pages.
TEST_F(SceneArt, TutorialTextBandsAreLightAndCalm) {
  for (const char* id : {"IDB_TUTORIAL", "IDB_TUTICONS"}) {
    const Picture& page = Get(id);
    if (page.width != 800 || page.height != 600) continue;
    for (const int top : {12, 480}) {
      const Band band = LuminanceBand(page, 24, top, 776, top + 108);
      EXPECT_GT(band.mean, 190.0) << id << " band at " << top;
      EXPECT_LT(band.spread, 12.0) << id << " band at " << top;
    }
  }
}

// Each of the eight tutorial panels, the ones the game lights in turn, holds a picture.
TEST_F(SceneArt, TutorialPanelsAreDrawn) {
  const Picture& page = Get("IDB_TUTORIAL");
  if (page.width != 800 || page.height != 600) return;
  for (int k = 0; k < 8; ++k) {
    const int x = 89 + 90 * k;
    EXPECT_GT(LuminanceBand(page, x + 4, 182, x + 76, 414).spread, 20.0) << "panel " << k;
  }
}

}  // namespace
}  // namespace GameData
