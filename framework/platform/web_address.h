// Opening a web address in the user's browser. Contract: only addresses that
// begin with "http://" or "https://" (any letter case) and contain no blank
// or control character are opened, with xdg-open started directly (no
// shell); false when the address is refused or xdg-open cannot be started.
#pragma once

#include <string_view>

namespace Kit {

bool IsOpenableWebAddress(std::string_view address);
bool OpenWebAddress(std::string_view address);

}  // namespace Kit
