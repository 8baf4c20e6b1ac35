// Small value types of the widget toolkit: a point and four insets.
#pragma once

namespace Kit {

struct WidgetPoint {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const WidgetPoint&) const = default;
};

// Distances by which a widget's inner rectangle lies inside its bounds.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr bool operator==(const Insets&) const = default;
};

}  // namespace Kit
