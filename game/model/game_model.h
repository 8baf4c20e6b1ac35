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
#include "game/model/journey_tables.h"
#include "game/model/player_progress.h"
#include "game/model/random_sources.h"
#include "game/model/terrain_map.h"
#include "game/screens/message_table.h"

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

 private:
  // Hooks into the other areas of rules, each defined in that area's source.
  void buildMap();            // map generation
  void placeWagonOnStart();   // movement: wagon on the starting town's centre
  void fillPathGrid();        // movement: turn cost of every tile for A*
  void stepUpdate();          // movement: one frame of walking and tile rules
  void stopForEvent();        // movement: stop walking, route to the selector
  void serveEvent(int code);  // events: run one queued event

  const MessageTable& messages_;
  CuePlayer& cues_;
};

}  // namespace Kit
