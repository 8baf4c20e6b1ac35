/*
 * Holds the catalogue of the game's images and fonts as constant tables and answers lookups into
 * them. Each image entry ties a resource id to a file stem, a group, an art family and a cell
 * size, with column and row counts set where the picture is laid out as a grid of cells.
 * ImageCatalog exposes the whole table in declaration order, and FindImage searches it by id.
 * FamilyName gives the lowercase name of an art family, and FontCatalog lists the font descriptor
 * files. All tables are static constants, so the returned spans, pointers and views stay valid for
 * the whole program and the calls may be made in any order.
 */
#include "tools/game_data/image_catalog.h"

#include <array>

namespace GameData {

namespace {

// Sizes follow the screens that draw them: tiles are 32 px, the status bar
// 194 x 600 beside a 606 px map view, event cards 400 x 320 (legendary finds
// 480 x 360), full-screen pictures 800 x 600.
constexpr ImageEntry kImages[] = {
    {.id = "IDB_MAIN_MENU", .file = "main_menu", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_MENU", .file = "store_menu", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 420, .cellHeight = 360},
    {.id = "IDB_MENU_B", .file = "store_back", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 606, .cellHeight = 600},
    {.id = "IDB_MENU_I", .file = "store_sign", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 64, .cellHeight = 64},
    {.id = "IDB_SCROLL", .file = "scroll", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 200, .cellHeight = 300},
    {.id = "IDB_WIDESCROLL", .file = "wide_scroll", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 620, .cellHeight = 380},
    {.id = "IDB_INTERBACK", .file = "inter_back", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_INTERSMALL", .file = "inter_small", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 606, .cellHeight = 600},
    {.id = "IDB_DISC_BACK", .file = "disc_back", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_EXIT", .file = "exit_button", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 120, .cellHeight = 40, .cols = 2},
    {.id = "IDB_HIGHSCORES", .file = "high_scores", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_BTN_BACK", .file = "btn_back", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_BTN_PLATE", .file = "btn_plate", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_BTN_PLATE_DARK", .file = "btn_plate_dark", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_BTN_PLATE_OFF", .file = "btn_plate_off", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_BTN_PLATE_OFF_DARK", .file = "btn_plate_off_dark", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24},
    {.id = "IDB_BLANK", .file = "blank", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 32, .cellHeight = 32},
    {.id = "IDB_CHECKBOX", .file = "checkbox", .group = "Game", .family = ArtFamily::Menus, .cellWidth = 24, .cellHeight = 24, .cols = 2},
    {.id = "IDB_TUTORIAL", .file = "tutorial", .group = "Game", .family = ArtFamily::Scenes, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TUTICONS", .file = "tutorial_icons", .group = "Game", .family = ArtFamily::Scenes, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_SUNSET", .file = "sunset", .group = "Game", .family = ArtFamily::Scenes, .cellWidth = 440, .cellHeight = 220, .cols = 5},
    {.id = "IDB_SNOWFALL", .file = "snowfall", .group = "Game", .family = ArtFamily::Scenes, .cellWidth = 400, .cellHeight = 260, .cols = 5},
    {.id = "IDB_NOWAGONS", .file = "no_wagons", .group = "Game", .family = ArtFamily::Scenes, .cellWidth = 400, .cellHeight = 260, .cols = 5, .rows = 4},
    {.id = "IDB_TERR_BACK", .file = "territories", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_LOCK", .file = "lock", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 48, .cellHeight = 48, .cols = 5},
    {.id = "IDB_UNL_QUESTION", .file = "territories_title", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_01", .file = "territory_01", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_02", .file = "territory_02", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_03", .file = "territory_03", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_04", .file = "territory_04", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_05", .file = "territory_05", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_06", .file = "territory_06", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_07", .file = "territory_07", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_08", .file = "territory_08", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_09", .file = "territory_09", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_10", .file = "territory_10", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_11", .file = "territory_11", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_TERRU_12", .file = "territory_12", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_01", .file = "territory_01_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_02", .file = "territory_02_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_03", .file = "territory_03_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_04", .file = "territory_04_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_05", .file = "territory_05_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_06", .file = "territory_06_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_07", .file = "territory_07_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_08", .file = "territory_08_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_09", .file = "territory_09_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_10", .file = "territory_10_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_11", .file = "territory_11_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_UNLOCKED_12", .file = "territory_12_lit", .group = "Game", .family = ArtFamily::Territories, .cellWidth = 800, .cellHeight = 600},
    {.id = "IDB_WAGONMASTER_01", .file = "wagon_master_01", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_02", .file = "wagon_master_02", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_03", .file = "wagon_master_03", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_04", .file = "wagon_master_04", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_05", .file = "wagon_master_05", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_06", .file = "wagon_master_06", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 2},
    {.id = "IDB_WAGONMASTER_B", .file = "wagon_master_strip", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100, .cols = 6},
    {.id = "IDB_WAGONMASTER_U", .file = "wagon_master_locked", .group = "Game", .family = ArtFamily::Portraits, .cellWidth = 100, .cellHeight = 100},
    {.id = "IDB_PLAINS", .file = "plains", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 76},
    {.id = "IDB_LAKES", .file = "lakes", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_SWAMP", .file = "swamp", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_FOREST1", .file = "forest1", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_FOREST2", .file = "forest2", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_MOUNT", .file = "mountains", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_HILLS", .file = "hills", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_RIVER", .file = "river", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 10},
    {.id = "IDB_SETTLE", .file = "settlements", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32, .cols = 18},
    {.id = "IDB_HOSTILE", .file = "hostile", .group = "Game", .family = ArtFamily::Terrain, .cellWidth = 32, .cellHeight = 32},
    {.id = "IDB_MYSTERY", .file = "map_icons", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 32, .cellHeight = 32, .cols = 12},
    {.id = "IDB_NATIVE", .file = "trading_post", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 32, .cellHeight = 32},
    {.id = "IDB_WAGON", .file = "wagon", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 32, .cellHeight = 32, .cols = 4, .rows = 8},
    {.id = "IDB_POINTERS", .file = "pointers", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 32, .cellHeight = 32, .cols = 10},
    {.id = "IDB_POINTERSB", .file = "pointers_lit", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 32, .cellHeight = 32, .cols = 10},
    {.id = "IDB_PATHFOOD", .file = "path_food", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 20, .cellHeight = 24},
    {.id = "IDB_PATHTIME", .file = "hourglass", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 16, .cellHeight = 24},
    {.id = "IDB_NUMBERS", .file = "digits", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 10, .cellHeight = 14, .cols = 10},
    {.id = "IDB_FOODICON", .file = "notice_food", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 76, .cellHeight = 28},
    {.id = "IDB_WAGONICON", .file = "notice_wagons", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 76, .cellHeight = 28},
    {.id = "IDB_TIMEICON", .file = "notice_turns", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 76, .cellHeight = 28},
    {.id = "IDB_MONEYICON", .file = "notice_money", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 76, .cellHeight = 28},
    {.id = "IDB_SETICON", .file = "notice_settlers", .group = "Game", .family = ArtFamily::MapSprites, .cellWidth = 76, .cellHeight = 28},
    {.id = "IDB_HUDBAR", .file = "status_bar", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_MINIMAP", .file = "minimap_cells", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 10, .cellHeight = 10, .cols = 15},
    {.id = "IDB_PAUSE_BTN", .file = "pause_button", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_PAUSE_BTN_ON", .file = "pause_button_lit", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_STORE_BTN", .file = "store_button", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_STORE_BTN_ON", .file = "store_button_lit", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_MANAGE_BTN", .file = "manage_button", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_MANAGE_BTN_ON", .file = "manage_button_lit", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_BLANK_BTN", .file = "blank_button", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_BACK_BTN", .file = "back_button", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_BACK_BTN_ON", .file = "back_button_lit", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 166, .cellHeight = 30},
    {.id = "IDB_FOOD_GREEN", .file = "mark_food_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_FOOD_RED", .file = "mark_food_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_WAGONS_GREEN", .file = "mark_wagons_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_WAGONS_RED", .file = "mark_wagons_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_TIME_GREEN", .file = "mark_turns_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_TIME_RED", .file = "mark_turns_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_MONEY_GREEN", .file = "mark_money_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_MONEY_RED", .file = "mark_money_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_SET_GREEN", .file = "mark_settlers_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_SET_RED", .file = "mark_settlers_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_SCALES_GREEN", .file = "mark_weight_green", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_SCALES_RED", .file = "mark_weight_red", .group = "Game", .family = ArtFamily::StatusBar, .cellWidth = 194, .cellHeight = 600},
    {.id = "IDB_EVT_ABANDONEDWAGON", .file = "event_abandonedwagon", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_AUTUMN", .file = "event_autumn", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_BLANK", .file = "event_blank", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_BROKEN_WAGON", .file = "event_broken_wagon", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_BUGS", .file = "event_bugs", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_CRITTERS", .file = "event_critters", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_FIND_FOOD", .file = "event_find_food", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_FIND_FOOD_GROUND", .file = "event_find_food_ground", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_FORD", .file = "event_ford", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_FRIENDLY_NATIVES", .file = "event_friendly_natives", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_FRIENDLY_SETT", .file = "event_friendly_sett", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_GAIN_SETTLERS", .file = "event_gain_settlers", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_GAME", .file = "event_game", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_GOLD", .file = "event_gold", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_GRAIN", .file = "event_grain", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_GUIDE", .file = "event_guide", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_HERBS", .file = "event_herbs", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_HIDES", .file = "event_hides", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_HINT", .file = "event_hint", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_HOSTILE", .file = "event_hostile", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_ILLNESS", .file = "event_illness", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_LOSE_SETTLERS", .file = "event_lose_settlers", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_MILITIA", .file = "event_militia", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_PASSAGE", .file = "event_passage", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_STORM", .file = "event_storm", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_TRAIL", .file = "event_trail", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_UBER_MINE", .file = "event_uber_mine", .group = "Game", .family = ArtFamily::Events, .cellWidth = 480, .cellHeight = 360},
    {.id = "IDB_EVT_UBER_TEMPLE", .file = "event_uber_temple", .group = "Game", .family = ArtFamily::Events, .cellWidth = 480, .cellHeight = 360},
    {.id = "IDB_EVT_UBER_TRAIL", .file = "event_uber_trail", .group = "Game", .family = ArtFamily::Events, .cellWidth = 480, .cellHeight = 360},
    {.id = "IDB_EVT_UNFRIENDLY_SETT", .file = "event_unfriendly_sett", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IDB_EVT_UNFR_NATIVES", .file = "event_unfr_natives", .group = "Game", .family = ArtFamily::Events, .cellWidth = 400, .cellHeight = 320},
    {.id = "IMAGE_VENDOR00", .file = "vendor00", .group = "TitleScreen", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IMAGE_VENDOR01", .file = "vendor01", .group = "TitleScreen", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IMAGE_SPLASH", .file = "splash", .group = "TitleScreen", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
    {.id = "IMAGE_LOADING", .file = "loading", .group = "TitleScreen", .family = ArtFamily::Menus, .cellWidth = 800, .cellHeight = 600},
};

// There are two fonts, each an id paired with the descriptor file name that MakeFonts takes for
// its output below fonts/.
constexpr FontEntry kFonts[] = {
    {.id = "FONT_DEFAULT", .file = "oxtrekka_default.txt"},
    {.id = "FONT_SMALL", .file = "oxtrekka_small.txt"},
};

}  // namespace

// The span views the static array itself, so it never dangles and lists entries in declaration
// order. The "Game" group comes first, then the four "TitleScreen" entries, all 800 by 600 menus.
// Terrain strips use 32 by 32 cells, and the status-bar marks have the same 194 by 600 size as
// IDB_HUDBAR.
std::span<const ImageEntry> ImageCatalog() { return kImages; }

// A linear scan comparing ids by content. It returns the first match, so if an id appeared twice
// the earlier entry would win. An unknown id gives nullptr, which callers must check.
const ImageEntry* FindImage(std::string_view id) {
  for (const ImageEntry& entry : kImages) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// The returned views refer to string literals, which have static storage and never dangle.
std::string_view FamilyName(ArtFamily family) {
  switch (family) {
    case ArtFamily::Terrain: return "terrain";
    case ArtFamily::MapSprites: return "map_sprites";
    case ArtFamily::StatusBar: return "status_bar";
    case ArtFamily::Events: return "events";
    case ArtFamily::Menus: return "menus";
    case ArtFamily::Scenes: return "scenes";
    case ArtFamily::Territories: return "territories";
    case ArtFamily::Portraits: return "portraits";
  }
  // The switch has no default label, so only a value outside the eight listed enumerators reaches
  // this fallback. Such a value could be one cast from an integer, or an enumerator that the
  // switch does not list.
  return "unknown";
}

// Like ImageCatalog, this views a static array, so the span stays valid and keeps the declaration
// order FONT_DEFAULT, FONT_SMALL.
std::span<const FontEntry> FontCatalog() { return kFonts; }

}  // namespace GameData
