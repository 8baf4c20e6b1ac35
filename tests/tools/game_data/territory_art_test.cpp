// The territories screen's pictures as the screen uses them: every catalog
// entry at its size, each overlay painting exactly its own territory under
// the lock markers' layout, the text area and back button left to the game,
// and a lock marker that can blink "attainable" without moving.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/tools/game_data/picture_measures.h"
#include "tools/game_data/art_families.h"
#include "tools/game_data/image_catalog.h"

namespace GameData {
namespace {

using Measure::Luminance;
using Measure::PixelAt;

// Where the screen draws the 48x48 lock markers (top-left corners).
constexpr std::array<std::array<int, 2>, 12> kLocks = {{{570, 370}, {524, 248}, {386, 198}, {432, 98}, {392, 324},
                                                         {300, 328}, {308, 224}, {628, 250}, {200, 220}, {256, 144},
                                                         {172, 104}, {122, 208}}};

struct Area {
  int x, y, w, h;
};
constexpr Area kTextArea{96, 470, 616, 96};
constexpr Area kBackButton{628, 64, 120, 40};

class TerritoryArt : public Measure::FamilyArt<MakeTerritoryArt> {
 protected:
  static std::string Overlay(const char* prefix, int territory) {
    char id[32];
    std::snprintf(id, sizeof id, "%s%02d", prefix, territory + 1);
    return id;
  }
};



// The colour the player sees: `over` composited onto the opaque `under`.
Rgba Seen(Rgba under, Rgba over) {
  const double a = over.a / 255.0;
  auto mix = [a](int top, int bottom) { return static_cast<int>(std::lround(top * a + bottom * (1.0 - a))); };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

TEST_F(TerritoryArt, DrawsEveryCatalogEntryAtItsSize) {
  std::size_t entries = 0;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::Territories) continue;
    ++entries;
    const Picture& pic = Get(std::string(entry.id));
    EXPECT_EQ(pic.width, entry.width()) << entry.id;
    EXPECT_EQ(pic.height, entry.height()) << entry.id;
  }
  EXPECT_EQ(entries, sArt.size());
}

// Overlay n is painted under lock n and clear under every other lock, both
// the watercolour and the hovered version.
TEST_F(TerritoryArt, EachOverlayPaintsOnlyItsOwnTerritory) {
  for (const char* prefix : {"IDB_TERRU_", "IDB_UNLOCKED_"}) {
    for (int painted = 0; painted < 12; ++painted) {
      const Picture& pic = Get(Overlay(prefix, painted));
      if (pic.pixels.empty()) continue;
      for (int lock = 0; lock < 12; ++lock) {
        const auto [x, y] = kLocks[static_cast<std::size_t>(lock)];
        const int alpha = PixelAt(pic, x + 24, y + 24).a;
        if (lock == painted) {
          EXPECT_GT(alpha, 60) << prefix << painted + 1;
        } else {
          EXPECT_EQ(alpha, 0) << prefix << painted + 1 << " reaches territory " << lock;
        }
      }
    }
  }
}

// Hovering lights a territory up: over the map it looks brighter than its
// plain watercolour.
TEST_F(TerritoryArt, HoveredTerritoryLooksBrighter) {
  const Picture& back = Get("IDB_TERR_BACK");
  ASSERT_FALSE(back.pixels.empty());
  for (int t = 0; t < 12; ++t) {
    const Picture& painted = Get(Overlay("IDB_TERRU_", t));
    const Picture& lit = Get(Overlay("IDB_UNLOCKED_", t));
    if (painted.pixels.empty() || lit.pixels.empty()) continue;
    double plain = 0.0, bright = 0.0;
    const auto [lx, ly] = kLocks[static_cast<std::size_t>(t)];
    for (int y = ly; y < ly + 48; y += 4) {
      for (int x = lx; x < lx + 48; x += 4) {
        plain += Luminance(Seen(PixelAt(back, x, y), PixelAt(painted, x, y)));
        bright += Luminance(Seen(PixelAt(back, x, y), PixelAt(lit, x, y)));
      }
    }
    EXPECT_GT(bright, plain) << "territory " << t;
  }
}

// The game writes in the text area and puts its back button in the corner:
// no overlay touches them, and the map leaves the text area light and plain.
TEST_F(TerritoryArt, LeavesTextAreaAndBackButtonToTheGame) {
  for (const auto& [id, pic] : sArt) {
    if (id.rfind("IDB_TERRU_", 0) != 0 && id.rfind("IDB_UNLOCKED_", 0) != 0) continue;
    for (const Area& area : {kTextArea, kBackButton}) {
      for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
          ASSERT_EQ(PixelAt(pic, x, y).a, 0) << id << " at " << x << "," << y;
        }
      }
    }
  }
  const Picture& back = Get("IDB_TERR_BACK");
  ASSERT_FALSE(back.pixels.empty());
  double sum = 0.0, squares = 0.0;
  int count = 0;
  for (int y = kTextArea.y; y < kTextArea.y + kTextArea.h; ++y) {
    for (int x = kTextArea.x; x < kTextArea.x + kTextArea.w; ++x) {
      const double l = Luminance(PixelAt(back, x, y));
      sum += l;
      squares += l * l;
      ++count;
    }
  }
  const double mean = sum / count;
  EXPECT_GT(mean, 180.0);
  EXPECT_LT(std::sqrt(squares / count - mean * mean), 12.0);
}

// The title overlay is drawn over everything every time: it must leave the map visible.
TEST_F(TerritoryArt, TitleOverlayIsMostlyTransparent) {
  const Picture& pic = Get("IDB_UNL_QUESTION");
  ASSERT_FALSE(pic.pixels.empty());
  std::size_t clear = 0;
  for (const std::uint32_t px : pic.pixels) clear += (px >> 24) == 0 ? 1 : 0;
  EXPECT_GT(static_cast<double>(clear) / pic.pixels.size(), 0.9);
}

// The screen blinks "attainable" by swapping cells 2 and 4: the same padlock,
// only the glow around it differs.
TEST_F(TerritoryArt, AttainableLockDiffersFromLockedOnlyByItsGlow) {
  const Picture& strip = Get("IDB_LOCK");
  ASSERT_EQ(strip.width, 240);
  int bodyDifferences = 0, glowDifferences = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const Rgba locked = PixelAt(strip, 96 + x, y), attainable = PixelAt(strip, 192 + x, y);
      // Rasterising the same gradient at another place may round a channel by one.
      const bool differs = std::abs(locked.r - attainable.r) > 2 || std::abs(locked.g - attainable.g) > 2 ||
                           std::abs(locked.b - attainable.b) > 2 || std::abs(locked.a - attainable.a) > 2;
      const bool onBody = x >= 12 && x < 36 && y >= 23 && y < 39;
      (onBody ? bodyDifferences : glowDifferences) += differs ? 1 : 0;
    }
  }
  EXPECT_EQ(bodyDifferences, 0);
  EXPECT_GT(glowDifferences, 200);
}

}  // namespace
}  // namespace GameData
