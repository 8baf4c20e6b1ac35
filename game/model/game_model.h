// The GameModel holds every rule of the game and the state they act on: the
// player's progress, the journey in progress and the in-game panel state the
// screens keep here. It never draws and never reads input devices; it reads
// time only for the seed of a new journey and randomness only from its own
// two generators, so a journey replays exactly from its seed.
//
// One source per area of rules implements its operations: journey set-up
// (game_model.cpp), map building, movement, events, stores, crossings,
// scoring, territories and the player file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/model/cue_player.h"
#include "game/model/event_queue.h"
#include "game/model/game_log.h"
#include "game/model/journey_tables.h"
#include "game/model/movement_tables.h"
#include "game/model/path_finding.h"
#include "game/model/player_progress.h"
#include "game/model/random_sources.h"
#include "game/model/score_tables.h"
#include "game/model/terrain_map.h"
#include "game/texts/message_table.h"

namespace Kit {

enum class PlayState { None, Running, Paused, Ended };

// Panels are message numbers; these are the ones the journey set-up opens.
inline constexpr int kPanelWagonMaster = 37;
inline constexpr int kPanelMap = 53;
inline constexpr int kPanelTutorialMap = 392;

inline constexpr int kChangeRose = 1;
inline constexpr int kChangeFell = 0;
inline constexpr int kChangeNone = 2;

// One of the five result lines (food, wagons, turns, money, settlers).
struct ResultLine {
  std::string amount;        // decimal text
  int gained = kChangeNone;  // 1 gained, 0 lost, 2 nothing to show
};

// The numbers an offer or a loss uses after its panel is answered.
struct EventAmount {
  std::int32_t settlers = 0, food = 0, money = 0, turns = 0;
};

class GameModel {
 public:
  // Seconds of the calendar clock; the seed of every new journey.
  using SecondsClock = std::function<std::int64_t()>;

  GameModel(const MessageTable& messages, CuePlayer& cues);
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // --- progress ---------------------------------------------------------
  // Slot names, no territories or totals, empty best scores, slot 0.
  void resetProgress();

  // --- journey set-up ---------------------------------------------------
  void startJourney();
  void chooseWagonMaster(WagonMaster master);
  // Once per frame while a journey runs.
  void update();

  // --- quantities -------------------------------------------------------
  std::int32_t& quantity(Quantity q);
  std::int32_t quantity(Quantity q) const;
  // Adds n, saturating at 9999; marks the quantity as risen.
  void gain(Quantity q, std::int32_t n);
  // Takes min(n, current) from turns, food, money or wagons; returns it.
  std::int32_t lose(Quantity q, std::int32_t n);
  // Takes n settlers but always leaves one; returns the number taken.
  std::int32_t loseSettlers(std::int32_t n);
  void recomputeLoad();
  // A new season: the level's full turns (plus PathfinderPete's bonus).
  void restoreSeason();
  // Floors after every map step: turns, money, food, wagons at 0, settlers at 1.
  void clampQuantities();

  // --- events -----------------------------------------------------------
  void push(int code) { events.push(code); }

  // --- helpers for the rules -------------------------------------------
  int randBelow(int n) { return Kit::randBelow(mainRandom, n); }
  int randRange(int a, int b) { return Kit::randRange(mainRandom, a, b); }
  const std::string& message(int n) const { return messages_.text(n); }
  void playCue(int cue) { cues_.playCue(cue); }
  void showPanel(int panel) { panelState = panel; }

  // --- generators and clock --------------------------------------------
  MainRandom mainRandom;
  AuxRandom auxRandom;
  SecondsClock clockSeconds;

  // --- progress (player file) ------------------------------------------
  std::int32_t currentSlot = 0;
  std::array<SaveSlot, kSaveSlotCount> slots{};
  std::array<BestScore, kBestScoreCount> bestScores{};
  OptionBytes options{};
  bool mediumUnlocked = false;
  bool hardUnlocked = false;

  // --- journey ----------------------------------------------------------
  Difficulty difficulty = Difficulty::Easy;
  bool tutorialOn = false;
  WagonMaster wagonMaster = WagonMaster::BankerBen;
  int journeyTip = 0;  // message number of the tip drawn for this journey

  std::int32_t turns = 0, food = 0, money = 0, settlers = 0, wagons = 0;
  std::int32_t weight = 0, capacity = 0;
  std::array<int, kQuantityCount> changeMark{kChangeNone, kChangeNone, kChangeNone, kChangeNone, kChangeNone};

  std::int32_t townWinters = 0;
  std::int32_t winterStrikes = 0;
  bool legendaryFound = false;
  bool justWintered = false;
  bool lowFoodWarned = false;
  bool lowTurnsWarned = false;
  bool hostileAnnounced = false;
  std::int32_t leftFood = 0;
  std::int32_t leftSettlers = 0;
  std::int32_t finalScore = 0;
  // Cycle counters of the event choosers and of the trouble alternation.
  std::array<std::int32_t, 16> eventCycles{};
  std::int32_t troubleCycle = 0;

  TerrainMap map;
  // Map view: which of three pictures each 32 x 32 cell of the view shows.
  std::array<std::array<std::uint8_t, 32>, 32> pictureVariants{};
  int storeMusicKind = 0;

  // --- event presentation ----------------------------------------------
  EventQueue events;
  bool eventActive = false;
  std::string eventMessage;
  int eventPicture = 0;
  EventAmount eventAmount;
  std::array<ResultLine, kQuantityCount> resultLines{};
  bool resultIsBad = false;

  // --- panel state kept for the screens --------------------------------
  int panelState = 0;
  std::vector<int> panelReturnStack;
  PlayState playState = PlayState::None;

  // === journey end, territories, player file and log =====================
  // scoring_rules.cpp: the arrival scores the journey, records it in the
  // slot and the best scores, saves the player file and opens panel 73.
  void completeJourney();
  // The new-life sentence of a best score; message 284 when all four are 0.
  std::string describe(int moneyPhrase, int settlersPhrase, int landPhrase, int ranchPhrase) const;
  // Panel 73 confirmed: the total into finalScore, the closing text, panel 175.
  void confirmScore();
  // The journey is over (play state Ended); leaveToMenu is the end choice.
  void endJourney(bool leaveToMenu);
  // The train has no wagon left: the lost-game cue and panel 174.
  void loseJourney();
  // Empties all ten best scores.
  void clearBestScores();

  // territory_rules.cpp: the current slot's territories.
  void recordJourney();
  // Ignores a slot outside 0..2.
  void selectSlot(int slot);
  void resetSlot();
  std::int32_t foodReward() const;
  std::int32_t moneyReward() const;
  // Territories screen texts; empty for a number outside 0..11.
  std::string requirementText(int territory) const;
  std::string unlockText(int territory) const;
  // Forgets which territories the last journey unlocked.
  void forgetNewlyUnlocked();
  SaveSlot& currentSaveSlot();
  const SaveSlot& currentSaveSlot() const;

  // player_file.cpp: <playerFolder>/topten.who. load: 0 read (or no folder),
  // 1 cannot open, 2 short or damaged; on 1 or 2 the defaults are restored
  // (options on, slots and scores reset). save: 0 written (or no folder),
  // 1 cannot create, or refused because the file on disk cannot be read,
  // 2 a write failed; the old file survives a failure. A file the load could
  // not use, or a damaged one, is kept aside (topten.who.damaged...) and
  // logged before the save replaces it.
  int loadPlayerFile();
  int savePlayerFile();
  // game_log.cpp: <playerFolder>/Oxtrekka_log.txt.
  void openLog();
  void writeLogLine(std::string_view text);
  void closeLog();

  ScoreParts scoreParts{};  // in tally order (score_tables.h)
  std::string closingText;  // shown on panel 175
  std::array<std::uint8_t, kTerritoryCount> newlyUnlocked{};
  int newlyUnlockedCount = 0;
  // The arrival tally that panel 73 runs (0-5 line, 0 waiting/1 counting/2 counted).
  int tallyIndex = 0;
  int tallyPhase = 0;
  ScoreParts tallyRemaining{};
  bool endChoiceLeavesToMenu = false;
  bool endChoiceViewTerritories = false;
  // The folder of the player file and the log; empty when the player has no
  // documents folder (nothing is then read or written). The application sets
  // it to the platform's DocumentsFolder() / "OxtrekkaPC"; tests give a
  // scratch folder. The rules never look up folders themselves.
  std::filesystem::path playerFolder;
  // False while topten.who holds a file the last load could not use: the
  // next save keeps it aside before writing. True after a good load, no
  // file, or a save.
  bool playerFileIsOurs = true;
  GameLog log;
  // === end of journey end, territories, player file and log ==============

  // === map and movement ===================================================
  // movement_rules.cpp: the selector, the route and the walk. Tiles are
  // (column, row); the wagon's pixel position is the top-left corner of the
  // tile it stands on (32 pixels per tile) and moves while it walks.

  // Points the selector at tile (x, y), limited to the wagon's reach and the
  // map, and finds the route to it unless the wagon is walking. The map view
  // calls it with the tile under the pointer.
  void pointAt(int x, int y);
  // One tile west (0), north (1), east (2) or south (3), then as pointAt;
  // nothing while the wagon is between two tiles.
  void moveSelector(int direction);
  // The player clicked the map (byMouse) or pressed Enter on it: opens the
  // wagon's own panel, refuses an overloaded train (event 81) or walks.
  void confirm(bool byMouse = false);
  // Turns the current route will cost if nothing interrupts the walk.
  int estimateTurns() const;
  // Food the train eats on one open tile (towns and features feed it), and
  // the food the current route will eat if nothing interrupts the walk: the
  // settlers do not change on the way, so the sum is exact.
  int foodPerTile() const;
  int estimateFood() const;
  // The route would leave the food at or below the low-food warning.
  bool routeEndsLowOnFood() const { return route.size() > 1 && food - estimateFood() <= kLowFoodLevel; }
  int routeLength() const { return static_cast<int>(route.size()); }
  // Finds the route from the wagon to the selector (none when they coincide).
  void recomputeRoute();
  bool aligned() const { return stepDirection == kAligned; }
  // Stands the wagon still on tile (x, y), as a river landing does; the tile
  // rules run for it on the next walk update. The route is not changed:
  // point the selector (pointAt) to find a new one.
  void placeWagon(int x, int y);
  // Pushes the event of the wagon's own tile: settlement store 74, general
  // store 75, trading post 144, else "MANAGE ITEMS" 82. No tutorial gates;
  // the too-heavy panel's acknowledgement uses it.
  void openWagonPanel();
  // One scroll step of the map view's camera toward the wagon.
  void scrollCamera();
  // The panel return stack: newest first, at most eight; -1 when empty.
  void pushPanel(int panel);
  int popPanel();

  TilePos wagonTile;     // the tile under the wagon
  TilePos previousTile;  // the tile the tile rules processed last
  TilePos selectorTile;
  TilePos pointerTile;   // the tile under the pointer, unlimited
  int wagonPixelX = 0, wagonPixelY = 0;
  std::vector<TilePos> route;  // wagon's tile first, selector's last
  int routeStep = 0;           // index of the next route tile to walk to
  bool moving = false;
  int stepDirection = kAligned;  // 0-7 while between tiles
  int facing = kDirectionWest;
  TilePos stepTarget;            // where the current step ends
  int stepProgress = 0;          // pixels covered of the current step
  int walkSpeed = kDefaultWalkSpeed;
  PathGrid pathGrid;
  // Map view camera (pixel offset into the map) and its scroll step.
  int cameraX = 0, cameraY = 0;
  int scrollStep = 1;
  // Tutorial step 0..6 of an "Easy with tutorial" journey.
  int tutorialStep = 0;
  // === end of map and movement ============================================

  // === stores, river and hostile land =====================================
  // The event dispatcher (serveEvent) hands these codes over:
  //   74, 75, 144, 145, 149, 150 -> openStore(code)
  //   82                          -> openManageItems()
  //   87                          -> serveRiver()
  //   68, 69, 105, 106, 107, 108  -> serveHostile(code)
  // Stores never play an event cue; the trades 144, 145, 149, 150 do not play
  // the good-news cue of the other native and frontier encounters.

  // store_rules.cpp: the settlement (74), the starting town (75), the native
  // trading post (144), the Indian hunters (145), the friendly wagon train
  // (149) and the game hunters (150). Opening writes the price list into
  // eventMessage, refreshes buttonDisabled and shows panel = code. Every
  // action applies only while its button is enabled and its own test holds,
  // then recomputes the load and the buttons; refused actions change nothing.
  // native: the trading post's and the Indian hunters' prices.
  void openStore(int code);
  void buyFood(bool native);
  void sellFood(bool native);
  void buyWagon(bool native);
  void sellWagon(bool native);
  // Result on panel 280 (winter) or 281 (recruit); both remember the store.
  void winterHere(bool native);
  void recruit();
  // Dismissing panel 280 or 281: the continue cue, the store reopens.
  void continueToStore();
  // The leave button of any store, the wagon train and the hunters ("No").
  void leaveStore();
  // The availability refresh of the panel shown (stores, 149, 145/150, 82).
  void refreshStoreButtons();
  // "MANAGE ITEMS" (82): opens with panelCursor 0. manageItems(1-4): take 10
  // food, leave 10 food, take a settler, leave a settler. leaveManageItems is
  // its "Return": warning 401 once per stop while something is set down.
  void openManageItems();
  void manageItems(int action);
  void leaveManageItems();

  // Keyboard cursors of the store-like panels and of the questions/food
  // offers (0 Yes/Buy, 1 No/Return; 1 at the start of a journey, then kept).
  int panelCursor = 0;
  int offerCursor = 1;
  // One flag per button index of the current store-like panel; for 145 and
  // 150 flag 0 is "Buy", for 82 flag 0 is "Return".
  std::array<std::uint8_t, 7> buttonDisabled{};
  // The store that panels 280 and 281 return to (74 or 144).
  int storeToReturn = 0;
  // Warning 401 was given during this stop; cleared by every completed step.
  bool itemsWarningGiven = false;

  // crossing_rules.cpp: the river ford. serveRiver opens panel 87 with the
  // refusals and the starting cursor; cross(0 guide, 1 ferry, 2 risk it)
  // pays, draws, writes the outcome on panel 88 and lands the wagon by its
  // facing, or loses the journey (panel 174) when no wagon is left. A
  // refused or unknown choice changes nothing.
  void serveRiver();
  void cross(int choice);
  int fordChoice = 0;
  bool guideRefused = false;
  bool ferryRefused = false;

  // hostile_rules.cpp: announcements 68/69 and encounters 105-108; the
  // captured panel (107) and giveGift(0 food, 1 money, 2 risk it), whose
  // outcome shows on panel 268. A refused or unknown choice changes nothing.
  void serveHostile(int code);
  void giveGift(int choice);
  int giftChoice = 0;
  bool foodGiftRefused = false;
  bool moneyGiftRefused = false;
  // Position in the encounter cycle 105, 106, 107, 108 (0 at each journey).
  int hostileCycle = 0;
  // === end of stores, river and hostile land ==============================

  // === map events ===========================================================
  // event_dispatch.cpp: serveEvent routes every queued code to its rules
  // (trouble_rules, icon_event_rules, encounter_rules, and the blocks above)
  // after setting eventPicture (event_pictures.h) from its table. A code no
  // rule serves is finished at once so later events still run.
  // The answer of a question panel; the values are the panel's offerCursor.
  enum class OfferAnswer : int { Yes = 0, No = 1 };
  // Applies the answer to the offer shown (panel `code`, one of 117-128, 133,
  // 142, 147, 148, 151-154) and shows the outcome on panel 268. Does nothing
  // unless that offer's panel is shown. The panel plays the yes/no cue.
  void answerOffer(int code, OfferAnswer answer);
  // === end of map events ====================================================

 private:
  // Hooks into the other areas of rules, each defined in that area's source.
  void buildMap();            // map generation
  void placeWagonOnStart();   // movement: wagon on the starting town's centre
  void fillPathGrid();        // movement: turn cost of every tile for A*
  void stepUpdate();          // movement: one frame of walking and tile rules
  void stopForEvent();        // movement: stop walking, route to the selector
  void serveEvent(int code);  // events: run one queued event
  void placeViewOnStart();    // movement: the map view's camera on the start town
  // tile_rules.cpp: the tile the wagon entered (costs, checks, arrival), and
  // serving the walk's own events 81, 171, 172, 173 and 212 (false for others).
  void enterTile();
  void arriveAtRouteEnd(MapCell& cell);
  void checkStarvation();
  bool serveWalkEvent(int code);
  void serveStarvation();
  void serveWinter();
  // movement_rules.cpp: the walk's own steps.
  int wagonPanelEvent() const;
  void endWalk();
  void beginStep();
  void advanceStep();
  // Rules of other areas the tile rules call: the trouble roll of a tile
  // without a feature (trouble_rules.cpp), and the check of hostile
  // territory on every tile entered (hostile_rules.cpp).
  void rollTrouble(int x, int y);
  void checkHostile(int x, int y);

  const MessageTable& messages_;
  CuePlayer& cues_;
};

}  // namespace Kit
