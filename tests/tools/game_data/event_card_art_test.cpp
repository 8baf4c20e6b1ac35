// The event cards: the game writes each event's text in brown on the card's
// lower part, so that area stays light, calm and readable on every card; a
// card whose illustration is missing stops the build and names the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "framework/files/scratch_folder.h"
#include "tools/game_data/picture_measures.h"

namespace GameData {
namespace {

using namespace Measure;
namespace fs = std::filesystem;

constexpr Rgba kTextBrown{128, 64, 16, 255};
// The usual minimum for body text; it also keeps the paper light, as the
// brown is dark.
constexpr double kReadableContrast = 4.5;
// Paper under text may carry grain but no marks: the spread of brightness
// stays below what a faint drawing or a dark stain would add.
constexpr double kCalmDeviation = 12.0;

// Where the game writes the text: x, y, width, height.
struct Area {
  int x, y, width, height;
};
constexpr Area kCardText{40, 170, 320, 100};       // 400 x 320 cards
constexpr Area kLegendaryText{70, 190, 340, 100};  // 480 x 360 legendary finds

struct AreaStats {
  double meanR = 0, meanG = 0, meanB = 0;
  double lumaDeviation = 0;
  int translucent = 0;
};

double Luma(Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

AreaStats MeasureArea(const Picture& card, const Area& area) {
  AreaStats stats;
  double lumaSum = 0, lumaSquares = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Rgba c = PixelAt(card, x, y);
      stats.translucent += c.a < 255;
      stats.meanR += c.r;
      stats.meanG += c.g;
      stats.meanB += c.b;
      lumaSum += Luma(c);
      lumaSquares += Luma(c) * Luma(c);
    }
  }
  const double n = static_cast<double>(area.width) * area.height;
  stats.meanR /= n;
  stats.meanG /= n;
  stats.meanB /= n;
  const double meanLuma = lumaSum / n;
  stats.lumaDeviation = std::sqrt(std::max(0.0, lumaSquares / n - meanLuma * meanLuma));
  return stats;
}

class EventCardArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sArt = MakeEventArt({.assets = OXTREKKA_ASSETS_DIR}); }
  inline static ArtOutput sArt;
};

TEST_F(EventCardArt, TextAreaIsLightCalmAndReadable) {
  const double brown = RelativeLuminance(kTextBrown.r, kTextBrown.g, kTextBrown.b);
  int cards = 0;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.family != ArtFamily::Events) continue;
    ++cards;
    const std::string id(entry.id);
    const Picture& card = Find(sArt, id);
    ASSERT_EQ(card.width, entry.width()) << id;
    ASSERT_EQ(card.height, entry.height()) << id;
    const bool legendary = id.starts_with("IDB_EVT_UBER_");
    const AreaStats stats = MeasureArea(card, legendary ? kLegendaryText : kCardText);
    const double contrast = ContrastRatio(RelativeLuminance(stats.meanR, stats.meanG, stats.meanB), brown);
    EXPECT_EQ(stats.translucent, 0) << id << ": the text area must be opaque paper";
    EXPECT_GE(contrast, kReadableContrast)
        << id << ": mean colour " << stats.meanR << "," << stats.meanG << "," << stats.meanB;
    EXPECT_LE(stats.lumaDeviation, kCalmDeviation) << id << ": busy background under the text";
  }
  EXPECT_EQ(cards, 31);
}

// A copy of the assets folder with one illustration removed: the build must
// stop on that card and say which file it lacks.
TEST(EventCardSources, MissingIllustrationStopsWithItsName) {
  const Kit::testing_support::ScratchFolder scratch;
  const fs::path assets = scratch.path() / "assets";
  fs::copy(OXTREKKA_ASSETS_DIR, assets, fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(assets / "art" / "events" / "abandonedwagon.svg"));
  try {
    MakeEventArt({.assets = assets});
    FAIL() << "a card was drawn without its illustration";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("abandonedwagon.svg"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace GameData
