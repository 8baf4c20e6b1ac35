/*
 * Maps each ImageId to a resource name, and loads the fonts and images the screens draw with from
 * a ResourceManager. kImageNames is indexed by the id's integer value, so its entries must stay in
 * the same order as the ImageId enumerators. Both Extract calls use the Require lookups and turn
 * the first ResourceManagerException into a false result, so the exception never escapes.
 */
#include "game/screens/game_images.h"

namespace Kit {

namespace {

// One resource name per ImageId, in enumerator order. ExtractImages walks it from index 0 and
// ImageIdName reads it directly, so inserting a name shifts every id after it.
constexpr std::array<std::string_view, kImageIdCount> kImageNames = {
    "IDB_BACK_BTN",
    "IDB_BACK_BTN_ON",
    "IDB_BLANK",
    "IDB_BLANK_BTN",
    "IDB_BTN_BACK",
    "IDB_BTN_PLATE",
    "IDB_BTN_PLATE_DARK",
    "IDB_BTN_PLATE_OFF",
    "IDB_BTN_PLATE_OFF_DARK",
    "IDB_CHECKBOX",
    "IDB_DISC_BACK",
    "IDB_EVT_ABANDONEDWAGON",
    "IDB_EVT_AUTUMN",
    "IDB_EVT_BLANK",
    "IDB_EVT_BROKEN_WAGON",
    "IDB_EVT_BUGS",
    "IDB_EVT_CRITTERS",
    "IDB_EVT_FIND_FOOD",
    "IDB_EVT_FIND_FOOD_GROUND",
    "IDB_EVT_FORD",
    "IDB_EVT_FRIENDLY_NATIVES",
    "IDB_EVT_FRIENDLY_SETT",
    "IDB_EVT_GAIN_SETTLERS",
    "IDB_EVT_GAME",
    "IDB_EVT_GOLD",
    "IDB_EVT_GRAIN",
    "IDB_EVT_GUIDE",
    "IDB_EVT_HERBS",
    "IDB_EVT_HIDES",
    "IDB_EVT_HINT",
    "IDB_EVT_HOSTILE",
    "IDB_EVT_ILLNESS",
    "IDB_EVT_LOSE_SETTLERS",
    "IDB_EVT_MILITIA",
    "IDB_EVT_PASSAGE",
    "IDB_EVT_STORM",
    "IDB_EVT_TRAIL",
    "IDB_EVT_UBER_MINE",
    "IDB_EVT_UBER_TEMPLE",
    "IDB_EVT_UBER_TRAIL",
    "IDB_EVT_UNFRIENDLY_SETT",
    "IDB_EVT_UNFR_NATIVES",
    "IDB_EXIT",
    "IDB_FOODICON",
    "IDB_FOOD_GREEN",
    "IDB_FOOD_RED",
    "IDB_FOREST1",
    "IDB_FOREST2",
    "IDB_HIGHSCORES",
    "IDB_HILLS",
    "IDB_HOSTILE",
    "IDB_HUDBAR",
    "IDB_INTERBACK",
    "IDB_INTERSMALL",
    "IDB_LAKES",
    "IDB_LOCK",
    "IDB_MAIN_MENU",
    "IDB_MANAGE_BTN",
    "IDB_MANAGE_BTN_ON",
    "IDB_MENU",
    "IDB_MENU_B",
    "IDB_MENU_I",
    "IDB_MINIMAP",
    "IDB_MONEYICON",
    "IDB_MONEY_GREEN",
    "IDB_MONEY_RED",
    "IDB_MOUNT",
    "IDB_MYSTERY",
    "IDB_NATIVE",
    "IDB_NOWAGONS",
    "IDB_NUMBERS",
    "IDB_PATHFOOD",
    "IDB_PATHTIME",
    "IDB_PAUSE_BTN",
    "IDB_PAUSE_BTN_ON",
    "IDB_PLAINS",
    "IDB_POINTERS",
    "IDB_POINTERSB",
    "IDB_RIVER",
    "IDB_SCALES_GREEN",
    "IDB_SCALES_RED",
    "IDB_SCROLL",
    "IDB_SETICON",
    "IDB_SETTLE",
    "IDB_SET_GREEN",
    "IDB_SET_RED",
    "IDB_SNOWFALL",
    "IDB_STORE_BTN",
    "IDB_STORE_BTN_ON",
    "IDB_SUNSET",
    "IDB_SWAMP",
    "IDB_TERRU_01",
    "IDB_TERRU_02",
    "IDB_TERRU_03",
    "IDB_TERRU_04",
    "IDB_TERRU_05",
    "IDB_TERRU_06",
    "IDB_TERRU_07",
    "IDB_TERRU_08",
    "IDB_TERRU_09",
    "IDB_TERRU_10",
    "IDB_TERRU_11",
    "IDB_TERRU_12",
    "IDB_TERR_BACK",
    "IDB_TIMEICON",
    "IDB_TIME_GREEN",
    "IDB_TIME_RED",
    "IDB_TUTICONS",
    "IDB_TUTORIAL",
    "IDB_UNLOCKED_01",
    "IDB_UNLOCKED_02",
    "IDB_UNLOCKED_03",
    "IDB_UNLOCKED_04",
    "IDB_UNLOCKED_05",
    "IDB_UNLOCKED_06",
    "IDB_UNLOCKED_07",
    "IDB_UNLOCKED_08",
    "IDB_UNLOCKED_09",
    "IDB_UNLOCKED_10",
    "IDB_UNLOCKED_11",
    "IDB_UNLOCKED_12",
    "IDB_UNL_QUESTION",
    "IDB_WAGON",
    "IDB_WAGONICON",
    "IDB_WAGONMASTER_01",
    "IDB_WAGONMASTER_02",
    "IDB_WAGONMASTER_03",
    "IDB_WAGONMASTER_04",
    "IDB_WAGONMASTER_05",
    "IDB_WAGONMASTER_06",
    "IDB_WAGONMASTER_B",
    "IDB_WAGONMASTER_U",
    "IDB_WAGONS_GREEN",
    "IDB_WAGONS_RED",
    "IDB_WIDESCROLL",
};

}  // namespace

std::string_view ImageIdName(ImageId id) {
  const int index = static_cast<int>(id);
  // An id whose value falls outside 0 to kImageIdCount - 1 gives an empty view rather than reading
  // past the table.
  return index >= 0 && index < kImageIdCount ? kImageNames[index] : std::string_view{};
}

bool GameImages::ExtractFonts(ResourceManager& resources) {
  try {
    // FONT_DEFAULT is fetched first. If it succeeds and FONT_SMALL then fails, fontDefault_ keeps
    // its new value while the call still returns false.
    fontDefault_ = resources.RequireFont("FONT_DEFAULT");
    fontSmall_ = resources.RequireFont("FONT_SMALL");
  } catch (const ResourceManagerException&) {
    return false;
  }
  return true;
}

bool GameImages::ExtractImages(ResourceManager& resources) {
  try {
    // Stops at the first name the resources lack. Images already stored in earlier slots stay
    // there, and the later slots are left as they were.
    for (int i = 0; i < kImageIdCount; ++i) images_[i] = resources.RequireImage(std::string(kImageNames[i]));
  } catch (const ResourceManagerException&) {
    return false;
  }
  return true;
}

}  // namespace Kit
