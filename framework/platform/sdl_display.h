// The SDL display: one window, a renderer whose logical size is the game's
// screen size (so the picture scales letterboxed and mouse events arrive in
// logical coordinates) and a streaming texture that receives each frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Kit {

class SdlDisplay final : public Display {
 public:
  // `videoFailure` explains why the video system did not start ("" if it did).
  explicit SdlDisplay(std::string videoFailure);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  DisplayStatus Open(const DisplayConfig& config) override;
  void Close() override;
  bool IsOpen() const override { return window_ != nullptr; }
  bool Present(const PixelBuffer& frame, const PlatformRect* dirty = nullptr) override;
  int PresentCount() const override { return presentCount_; }
  DisplayStatus SetFullScreen(bool fullScreen) override;
  void Show(bool activate) override;
  void Hide() override;
  void Restore() override;
  void Raise() override;
  void SetTitle(std::string_view title) override;
  void SetIcon(const PixelBuffer& icon) override;
  void SetVSync(bool on) override;
  void CaptureMouse(bool on) override;
  void MoveTo(PlatformPoint outerTopLeft) override;
  PlatformPoint Position() const override;
  PlatformSize ClientSize() const override;
  FrameExtents Frame() const override;
  PlatformRect WorkArea() const override;
  PlatformRect DesktopBounds() const override;
  int RefreshRate() const override;
  WindowState State() const override;
  MouseInfo QueryMouse() const override;
  bool AccelerationAvailable() const override;

  bool VideoReady() const { return videoFailure_.empty(); }
  SDL_Window* NativeWindow() const { return window_; }
  std::uint32_t WindowId() const;
  // The render device was reset: the texture's content is gone.
  void DropTexture();
  // What the renderer reports: its presents wait for the vertical blank.
  bool RendererVSync() const;

 private:
  DisplayStatus CreateRenderer();
  void DestroyRenderer();
  void ApplyIcon();
  bool EnsureTexture(PlatformSize size);
  void UpdateScaleMode();
  int DisplayIndex() const;
  // Sizes a full-screen window to the screen when the request was ignored.
  void CoverScreenIfIgnored();

  const std::string videoFailure_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  PlatformSize textureSize_;
  bool textureComplete_ = false;   // holds a whole frame, so dirty updates suffice
  std::optional<bool> nearestScaling_;
  PlatformSize logicalSize_{800, 600};
  bool accelerated_ = true;  // the renderer's kind and vsync, kept for a new renderer
  bool vsync_ = false;
  PlatformSize iconSize_;
  std::vector<std::uint32_t> iconPixels_;  // row by row, no padding; empty: no icon
  int lastDisplayIndex_ = 0;
  mutable std::optional<FrameExtents> knownFrame_;  // kept for the next window
  int presentCount_ = 0;
};

}  // namespace Kit
