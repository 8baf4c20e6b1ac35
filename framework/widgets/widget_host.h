// What the widget manager and its widgets need from the application that owns
// them: the cursor, the acceleration switch, system fonts and deferred
// deletion.  The application implements it; tests use a fake.  Keeping it
// here lets the toolkit live below the application layer.
#pragma once

#include <memory>
#include <string_view>

namespace Kit {

class Font;
class Widget;

class WidgetHost {
 public:
  virtual ~WidgetHost() = default;

  // Shows cursor number `cursor` (0 arrow, 1 hand, 2 dragging hand, ...).
  virtual void SetCursor(int cursor) = 0;
  // Hardware acceleration on: stretched images are filtered instead of
  // sampled at the nearest pixel.
  virtual bool IsHardwareAccelerated() const = 0;
  // A system font by face name and point size; null when none can be made
  // (the caller then draws no text).
  virtual std::unique_ptr<Font> CreateSystemFont(std::string_view face, int pointSize) = 0;
  // Takes the widget and deletes it once the loop is back at the current
  // step depth or shallower, never inside the handler that asked.
  virtual void DeleteWidgetLater(std::unique_ptr<Widget> widget) = 0;

 protected:
  WidgetHost() = default;
  WidgetHost(const WidgetHost&) = default;
  WidgetHost& operator=(const WidgetHost&) = default;
};

}  // namespace Kit
