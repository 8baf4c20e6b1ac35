// Splitting the command line into parameters: a name, or a name, "=" and a
// value. The handler sees each parameter once, in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

using CommandLineHandler = std::function<void(const std::string& name, const std::string& value)>;

// Splits a parameter text: blanks separate parameters except inside double
// quotes, a quote pair also ends a parameter, and the first "=" separates
// name and value. `-a=1 -b "-c=x y"` gives (-a, 1), (-b, "") and (-c, "x y").
// Parameters with an empty name are dropped.
void SplitCommandLine(std::string_view text, const CommandLineHandler& handler);

// The process's arguments (the program first, as main receives them): the
// shell has already split and unquoted them, so each argument after the
// program is one parameter, split at its first "=".
void ReadCommandLine(const std::vector<std::string>& arguments, const CommandLineHandler& handler);

}  // namespace Kit
