// A Board on its own, for the screens' tests: the generated data folder's
// fonts and images (loaded once per test program), a rules model with the
// default texts, cues from the headless audio device, and a widget manager
// to route input the way the application does. The host records what the
// Board asks of the application.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/platform/headless_platform.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"
#include "game/model/game_model.h"
#include "game/screens/rule_cue_player.h"
#include "game/screens/board.h"
#include "game/screens/game_audio.h"
#include "game/screens/game_host.h"
#include "game/screens/game_images.h"
#include "game/texts/message_table.h"

namespace Kit::testing {

// The generated fonts and pictures, loaded once for the whole test program
// (the manifest names files relative to the data folder).
inline const GameImages& SharedGameImages() {
  struct Loaded {
    SharedImageCache cache;
    SilentSoundLoader sounds;
    ResourceManager resources{cache, sounds};
    GameImages images;
    std::string error;
    Loaded() {
      const std::filesystem::path previous = std::filesystem::current_path();
      std::filesystem::current_path(OXTREKKA_DATA_DIR);
      if (!resources.LoadManifest("properties\\resources.xml") || !resources.LoadGroup("Init") ||
          !resources.LoadGroup("Game"))
        error = resources.ErrorText();
      else if (!images.ExtractFonts(resources) || !images.ExtractImages(resources))
        error = "identifiers missing";
      std::filesystem::current_path(previous);
    }
  };
  static const Loaded loaded;
  EXPECT_EQ(loaded.error, "");
  return loaded.images;
}

class TestHost final : public GameHost, public WidgetHost {
 public:
  TestHost() : model(messages, ruleCues) {
    for (std::size_t n = 0; n < kMessageCount; ++n) messages.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
    model.resetProgress();
    model.options.optSound = 1;
    model.options.optTips = 1;
  }

  // GameHost
  GameModel& Model() override { return model; }
  const MessageTable& Messages() const override { return messages; }
  const GameImages& Images() const override { return SharedGameImages(); }
  GameAudio& Audio() override { return audio; }
  void SetGameCursor(int cursor) override { this->cursor = cursor; }
  void SwitchDisplayMode(bool windowed) override { displayModes.push_back(windowed); }
  void ConfirmExit() override { ++exitsConfirmed; }
  bool IsAppInactive() const override { return inactive; }

  // WidgetHost
  void SetCursor(int cursor) override { this->cursor = cursor; }
  bool IsHardwareAccelerated() const override { return false; }
  std::unique_ptr<Font> CreateSystemFont(std::string_view, int) override { return nullptr; }
  void DeleteWidgetLater(std::unique_ptr<Widget>) override {}

  HeadlessPlatform platform;
  MessageTable messages;
  GameAudio audio{[this] { return model.options.optSound != 0; }};
  RuleCuePlayer ruleCues{audio};
  GameModel model;
  int cursor = 0;
  std::vector<bool> displayModes;
  int exitsConfirmed = 0;
  bool inactive = false;
};

// The Board added to a widget manager, with input and updates as the
// application delivers them and a back buffer to draw into.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    board.SetBounds(0, 0, 800, 600);
    host.ruleCues.SetMusic(&board.Music());
    manager.AddChild(&board);
    manager.SetFocusTo(&board);
  }
  ~BoardTest() override { manager.RemoveChild(&board); }

  void Key(int vk) { manager.OnKeyDown(vk); manager.OnKeyUp(vk); }
  void Move(int x, int y) { manager.OnMousePosition(x, y); }
  // A player's click: a hand does not click the map within the
  // double-click time after a click closed the panel over it.
  void Click(int x, int y) {
    WaitOutClickGuard();
    ClickNow(x, y);
  }
  void WaitOutClickGuard() {
    for (int i = 0; i < kDoubleClickUpdates && board.ClickIsGuarded(); ++i) manager.UpdateFrame();
  }
  // A click at once, however soon after the last one.
  void ClickNow(int x, int y, int clickCode = 1) {
    manager.OnMousePosition(x, y);
    manager.OnMouseDown(x, y, clickCode);
    manager.OnMouseUp(x, y, clickCode);
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) manager.UpdateFrame();
  }
  // The Board drawn into a fresh 800 x 600 image.
  MemoryImage& Frame() {
    frame = std::make_unique<MemoryImage>();
    frame->Create(800, 600);
    Graphics g(frame.get());
    board.Draw(g);
    return *frame;
  }
  BoardScreen Screen() const { return board.Screen(); }

  TestHost host;
  WidgetManager manager{host};
  Board board{host};
  std::unique_ptr<MemoryImage> frame;
};

}  // namespace Kit::testing
