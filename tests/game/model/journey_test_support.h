// Shared set-up of the map and movement tests: a model with the default
// texts and recorded cues, journeys from a fixed clock second, and a flat
// plains map on which single tiles are made to order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/game_model.h"

namespace Kit::testing {

class RecordedCues final : public CuePlayer {
 public:
  void playCue(int cue) override { played.push_back(cue); }
  std::vector<int> played;
};

inline const MessageTable& defaultTexts() {
  static const MessageTable texts = [] {
    MessageTable table;
    for (std::size_t n = 0; n < kMessageCount; ++n) table.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
    return table;
  }();
  return texts;
}

// A fresh model (its own generators, as in a fresh process) on the heap: the
// map and the route grid make it too large for a test's stack.
struct JourneyHarness {
  RecordedCues cues;
  std::unique_ptr<GameModel> model = std::make_unique<GameModel>(defaultTexts(), cues);

  // The first journey of a process at clock second `seed`, master chosen:
  // the map panel shows.
  void start(Difficulty level, std::int64_t seed, WagonMaster master = WagonMaster::BankerBen) {
    model->clockSeconds = [seed] { return seed; };
    model->resetProgress();
    model->difficulty = level;
    model->startJourney();
    model->chooseWagonMaster(master);
  }

  // Replaces the map with plains without features, hostile land or treasure,
  // and stands the wagon still on (x, y) with the selector on it.
  void flatten(int x, int y) {
    TerrainMap& map = model->map;
    map.cells.fill(MapCell{});
    for (Block& block : map.blocks) block = Block{};
    for (auto& column : map.blockType) column.fill(kTypePlains);
    map.treasureX = map.treasureY = map.treasureCode = -1;
    map.treasureHintKnown = false;
    model->pathGrid.fill(map);
    standAt(x, y);
  }

  void standAt(int x, int y) {
    GameModel& m = *model;
    m.placeWagon(x, y);
    m.previousTile = {x, y};
    m.map.cell(x, y).occupied = 1;
    m.moving = false;
    m.pointAt(x, y);
  }

  // Puts an icon of `code` for block `block` on tile (x, y).
  void putIcon(int x, int y, int block, int code) {
    model->map.blocks[static_cast<std::size_t>(block)].code = code;
    model->map.cell(x, y).feature = block;
  }

  // Points at (x, y), confirms and runs updates until the wagon stands still
  // or another panel shows (or a bound is reached). Returns the number of updates run.
  int walkTo(int x, int y) {
    GameModel& m = *model;
    m.pointAt(x, y);
    m.confirm();
    int updates = 0;
    while ((m.moving || !m.aligned()) && m.panelState == kPanelMap && updates < 10000) {
      m.update();
      ++updates;
    }
    return updates;
  }

  // Enters tile (x, y) from the tile the wagon stands on, as the end of one
  // step does, without a route.
  void enter(int x, int y) {
    model->placeWagon(x, y);
    model->update();
  }
};

}  // namespace Kit::testing
