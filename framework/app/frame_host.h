// What the frame scheduler needs of its owner: the message pump, the widget
// manager's update and draw, the display's present and a few hooks. The
// application implements it; tests implement it with a scripted fake.
#pragma once

#include <cstdint>

#include "framework/graphics/rect.h"

namespace Kit {

class FrameHost {
 public:
  virtual ~FrameHost() = default;

  // Takes one message from the platform's queue and dispatches it (the window
  // procedure queues what matters). Returns false when none was waiting.
  virtual bool PumpPlatformMessage() = 0;
  // Handles the oldest queued message, if any; returns whether more are queued.
  virtual bool ProcessQueuedMessage() = 0;

  // The application's Shutdown, run on the main thread when another thread
  // asked for it.
  virtual void Shutdown() = 0;
  // Loading finished: restore the main thread's priority and run the
  // application's OnLoadingFinished hook.
  virtual void OnLoadingFinished() = 0;

  // Deletes the widgets queued for deletion at the current step depth or deeper.
  virtual void FlushDeletedWidgets() = 0;
  // Drops shared images nobody refers to any more.
  virtual void PurgeSharedImages() = 0;

  virtual void UpdateWidgets() = 0;
  virtual void SmoothUpdateWidgets(double fraction) = 0;
  virtual void UpdateMusic() = 0;
  // Draws the dirty widgets into the back buffer; returns whether anything was drawn.
  virtual bool DrawDirtyWidgets() = 0;

  // Copies the back buffer (or the clip rectangle of it) to the screen. With
  // vertical sync on, this is where the wait for the vertical blank happens.
  // Returns false when the display was lost.
  virtual bool PresentBackBuffer(const Rect* clip) = 0;
  // The display's refresh period in milliseconds.
  virtual std::uint32_t RefreshPeriodMs() = 0;
  // True when the software cursor moved or changed and needs a present.
  virtual bool CursorNeedsRedraw() = 0;
  // Called about once a second from DrawFrame; may set or clear idleSuspended.
  virtual void RunIdleCheck() = 0;
};

}  // namespace Kit
