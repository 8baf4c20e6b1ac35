// Debug lines for maintainers: written to standard error only when the
// environment variable OXTREKKA_DEBUG is set (to anything but "" or "0").
#pragma once

#include <string_view>

namespace Kit {

bool DebugOutputEnabled();
// One line; a trailing "\r\n" or "\n" of the text is replaced by one line end.
void DebugOutput(std::string_view text);

}  // namespace Kit
