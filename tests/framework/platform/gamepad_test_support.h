// Expected key messages of controller tests, and a readable form of message
// lists so a failed comparison names the messages instead of their bytes.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "framework/platform/platform_messages.h"

namespace Kit::gamepad_testing {

using Messages = std::vector<PlatformMessage>;

inline PlatformMessage Down(int vk) { return {WM_KEYDOWN, static_cast<std::uintptr_t>(vk), 1}; }
inline PlatformMessage Char(int vk) { return {WM_CHAR, static_cast<std::uintptr_t>(vk), 1}; }
inline PlatformMessage Up(int vk) {
  return {WM_KEYUP, static_cast<std::uintptr_t>(vk), 1 | KEY_WAS_DOWN | KEY_RELEASED};
}

// "WM_KEYDOWN 13 0x1" for each message.
inline std::vector<std::string> Described(const Messages& messages) {
  std::vector<std::string> lines;
  for (const PlatformMessage& m : messages) {
    std::ostringstream line;
    line << MessageName(m.message) << ' ' << m.wParam << " 0x" << std::hex << m.lParam;
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace Kit::gamepad_testing
