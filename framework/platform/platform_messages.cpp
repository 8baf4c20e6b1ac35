// Names of the queued message numbers, for debug output.
#include "framework/platform/platform_messages.h"

#include <algorithm>
#include <array>

namespace Kit {
namespace {

struct MessageNameEntry {
  std::uint32_t message;
  std::string_view name;
};

// The table holds 27 rows, and a message number missing from it gets an empty name, so a newly
// added number needs its own row here. WM_APP itself has no row.
constexpr std::array kMessageNames = {
    MessageNameEntry{.message = WM_MOVE, .name = "WM_MOVE"},
    MessageNameEntry{.message = WM_SIZE, .name = "WM_SIZE"},
    MessageNameEntry{.message = WM_PAINT, .name = "WM_PAINT"},
    MessageNameEntry{.message = WM_CLOSE, .name = "WM_CLOSE"},
    MessageNameEntry{.message = WM_SYSCOLORCHANGE, .name = "WM_SYSCOLORCHANGE"},
    MessageNameEntry{.message = WM_ENDSESSION, .name = "WM_ENDSESSION"},
    MessageNameEntry{.message = WM_ACTIVATEAPP, .name = "WM_ACTIVATEAPP"},
    MessageNameEntry{.message = WM_DISPLAYCHANGE, .name = "WM_DISPLAYCHANGE"},
    MessageNameEntry{.message = WM_KEYDOWN, .name = "WM_KEYDOWN"},
    MessageNameEntry{.message = WM_KEYUP, .name = "WM_KEYUP"},
    MessageNameEntry{.message = WM_CHAR, .name = "WM_CHAR"},
    MessageNameEntry{.message = WM_SYSKEYDOWN, .name = "WM_SYSKEYDOWN"},
    MessageNameEntry{.message = WM_SYSKEYUP, .name = "WM_SYSKEYUP"},
    MessageNameEntry{.message = WM_SYSCHAR, .name = "WM_SYSCHAR"},
    MessageNameEntry{.message = WM_TIMER, .name = "WM_TIMER"},
    MessageNameEntry{.message = WM_MOUSEMOVE, .name = "WM_MOUSEMOVE"},
    MessageNameEntry{.message = WM_LBUTTONDOWN, .name = "WM_LBUTTONDOWN"},
    MessageNameEntry{.message = WM_LBUTTONUP, .name = "WM_LBUTTONUP"},
    MessageNameEntry{.message = WM_LBUTTONDBLCLK, .name = "WM_LBUTTONDBLCLK"},
    MessageNameEntry{.message = WM_RBUTTONDOWN, .name = "WM_RBUTTONDOWN"},
    MessageNameEntry{.message = WM_RBUTTONUP, .name = "WM_RBUTTONUP"},
    MessageNameEntry{.message = WM_RBUTTONDBLCLK, .name = "WM_RBUTTONDBLCLK"},
    MessageNameEntry{.message = WM_MBUTTONDOWN, .name = "WM_MBUTTONDOWN"},
    MessageNameEntry{.message = WM_MBUTTONUP, .name = "WM_MBUTTONUP"},
    MessageNameEntry{.message = WM_MBUTTONDBLCLK, .name = "WM_MBUTTONDBLCLK"},
    MessageNameEntry{.message = WM_MOUSEWHEEL, .name = "WM_MOUSEWHEEL"},
    MessageNameEntry{.message = WM_INSTANCE_NOTIFY, .name = "WM_INSTANCE_NOTIFY"},
};

}  // namespace

// This is a linear search that takes the first match. The names are string literals, so the
// returned view stays valid for the whole program. An unknown number gives an empty view.
std::string_view MessageName(std::uint32_t message) {
  const auto* found = std::find_if(kMessageNames.begin(), kMessageNames.end(),
                                   [message](const MessageNameEntry& e) { return e.message == message; });
  return found == kMessageNames.end() ? std::string_view{} : found->name;
}

}  // namespace Kit
