// The map panel's frame on the Journey screen, drawn through Graphics into an
// 800 x 600 back buffer, while a real journey (Easy, fixed seed, Banker Ben)
// walks across the map: the camera follows the wagon, three gifts' notices
// and the status bar's green marks fade, the hint describes the clicked tile.
// Every benchmark replays the same frames: one Board update (untimed, with the
// player's clicks and answers) then the timed part of the frame:
//   map_frame_ms       the Board's whole Draw (what the game draws per frame);
//   map_terrain_ms     the ground: terrain, border, hostile land, event icons,
//                      treasure, trading posts and the destination outline;
//   map_overlays_ms    route arrows and flag, the lit step, the wagon's tile
//                      and selector, the hourglass with its digits, the wagon,
//                      and the floating notices (icons and amounts);
//   map_status_bar_ms  the status bar: ledger, minimap, portrait, marks, the
//                      ledger's six numbers and the two buttons;
//   map_hint_ms        the hint text in its box;
//   map_text_ms        every text of the frame alone (the ledger's numbers,
//                      the hint, the notices' amounts, the turn count digits);
//                      it is part of the figures above, not an extra slice;
//   map_update_ms      one Board update of the same walk (for the CPU budget).
// Target: the whole frame under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/figure_report.h"
#include "framework/graphics/digit_strip.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"
#include "framework/widgets/input_codes.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/game_audio.h"
#include "game/screens/game_host.h"
#include "game/screens/game_images.h"
#include "game/screens/journey_view.h"
#include "game/screens/map_animation.h"
#include "game/screens/map_panel.h"
#include "game/screens/map_route_drawing.h"
#include "game/screens/map_terrain_drawing.h"
#include "game/screens/menu_style.h"
#include "game/screens/rule_cue_player.h"
#include "game/screens/status_bar.h"
#include "game/texts/message_table.h"

namespace {

using namespace Kit;

constexpr int kFrames = 600;  // about four walks of nine tiles
constexpr std::int64_t kJourneySeed = 1'700'000'000;
constexpr int kBoardWidth = 800;
constexpr int kBoardHeight = 600;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "map_view_bench: %s\n", why.c_str());
  std::exit(1);
}

// The generated fonts and pictures, loaded once (the manifest names files
// relative to the data folder).
const GameImages& LoadedImages() {
  struct Loaded {
    SharedImageCache cache;
    SilentSoundLoader sounds;
    ResourceManager resources{cache, sounds};
    GameImages images;
    Loaded() {
      const std::filesystem::path previous = std::filesystem::current_path();
      std::filesystem::current_path(OXTREKKA_DATA_DIR);
      if (!resources.LoadManifest("properties\\resources.xml") || !resources.LoadGroup("Init") ||
          !resources.LoadGroup("Game"))
        Fail(resources.ErrorText());
      if (!images.ExtractFonts(resources) || !images.ExtractImages(resources)) Fail("identifiers missing");
      std::filesystem::current_path(previous);
    }
  };
  static const Loaded loaded;
  return loaded.images;
}

// What the Board needs of the application: the rules with their default
// texts, the loaded pictures and a silent audio device.
class BenchHost final : public GameHost, public WidgetHost {
 public:
  BenchHost() : model(messages, ruleCues) {
    for (std::size_t n = 0; n < kMessageCount; ++n) messages.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
    model.resetProgress();
    model.options.optSound = 1;
    model.options.optTips = 1;
    model.clockSeconds = [] { return kJourneySeed; };
  }

  GameModel& Model() override { return model; }
  const MessageTable& Messages() const override { return messages; }
  const GameImages& Images() const override { return LoadedImages(); }
  GameAudio& Audio() override { return audio; }
  void SetGameCursor(int) override {}
  void SwitchDisplayMode(bool) override {}
  void ConfirmExit() override {}
  bool IsAppInactive() const override { return false; }

  void SetCursor(int) override {}
  bool IsHardwareAccelerated() const override { return false; }
  std::unique_ptr<Font> CreateSystemFont(std::string_view, int) override { return nullptr; }
  void DeleteWidgetLater(std::unique_ptr<Widget>) override {}

  MessageTable messages;
  GameAudio audio{[this] { return model.options.optSound != 0; }};
  RuleCuePlayer ruleCues{audio};
  GameModel model;
};

// The journey and the player: the Board in a widget manager, input as the
// application delivers it. Whenever the wagon stands, the player clicks a
// tile up to nine columns toward the destination; every other panel (the
// events met on the way) is answered with Enter.
class MapWalk {
 public:
  MapWalk() {
    board.SetBounds(0, 0, kBoardWidth, kBoardHeight);
    host.ruleCues.SetMusic(&board.Music());
    manager.AddChild(&board);
    manager.SetFocusTo(&board);
    backBuffer.Create(kBoardWidth, kBoardHeight);

    GameModel& model = host.model;
    model.difficulty = Difficulty::Easy;
    model.startJourney();
    model.chooseWagonMaster(WagonMaster::BankerBen);
    model.playState = PlayState::Running;
    board.GoTo(BoardScreen::Journey);
    // Three gifts (money, food, turns) served through the event queue: their
    // result panels are answered and their notices and the status bar's green
    // marks fade in as the walk starts.
    for (const int gift : {135, 143, 129}) model.push(gift);
    for (int i = 0; i < 50; ++i) NextFrame();
    if (Panel().Notices().PhaseOf(Quantity::Food) == ResourceNotices::Phase::Hidden)
      Fail("the gifts' notices did not show");
    frames = walkingFrames = noticeFrames = 0;
  }
  ~MapWalk() { manager.RemoveChild(&board); }

  // Updates until the map panel shows a frame, the player acting as needed.
  void NextFrame() {
    GameModel& model = host.model;
    for (int tries = 0; tries < 1000; ++tries) {
      if (model.playState != PlayState::Running) Fail("the journey stopped running");
      if (model.panelState != kPanelMap) {
        Key(KeyCode::Enter);
      } else if (!model.moving && model.aligned() && !WalkTowardDestination() && ++standingFrames_ > 500) {
        Fail("no tile within reach toward the destination");
      }
      manager.UpdateFrame();
      if (model.panelState == kPanelMap) {
        ++frames;
        walkingFrames += model.moving ? 1 : 0;
        noticeFrames += Panel().Notices().PhaseOf(Quantity::Food) != ResourceNotices::Phase::Hidden ? 1 : 0;
        return;
      }
    }
    Fail("the map panel never came back");
  }
  // The share of the measured frames that showed the wagon walking and the
  // notices, and how far the camera went.
  void Report(benchmark::State& state, int cameraStart) const {
    state.counters["walking"] = static_cast<double>(walkingFrames) / frames;
    state.counters["notices"] = static_cast<double>(noticeFrames) / frames;
    state.counters["camera_px"] = cameraStart - host.model.cameraX;
  }

  MapPanel& Panel() { return board.Journey().Panel<MapPanel>(kPanelMap); }
  const GameImages& Images() const { return host.Images(); }
  const GameModel& Model() const { return host.model; }
  bool Lit() { return BlinkLit(board.GetUpdateCount()); }
  // A context on the back buffer as the Board's Draw gets it.
  Graphics Context() {
    Graphics g(&backBuffer);
    g.SetFont(Images().Default());
    return g;
  }

  // Map frames shown, those with the wagon walking and those with notices.
  int frames = 0, walkingFrames = 0, noticeFrames = 0;
  BenchHost host;
  WidgetManager manager{host};
  Board board{host};
  MemoryImage backBuffer;

 private:
  void Key(int key) {
    manager.OnKeyDown(key);
    manager.OnKeyUp(key);
  }
  // Points at (x, y), the centre of `tile`; true when a route reaches it.
  bool PointAt(int x, int y, TilePos tile) {
    manager.OnMousePosition(x, y);
    const GameModel& model = host.model;
    return model.route.size() >= 2 && model.route.back() == tile;
  }
  // Clicks the farthest tile toward the destination (nine columns at most)
  // that a route reaches and the view shows, straight ahead or a few rows
  // off. False when there is none (the camera still catching up with the
  // wagon after an event moved it).
  bool WalkTowardDestination() {
    GameModel& model = host.model;
    const TileRect& town = model.map.destinationTiles;
    const int east = town.x + town.width / 2 > model.wagonTile.x ? 1 : -1;
    const Rect view = Panel().MapView();
    for (int columns = 9; columns >= 2; --columns) {
      for (const int dy : {0, 2, -2, 4, -4}) {
        const TilePos target{model.wagonTile.x + columns * east, model.wagonTile.y + dy};
        const int x = target.x * kMapTilePixels - model.cameraX + kMapTilePixels / 2;
        const int y = target.y * kMapTilePixels - model.cameraY + kMapTilePixels / 2;
        if (!TerrainMap::inside(target.x, target.y) || !view.Contains(x, y) || !PointAt(x, y, target)) continue;
        manager.OnMouseDown(x, y, 1);
        manager.OnMouseUp(x, y, 1);
        standingFrames_ = 0;
        return true;
      }
    }
    return false;
  }

  int standingFrames_ = 0;
};


// Runs kFrames frames of the walk, timing only `part` of each.
template <class Part>
void TimeFramePart(benchmark::State& state, Part part) {
  MapWalk walk;
  const int cameraStart = walk.Model().cameraX;
  for (auto _ : state) {
    state.PauseTiming();
    walk.NextFrame();
    Graphics g = walk.Context();
    state.ResumeTiming();
    part(walk, g);
    benchmark::ClobberMemory();
  }
  walk.Report(state, cameraStart);
}

void BM_MapFrame(benchmark::State& state) {
  TimeFramePart(state, [](MapWalk& walk, Graphics& g) { walk.board.Draw(g); });
}
BENCHMARK(BM_MapFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_MapTerrain(benchmark::State& state) {
  TimeFramePart(state, [](MapWalk& walk, Graphics& g) {
    DrawMapGround(g, walk.Images(), walk.Model(), walk.Panel().MapView(), walk.Lit());
  });
}
BENCHMARK(BM_MapTerrain)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The map panel's own centre of the wagon's tile, where the notices go.
int NoticeCentreX(const GameModel& model) {
  return model.wagonTile.x * kMapTilePixels - model.cameraX + kMapTilePixels / 2;
}
int NoticeCentreY(const GameModel& model) {
  return model.wagonTile.y * kMapTilePixels - model.cameraY + kMapTilePixels / 2;
}

void BM_MapOverlays(benchmark::State& state) {
  TimeFramePart(state, [](MapWalk& walk, Graphics& g) {
    const GameModel& model = walk.Model();
    const MapSprites sprites{.wagonFrame = walk.Panel().WagonFrame(), .flagCell = FlagCell(model.facing, 8)};
    DrawRouteAndWagon(g, walk.Images(), model, walk.Panel().MapView(), sprites, walk.Lit());
    walk.Panel().Notices().Draw(g, walk.Images(), NoticeCentreX(model), NoticeCentreY(model));
  });
}
BENCHMARK(BM_MapOverlays)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_MapStatusBar(benchmark::State& state) {
  TimeFramePart(state, [](MapWalk& walk, Graphics& g) {
    const StatusBar bar(walk.board);
    bar.Draw(g, true, walk.Panel().PauseLit(), walk.Panel().StoreLit());
  });
}
BENCHMARK(BM_MapStatusBar)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The hint as the map panel writes it: wrapped and centred in its box.
void DrawHintText(MapWalk& walk, Graphics& g) {
  Font* font = walk.Images().Small();
  const std::string& hint = walk.Panel().HintText();
  if (hint.empty() || font == nullptr) return;
  const Rect box = StatusBar(walk.board).HintBox();
  const int height = Graphics::MeasureWrappedHeight(font, box.mWidth, hint);
  Graphics text(g);
  text.SetFont(font);
  text.SetColor(Color(0, 0, 0));
  text.WriteWrapped(Rect(box.mX, box.mY + (box.mHeight - height) / 2, box.mWidth, height), hint, -1, 0);
}

void BM_MapHint(benchmark::State& state) { TimeFramePart(state, DrawHintText); }
BENCHMARK(BM_MapHint)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The strings the frame writes, in the fonts and at the places it writes
// them (the ledger's spots are the status bar's).
void DrawFrameText(MapWalk& walk, Graphics& g) {
  const GameModel& model = walk.Model();
  const GameImages& images = walk.Images();
  const int left = StatusBar(walk.board).Left();
  const int ascent = images.Default()->GetAscent();
  struct Spot {
    Quantity quantity;
    int dx, dy;
  };
  constexpr std::array<Spot, 5> kLedger{{{Quantity::Wagons, 149, 109},
                                         {Quantity::Turns, 116, 146},
                                         {Quantity::Money, 89, 230},
                                         {Quantity::Food, 152, 267},
                                         {Quantity::Settlers, 109, 310}}};
  for (const Spot& spot : kLedger)
    DrawCentred(g, std::to_string(model.quantity(spot.quantity)), left + spot.dx, ascent + spot.dy,
                menu_colors::kText);
  DrawCentred(g, std::to_string(model.weight) + " / " + std::to_string(model.capacity), left + 122, ascent + 186,
              menu_colors::kText);
  DrawHintText(walk, g);
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    const ResultLine& line = model.resultLines[q];
    if (line.gained == kChangeNone) continue;
    const std::string amount = (line.gained == kChangeRose ? "+" : "-") + line.amount;
    g.DrawString(amount, NoticeCentreX(model) + 30, NoticeCentreY(model) + ascent);
  }
  if (model.route.size() >= 2)
    DrawNumberFromStrip(g, model.estimateTurns(), NoticeCentreX(model), NoticeCentreY(model),
                        images.Get(ImageId::IDB_NUMBERS), 0);
}

void BM_MapText(benchmark::State& state) { TimeFramePart(state, DrawFrameText); }
BENCHMARK(BM_MapText)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_MapUpdate(benchmark::State& state) {
  MapWalk walk;
  const int cameraStart = walk.Model().cameraX;
  for (auto _ : state) walk.NextFrame();
  walk.Report(state, cameraStart);
}
BENCHMARK(BM_MapUpdate)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithFigures(argc, argv, [](const bench::TimeCollector& times) {
    const auto ms = [&](const std::string& name) {
      return times.ns(name + "/iterations:" + std::to_string(kFrames)) / 1e6;
    };
    bench::printFigure("map_frame_ms", ms("BM_MapFrame"), "ms");
    bench::printFigure("map_terrain_ms", ms("BM_MapTerrain"), "ms");
    bench::printFigure("map_overlays_ms", ms("BM_MapOverlays"), "ms");
    bench::printFigure("map_status_bar_ms", ms("BM_MapStatusBar"), "ms");
    bench::printFigure("map_hint_ms", ms("BM_MapHint"), "ms");
    bench::printFigure("map_text_ms", ms("BM_MapText"), "ms");
    bench::printFigure("map_update_ms", ms("BM_MapUpdate"), "ms");
  });
}
