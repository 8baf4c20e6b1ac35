// The journey's event panels under test: an Easy journey with Banker Ben on
// a fixed map, running on the map panel, with every cue slot recording the
// order cues start in, and helpers to open a panel the way a rule does and
// to aim the pointer at a button.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/graphics/image_loader.h"
#include "framework/platform/audio.h"
#include "game/model/event_pictures.h"
#include "game/screens/audio_cues.h"
#include "game/screens/event_panel_layout.h"
#include "game/screens/journey_view.h"
#include "game/screens/store_like_panel.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {

// A cue that only notes that it was started; it never plays on, so every
// PlayCue starts it again.
class RecordingSound final : public Sound {
 public:
  RecordingSound(std::vector<int>& log, int cue) : log_(log), cue_(cue) {}
  void Play() override { log_.push_back(cue_); }
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void Reset() override {}
  void SetVolume(double volume) override { volume_ = volume; }
  double GetVolume() const override { return volume_; }

 private:
  std::vector<int>& log_;
  const int cue_;
  double volume_ = 1.0;
};

// True when every opaque pixel of the picture above the board's row
// `bottom` (where the panel's text and buttons begin) is in the frame with
// the picture's top-left at (x, y).
inline bool ShowsPictureAbove(const MemoryImage& frame, const MemoryImage& picture, int x, int y, int bottom) {
  for (int dy = 0; dy < picture.GetHeight() && y + dy < bottom; ++dy)
    for (int dx = 0; dx < picture.GetWidth(); ++dx) {
      const std::uint32_t want = picture.GetPixel(dx, dy);
      if ((want >> 24) != 0xFF) continue;
      if (!SameRgb(PixelAt(frame, x + dx, y + dy), Color(want))) return false;
    }
  return true;
}

class EventPanelTest : public BoardTest {
 protected:
  EventPanelTest() {
    for (int cue = 0; cue < kCueCount; ++cue)
      host.audio.SetCue(static_cast<unsigned>(cue), std::make_unique<RecordingSound>(played_, cue));
    GameModel& m = host.model;
    m.clockSeconds = [] { return std::int64_t{1'700'000'000}; };
    m.difficulty = Difficulty::Easy;
    m.startJourney();
    m.chooseWagonMaster(WagonMaster::BankerBen);
    m.playState = PlayState::Running;
    board.GoTo(BoardScreen::Journey);
  }
  ~EventPanelTest() override {
    for (int cue = 0; cue < kCueCount; ++cue) host.audio.SetCue(static_cast<unsigned>(cue), nullptr);
  }

  GameModel& Model() { return host.model; }
  const EventPanelLayout& Layout() { return board.Journey().Layout(); }

  // The cues started since the last call, in order.
  std::vector<int> TakeCues() { return std::exchange(played_, {}); }

  // A running event showing `panel` with its picture and message, as the
  // event rules leave it.
  void ShowEvent(int panel, EventPicture picture, std::string message) {
    GameModel& m = Model();
    m.eventActive = true;
    m.eventPicture = pictureId(picture);
    m.eventMessage = std::move(message);
    m.showPanel(panel);
    played_.clear();
  }

  static int CentreX(const Rect& r) { return r.mX + r.mWidth / 2; }
  static int CentreY(const Rect& r) { return r.mY + r.mHeight / 2; }
  void MoveOver(const Rect& r) { Move(CentreX(r), CentreY(r)); }
  void ClickOn(const Rect& r) { Click(CentreX(r), CentreY(r)); }

  // Writes the current frame for a look, when OXTREKKA_PANEL_PNG_DIR names a
  // folder; does nothing otherwise.
  void SaveFrame(const std::string& name) {
    const char* folder = std::getenv("OXTREKKA_PANEL_PNG_DIR");
    if (folder == nullptr) return;
    WritePng(std::string(folder) + "/" + name + ".png", Frame());
  }

 private:
  std::vector<int> played_;
};

// How a test presses a button of a store-like panel.
enum class Way { Enter, Click };

// The store-like panels (stores, "MANAGE ITEMS", the wagon train) pressed
// and read alike; PanelType is the view registered for panel `number`.
template <class PanelType, int number>
class StoreLikePanelTest : public EventPanelTest {
 protected:
  PanelType& Panel() { return board.Journey().template Panel<PanelType>(number); }
  Rect Button(int button) { return Panel().Buttons()[static_cast<std::size_t>(button)].box; }
  // By Enter the cursor is put on the button first, as hovering would.
  void Press(int button, Way way) {
    if (way == Way::Click) {
      ClickOn(Button(button));
    } else {
      Model().panelCursor = button;
      Key(KeyCode::Enter);
    }
  }
  int LabelPixels(const MemoryImage& frame, int button, const Color& colour) {
    return CountColour(frame, Button(button), colour);
  }
};

}  // namespace Kit::testing
