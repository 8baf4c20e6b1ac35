// How the shell finds its user-visible texts: by identifier, with the text to
// use when the application's text table has no entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kit {

using TextLookup = std::function<std::string(std::string_view id, std::string_view fallback)>;

// A lookup with no table: always the fallback.
inline std::string FallbackText(std::string_view, std::string_view fallback) { return std::string(fallback); }

}  // namespace Kit
