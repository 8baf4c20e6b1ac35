// Deferred widget deletion by main-loop step depth.
#include "framework/widgets/widget_delete_queue.h"

#include "framework/widgets/widget.h"

#include <algorithm>
#include <utility>

namespace Kit {

WidgetDeleteQueue::~WidgetDeleteQueue() {
  // A destructor may queue further widgets; keep going until none is left.
  while (!entries.empty()) {
    std::vector<Entry> doomed = std::move(entries);
    entries.clear();
  }
}

void WidgetDeleteQueue::Add(std::unique_ptr<Widget> widget, int stepDepth) {
  if (!widget) return;
  if (Contains(widget.get())) {
    // Already owned by its first entry: deleting it twice must not happen.
    static_cast<void>(widget.release());
    return;
  }
  entries.push_back({.depth = stepDepth, .widget = std::move(widget)});
}

void WidgetDeleteQueue::Flush(int currentDepth) {
  for (;;) {
    const auto due = std::stable_partition(
        entries.begin(), entries.end(),
        [currentDepth](const Entry& entry) { return entry.depth < currentDepth; });
    if (due == entries.end()) return;
    // Moved out before deleting, so destructors that queue more widgets do
    // not disturb the list being walked.
    std::vector<Entry> doomed(std::make_move_iterator(due),
                              std::make_move_iterator(entries.end()));
    entries.erase(due, entries.end());
    doomed.clear();
  }
}

bool WidgetDeleteQueue::Contains(const Widget* widget) const {
  return std::any_of(entries.begin(), entries.end(),
                     [widget](const Entry& entry) { return entry.widget.get() == widget; });
}

}  // namespace Kit
