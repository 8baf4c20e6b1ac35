// The framework's own command-line options, handled by the application's
// default parameter handler (a game may replace that handler).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/app/text_lookup.h"

namespace Kit {

struct FrameworkOptions {
  bool screensaverMode = false;                // no single-instance check, boxes go to the error log, no cursor
  std::optional<std::string> changeDirectory;  // where Init changes to instead of the program folder
  bool playDemo = false;
  bool recordDemo = false;
  int demoFileCount = 0;                  // "-recnum": record into one of this many numbered files
  std::optional<int> playDemoNumber;      // "-playnum": numbered file to play back, from 0
  std::string demoFile;                   // "-demofile": relative names live in the application-data folder
  bool crashRequested = false;            // "-crash": exercises the fault reporter
};

// Applies one parameter. Returns the text of the fatal error for a name the
// framework does not know ("Invalid command line parameter: -x"); the caller
// shows it and exits with code 0.
std::optional<std::string> ApplyFrameworkOption(std::string_view name, std::string_view value,
                                                FrameworkOptions& options, const TextLookup& lookupText);

}  // namespace Kit
