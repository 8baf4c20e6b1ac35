// The loading screen: up to two logos, then the title picture with a progress
// bar and a tip while the loading thread loads the game's resources and
// sounds. It starts the loading thread when the logos are over, plays the
// title theme, and hands over to the Board (GameApp::TitleScreenDone) a
// moment after loading has finished, or at once on a key or click. A close
// of the window ends the program at once.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"

namespace Kit {

class GameApp;

enum class TitleState : int {
  Loading = 0,
  FirstLogo = 1,
  SecondLogo = 3,
};

class TitleScreen final : public Widget {
 public:
  static constexpr int kLogoUpdates = 600;       // each logo: 6 seconds
  static constexpr int kPauseAfterLoading = 100;  // 1 second
  static constexpr int kProgressBarWidth = 382;
  static constexpr int kProgressBarHeight = 14;
  static constexpr double kThemeVolume = 0.75;

  explicit TitleScreen(GameApp& app);

  // After creation: timing starts now, loading not finished.
  void Initialise();
  // The application saw the loading thread finish (main thread).
  void LoadingFinished();
  // The loading thread made progress; any thread. The next update redraws.
  void RequestRedraw() { redrawRequested_.store(true); }

  TitleState State() const { return state_; }
  bool IsLoadFinished() const { return loadFinished_; }
  const std::string& TipText() const { return tipText_; }
  // The progress bar's filled width in pixels, 0 to 382.
  int ProgressWidth() const;

  // ---- Widget ------------------------------------------------------------
  void OnAttached(WidgetManager* newManager) override;
  void OnDetached(WidgetManager* oldManager) override;
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int keyCode) override;
  using Widget::MouseDown;
  void MouseDown(int x, int y, int clickCode) override;

 private:
  // A key or a click: skip the logo shown, or leave once loading is done.
  void Skip();
  void UpdateState(int now);
  void StartTheme();
  MemoryImage* Logo() const;
  void DrawLoading(Graphics& g);

  GameApp& app_;
  TitleState state_ = TitleState::FirstLogo;
  bool loadFinished_ = false;
  bool drawnOnce_ = false;
  bool continueRequested_ = false;
  int stateMark_ = 0;
  std::atomic<bool> redrawRequested_{false};
  std::shared_ptr<MemoryImage> firstLogo_;
  std::shared_ptr<MemoryImage> secondLogo_;
  std::shared_ptr<MemoryImage> splash_;
  std::shared_ptr<MemoryImage> loadingOverlay_;
  std::string tipText_;
};

}  // namespace Kit
