// The table of framework command-line options.
#include "framework/app/framework_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Kit {
namespace {

// Record count used by "-recnum" when its value gives no positive number.
constexpr int kDefaultDemoFileCount = 5;

// The leading whole number of a value, 0 when there is none (as atoi reads it).
int LeadingNumber(std::string_view value) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  int number = 0;
  // from_chars stops at the first non-digit, so "12ab" gives 12; a value with no leading digits,
  // or one too large for an int, gives 0.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  return error == std::errc() ? number : 0;
}

// One option: its exact name and the function that stores its value into the options.
struct Option {
  std::string_view name;
  void (*apply)(std::string_view value, FrameworkOptions& options);
};

constexpr std::array<Option, 8> kOptions{{
    {.name = "-play", .apply = [](std::string_view, FrameworkOptions& o) { o.playDemo = true; }},
    {.name = "-record", .apply = [](std::string_view, FrameworkOptions& o) { o.recordDemo = true; }},
    {.name = "-recnum",
     .apply =
         [](std::string_view value, FrameworkOptions& o) {
           // "-recnum 3" records into 3 files; 0, a negative count or a value without digits falls
           // back to the default of 5.
           const int count = LeadingNumber(value);
           o.recordDemo = true;
           o.demoFileCount = count > 0 ? count : kDefaultDemoFileCount;
         }},
    {.name = "-playnum",
     .apply =
         [](std::string_view value, FrameworkOptions& o) {
           o.playDemo = true;
           // The number given counts from 1 and is stored from 0: "-playnum 3" stores 2, while 0,
           // a negative or a missing number all store 0.
           o.playDemoNumber = std::max(LeadingNumber(value), 1) - 1;
         }},
    {.name = "-demofile", .apply = [](std::string_view value, FrameworkOptions& o) { o.demoFile = value; }},
    {.name = "-crash", .apply = [](std::string_view, FrameworkOptions& o) { o.crashRequested = true; }},
    {.name = "-screensaver", .apply = [](std::string_view, FrameworkOptions& o) { o.screensaverMode = true; }},
    {.name = "-changedir",
     .apply = [](std::string_view value, FrameworkOptions& o) { o.changeDirectory = std::string(value); }},
}};

}  // namespace

std::optional<std::string> ApplyFrameworkOption(std::string_view name, std::string_view value,
                                                FrameworkOptions& options, const TextLookup& lookupText) {
  // Names match exactly, case included; only the options that read a number look inside the value,
  // and "-demofile" and "-changedir" store it as given.
  const auto it = std::find_if(kOptions.begin(), kOptions.end(),
                               [&](const Option& option) { return option.name == name; });
  if (it == kOptions.end()) {
    return lookupText("INVALID_COMMANDLINE_PARAM", "Invalid command line parameter: ") + std::string(name);
  }
  it->apply(value, options);
  return std::nullopt;
}

}  // namespace Kit
