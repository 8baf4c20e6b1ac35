// The built-in default text of every message table entry.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Kit {

inline constexpr std::size_t kMessageCount = 402;

extern const std::array<std::string_view, kMessageCount> kDefaultMessages;

}  // namespace Kit
