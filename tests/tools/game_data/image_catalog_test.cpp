// The image catalog as the game's screens rely on it: unique identifiers and
// files, the loading pictures, every identifier a screen names, and the cell
// grids and sizes the screens index into.
#include "tools/game_data/image_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace GameData {
namespace {

// Pads only numbers below 10, so ("IDB_TERRU_", 3) gives "IDB_TERRU_03" and ("IDB_TERRU_", 12)
// gives "IDB_TERRU_12"; every call here passes 1 to 12.
std::string Numbered(const std::string& prefix, int number) {
  return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

// The event pictures, each named IDB_EVT_<name>.
constexpr const char* kEventPictures =
    "ABANDONEDWAGON AUTUMN BLANK BROKEN_WAGON BUGS CRITTERS FIND_FOOD FIND_FOOD_GROUND FORD FRIENDLY_NATIVES "
    "FRIENDLY_SETT GAIN_SETTLERS GAME GOLD GRAIN GUIDE HERBS HIDES HINT HOSTILE ILLNESS LOSE_SETTLERS MILITIA "
    "PASSAGE STORM TRAIL UBER_MINE UBER_TEMPLE UBER_TRAIL UNFRIENDLY_SETT UNFR_NATIVES";

// Every picture of the group "Game" that the screens name.
std::set<std::string> ScreenIdentifiers() {
  // A set, so an identifier listed twice counts once and the later size check of 135 catches it.
  // The 62 fixed names plus the 24, 6, 12 and 31 added below make 62 + 24 + 6 + 12 + 31 = 135.
  std::set<std::string> ids{
      "IDB_MAIN_MENU",     "IDB_MENU",         "IDB_MENU_B",     "IDB_MENU_I",       "IDB_SCROLL",
      "IDB_WIDESCROLL",    "IDB_INTERBACK",    "IDB_INTERSMALL", "IDB_DISC_BACK",    "IDB_EXIT",
      "IDB_HIGHSCORES",    "IDB_BTN_BACK",     "IDB_BACK_BTN",   "IDB_BACK_BTN_ON",  "IDB_BLANK",
      "IDB_CHECKBOX",      "IDB_TUTORIAL",     "IDB_TUTICONS",   "IDB_SUNSET",       "IDB_SNOWFALL",
      "IDB_NOWAGONS",      "IDB_TERR_BACK",    "IDB_LOCK",       "IDB_UNL_QUESTION", "IDB_WAGONMASTER_B",
      "IDB_WAGONMASTER_U", "IDB_PLAINS",       "IDB_LAKES",      "IDB_SWAMP",        "IDB_FOREST1",
      "IDB_FOREST2",       "IDB_MOUNT",        "IDB_HILLS",      "IDB_RIVER",        "IDB_SETTLE",
      "IDB_HOSTILE",       "IDB_MYSTERY",      "IDB_NATIVE",     "IDB_WAGON",        "IDB_POINTERS",
      "IDB_POINTERSB",     "IDB_PATHTIME",     "IDB_PATHFOOD",     "IDB_NUMBERS",    "IDB_HUDBAR",       "IDB_MINIMAP",
      "IDB_PAUSE_BTN",     "IDB_PAUSE_BTN_ON", "IDB_STORE_BTN",  "IDB_STORE_BTN_ON", "IDB_MANAGE_BTN",
      "IDB_MANAGE_BTN_ON", "IDB_BLANK_BTN",    "IDB_FOODICON",   "IDB_WAGONICON",    "IDB_TIMEICON",
      "IDB_MONEYICON",     "IDB_SETICON",      "IDB_BTN_PLATE",  "IDB_BTN_PLATE_DARK", "IDB_BTN_PLATE_OFF",
      "IDB_BTN_PLATE_OFF_DARK",
  };
  // Twelve territories, each with its own pair of pictures, add 24 identifiers.
  for (int n = 1; n <= 12; ++n) {
    ids.insert(Numbered("IDB_TERRU_", n));
    ids.insert(Numbered("IDB_UNLOCKED_", n));
  }
  for (int n = 1; n <= 6; ++n) ids.insert(Numbered("IDB_WAGONMASTER_", n));
  // Six marks, each in green and in red, add 12 identifiers.
  for (const char* mark : {"FOOD", "WAGONS", "TIME", "MONEY", "SET", "SCALES"}) {
    ids.insert(std::string("IDB_") + mark + "_GREEN");
    ids.insert(std::string("IDB_") + mark + "_RED");
  }
  // Reading with >> splits the list on spaces, so each of the 31 names becomes one IDB_EVT_
  // identifier.
  std::istringstream events(kEventPictures);
  for (std::string event; events >> event;) ids.insert("IDB_EVT_" + event);
  return ids;
}

// Each entry is checked in catalog order, so a failure names the second holder of a repeated
// identifier or file.
TEST(ImageCatalog, IdentifiersAndFilesAreUniqueAndCellsHaveArea) {
  std::set<std::string_view> ids, files;
  for (const ImageEntry& entry : ImageCatalog()) {
    // insert().second is false when the value is already in the set, which flags the repeat.
    EXPECT_TRUE(ids.insert(entry.id).second) << "identifier twice: " << entry.id;
    EXPECT_TRUE(files.insert(entry.file).second) << "file twice: " << entry.file;
    EXPECT_GT(entry.cellWidth, 0) << entry.id;
    EXPECT_GT(entry.cellHeight, 0) << entry.id;
    EXPECT_GT(entry.cols, 0) << entry.id;
    EXPECT_GT(entry.rows, 0) << entry.id;
    // Only these two groups may appear; the other tests count every non-Game entry as TitleScreen.
    EXPECT_TRUE(entry.group == "Game" || entry.group == "TitleScreen") << entry.id << " in " << entry.group;
    // The lookup must return the address of this very catalog entry, not that of an equal copy.
    EXPECT_EQ(FindImage(entry.id), &entry);
  }
  // An identifier absent from the catalog must give nullptr.
  EXPECT_EQ(FindImage("IDB_NO_SUCH_PICTURE"), nullptr);
}

TEST(ImageCatalog, GameGroupHoldsExactlyThePicturesTheScreensName) {
  const std::set<std::string> expected = ScreenIdentifiers();
  // Guards the list builder itself: a typo or a doubled name changes this count before the catalog
  // is compared.
  ASSERT_EQ(expected.size(), 135u);
  std::set<std::string> game;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.group == "Game") game.insert(std::string(entry.id));
  }
  // Checking both directions makes the two sets equal: the first loop catches pictures the catalog
  // lacks, the second catches extra ones.
  for (const std::string& id : expected) EXPECT_TRUE(game.contains(id)) << "missing " << id;
  for (const std::string& id : game) EXPECT_TRUE(expected.contains(id)) << "not named by any screen: " << id;
  EXPECT_EQ(game.size(), 135u);
}

// The loading screen opens these by file name before the manifest is read.
TEST(ImageCatalog, TitleScreenHoldsTheFourLoadingPictures) {
  // A multiset keeps repeated file names, so two entries sharing "splash" would break the equality
  // below.
  std::multiset<std::string> files;
  for (const ImageEntry& entry : ImageCatalog()) {
    if (entry.group != "TitleScreen") continue;
    files.insert(std::string(entry.file));
    EXPECT_EQ(entry.width(), 800) << entry.id;
    EXPECT_EQ(entry.height(), 600) << entry.id;
  }
  EXPECT_EQ(files, (std::multiset<std::string>{"vendor00", "vendor01", "splash", "loading"}));
}

// The grids the screens index into: cell size (0 where the screens take
// whatever the picture gives) and the number of cells.
struct Grid {
  // A cell size of 0 means only the cell count is checked.
  std::string id;
  int cellWidth, cellHeight, cells;
};

// Cell counts are compared as cols * rows, so a strip may be laid out in any shape with the right
// total.
std::vector<Grid> ScreenGrids() {
  std::vector<Grid> grids{
      {"IDB_MYSTERY", 32, 32, 12},   {"IDB_WAGON", 32, 32, 32},       {"IDB_POINTERS", 32, 32, 10},
      {"IDB_POINTERSB", 32, 32, 10}, {"IDB_MINIMAP", 10, 10, 15},     {"IDB_LOCK", 0, 0, 5},
      {"IDB_SUNSET", 0, 0, 5},       {"IDB_SNOWFALL", 0, 0, 5},       {"IDB_NOWAGONS", 0, 0, 20},
      {"IDB_PLAINS", 32, 32, 76},     {"IDB_RIVER", 32, 32, 10},       {"IDB_WAGONMASTER_B", 100, 100, 6},
      {"IDB_HUDBAR", 194, 600, 1},   {"IDB_INTERSMALL", 606, 600, 1},
  };
  // Seven terrain strips of 32 x 32 cells, 18 cells each.
  for (const char* id :
       {"IDB_LAKES", "IDB_SWAMP", "IDB_FOREST1", "IDB_FOREST2", "IDB_MOUNT", "IDB_HILLS", "IDB_SETTLE"}) {
    grids.push_back({id, 32, 32, 18});
  }
  // The six numbered wagon-master pictures hold 2 cells each, while IDB_WAGONMASTER_B above holds
  // 6.
  for (int n = 1; n <= 6; ++n) grids.push_back({Numbered("IDB_WAGONMASTER_", n), 100, 100, 2});
  for (const char* mark : {"FOOD", "WAGONS", "TIME", "MONEY", "SET", "SCALES"}) {
    grids.push_back({std::string("IDB_") + mark + "_GREEN", 194, 600, 1});
    grids.push_back({std::string("IDB_") + mark + "_RED", 194, 600, 1});
  }
  for (const char* button : {"IDB_PAUSE_BTN", "IDB_PAUSE_BTN_ON", "IDB_STORE_BTN", "IDB_STORE_BTN_ON", "IDB_MANAGE_BTN",
                             "IDB_MANAGE_BTN_ON", "IDB_BLANK_BTN", "IDB_BACK_BTN", "IDB_BACK_BTN_ON"}) {
    grids.push_back({button, 166, 30, 1});
  }
  for (const char* screen : {"IDB_MAIN_MENU", "IDB_INTERBACK", "IDB_HIGHSCORES", "IDB_TUTORIAL", "IDB_TUTICONS",
                             "IDB_TERR_BACK", "IDB_UNL_QUESTION"}) {
    grids.push_back({screen, 800, 600, 1});
  }
  for (int n = 1; n <= 12; ++n) {
    grids.push_back({Numbered("IDB_TERRU_", n), 800, 600, 1});
    grids.push_back({Numbered("IDB_UNLOCKED_", n), 800, 600, 1});
  }
  // Event grids come from the catalog's own IDB_EVT_ entries, so this checks only their sizes;
  // which events exist is checked against the screen list above.
  for (const ImageEntry& entry : ImageCatalog()) {
    const std::string id(entry.id);
    if (!id.starts_with("IDB_EVT_")) continue;
    // The IDB_EVT_UBER_ pictures are 480 x 360; every other event picture is 400 x 320, one cell
    // each.
    const bool legendary = id.starts_with("IDB_EVT_UBER_");
    grids.push_back({id, legendary ? 480 : 400, legendary ? 360 : 320, 1});
  }
  return grids;
}

TEST(ImageCatalog, GridsMatchWhatTheScreensIndex) {
  for (const Grid& grid : ScreenGrids()) {
    SCOPED_TRACE(grid.id);
    // ASSERT stops the test at the first identifier missing from the catalog, since the entry is
    // dereferenced next.
    const ImageEntry* entry = FindImage(grid.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->cols * entry->rows, grid.cells);
    // With a zero cell size only the count applies, so IDB_LOCK must hold 5 cells of any size.
    if (grid.cellWidth > 0) {
      EXPECT_EQ(entry->cellWidth, grid.cellWidth);
      EXPECT_EQ(entry->cellHeight, grid.cellHeight);
    }
  }
}

}  // namespace
}  // namespace GameData
