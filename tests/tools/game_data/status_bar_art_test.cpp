// The status bar pictures as the game uses them: every catalog entry drawn
// at its size, light plain paper where the game writes numbers and hints,
// and green and red marks that light up exactly their own icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/game_data/picture_measures.h"
#include "tools/game_data/art_families.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/status_bar_layout.h"

namespace GameData {
namespace {

using Measure::Luminance;
using Measure::PixelAt;

using StatusBar::Box;

class StatusBarArt : public Measure::FamilyArt<MakeStatusBarArt> {
};



bool Inside(const Box& box, int x, int y, int margin) {
  return x >= box.x - margin && x < box.Right() + margin && y >= box.y - margin && y < box.Bottom() + margin;
}

TEST_F(StatusBarArt, DrawsEveryCatalogEntryAtItsSize) {
  int entries = 0;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::StatusBar) continue;
    ++entries;
    const Picture& pic = Get(std::string(entry.id));
    EXPECT_EQ(pic.width, entry.width()) << entry.id;
    EXPECT_EQ(pic.height, entry.height()) << entry.id;
  }
  EXPECT_EQ(static_cast<std::size_t>(entries), sArt.size());
}

// Brown numbers and black hint text need calm, light, opaque paper.
TEST_F(StatusBarArt, TextAreasAreLightAndPlain) {
  const Picture& bar = Get("IDB_HUDBAR");
  ASSERT_EQ(bar.width, StatusBar::kBarWidth);
  struct Area {
    std::string_view name;
    Box box;
  };
  std::vector<Area> areas;
  for (const StatusBar::NumberSpot& spot : StatusBar::kNumbers) {
    areas.push_back({spot.name, {spot.centreX - spot.width / 2, spot.top, spot.width, StatusBar::kNumberHeight}});
  }
  const Box hint = StatusBar::kHintBox;
  areas.push_back({"hint", {hint.x + 3, hint.y + 3, hint.width - 6, hint.height - 6}});
  for (const auto& [name, area] : areas) {
    double lowest = 255, highest = 0;
    for (int y = area.y; y < area.Bottom(); ++y) {
      for (int x = area.x; x < area.Right(); ++x) {
        const Rgba c = PixelAt(bar, x, y);
        ASSERT_EQ(c.a, 255) << x << "," << y;
        lowest = std::min(lowest, Luminance(c));
        highest = std::max(highest, Luminance(c));
      }
    }
    EXPECT_GT(lowest, 175) << "dark pixels under the " << name << " text";
    EXPECT_LT(highest - lowest, 40) << "busy paper under the " << name << " text";
  }
}

TEST_F(StatusBarArt, MarksLightUpOnlyTheirIcon) {
  constexpr int kGlowReach = 4;
  for (const StatusBar::IconSlot& slot : StatusBar::kIcons) {
    for (const bool green : {true, false}) {
      const std::string id(green ? slot.greenMark : slot.redMark);
      const Picture& mark = Get(id);
      ASSERT_EQ(mark.width, StatusBar::kBarWidth) << id;
      long inside = 0, strong = 0, red = 0, greenSum = 0;
      for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
          const Rgba c = PixelAt(mark, x, y);
          if (!Inside(slot.box, x, y, kGlowReach)) {
            ASSERT_EQ(c.a, 0) << id << " lights " << x << "," << y;
            continue;
          }
          if (Inside(slot.box, x, y, 0)) ++inside;
          if (c.a < 128) continue;
          ++strong;
          red += c.r;
          greenSum += c.g;
        }
      }
      // The icon's shape is lit, not its whole box or a few stray pixels.
      EXPECT_GT(strong, inside / 5) << id;
      EXPECT_LT(strong, inside) << id;
      if (green) {
        EXPECT_GT(greenSum, red * 2) << id;
      } else {
        EXPECT_GT(red, greenSum * 2) << id;
      }
    }
  }
}

}  // namespace
}  // namespace GameData
