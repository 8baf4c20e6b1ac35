// What the frame scheduler asks of the application: messages, updates,
// drawing into the back buffer and presenting it.
#include "framework/app/app_base.h"

#include <cmath>

namespace Kit {

// A termination request is checked before the platform events are pumped; the result says whether
// any message was handed on.
bool AppBase::LoopHost::PumpPlatformMessage() {
  app_.CheckTerminationRequest();
  return app_.PumpPlatformMessages();
}

bool AppBase::LoopHost::ProcessQueuedMessage() { return app_.ProcessQueuedMessage(); }

void AppBase::LoopHost::Shutdown() { app_.Shutdown(); }

void AppBase::LoopHost::OnLoadingFinished() { app_.CompleteLoading(); }

void AppBase::LoopHost::FlushDeletedWidgets() { app_.FlushDeletedWidgets(); }

void AppBase::LoopHost::PurgeSharedImages() { app_.sharedImages_.PurgeIfWanted(); }

void AppBase::LoopHost::UpdateWidgets() { app_.widgetManager_->UpdateFrame(); }

void AppBase::LoopHost::SmoothUpdateWidgets(double fraction) { app_.widgetManager_->UpdateSmoothFrame(fraction); }

void AppBase::LoopHost::UpdateMusic() {
  // Music is updated only when a player exists.
  if (app_.musicPlayer_) app_.musicPlayer_->Update();
}

bool AppBase::LoopHost::DrawDirtyWidgets() { return app_.widgetManager_->DrawScreen(); }

bool AppBase::LoopHost::PresentBackBuffer(const Rect* clip) {
  // Nothing is presented while hidden or before the back buffer has a size; false tells the caller
  // no frame went out.
  if (app_.hidden_) return false;
  DDImage& buffer = app_.backBuffer_;
  if (buffer.GetWidth() <= 0 || buffer.GetHeight() <= 0) return false;
  const PixelBuffer frame{.pixels = buffer.GetBits(),
                          .width = buffer.GetWidth(),
                          .height = buffer.GetHeight(),
                          .pitch = buffer.GetWidth()};
  // A null clip presents the whole frame; otherwise only the clip rectangle is passed as the dirty
  // area.
  const PlatformRect dirty = clip != nullptr ? PlatformRect{clip->mX, clip->mY, clip->mWidth, clip->mHeight}
                                             : PlatformRect{};
  // Settings changed through GetFrameSettings reach the display here at the latest.
  app_.ApplyDisplayVSync();
  if (app_.platform_->GetDisplay().Present(frame, clip != nullptr ? &dirty : nullptr)) {
    // A good present clears displayLost, so OnPresentFailed starts its recovery timing afresh at
    // the next failure.
    app_.loop_.displayLost = false;
    return true;
  }
  app_.OnPresentFailed();
  return false;
}

std::uint32_t AppBase::LoopHost::RefreshPeriodMs() {
  // The display's refresh period is rounded to whole milliseconds, e.g. 16.67 becomes 17.
  return static_cast<std::uint32_t>(std::lround(app_.platform_->GetDisplay().RefreshPeriodMs()));
}

}  // namespace Kit
