// Widgets whose deletion was asked for while their own code may still be on
// the stack (a button deleting itself from its click handler, a dialog killed
// from inside its own loop).  Each is deleted once the main loop is back at
// the step depth where the request was made, or shallower.  The application
// owns one and flushes it between steps.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Kit {

class Widget;

class WidgetDeleteQueue {
 public:
  WidgetDeleteQueue() = default;
  WidgetDeleteQueue(const WidgetDeleteQueue&) = delete;
  WidgetDeleteQueue& operator=(const WidgetDeleteQueue&) = delete;
  // Deletes whatever is still queued.
  ~WidgetDeleteQueue();

  // Takes the widget, recording the step depth of the request.  Null is
  // ignored; a widget already queued stays queued once.
  void Add(std::unique_ptr<Widget> widget, int stepDepth);
  // Deletes every widget queued at a depth >= currentDepth.  A deleted
  // widget leaves its tree first (see ~Widget).
  void Flush(int currentDepth);
  bool Contains(const Widget* widget) const;
  std::size_t Size() const { return entries.size(); }

 private:
  struct Entry {
    int depth = 0;
    std::unique_ptr<Widget> widget;
  };

  std::vector<Entry> entries;
};

}  // namespace Kit
