// The standard-error form of a message box, used when there is no display.
#include "framework/platform/message_boxes.h"

#include <cstdio>
#include <string>

#include "framework/platform/text_encoding.h"

namespace Kit {

void WriteMessageToStandardError(std::string_view caption, std::string_view text) {
  const std::string line = ToDisplayUtf8(caption) + ": " + ToDisplayUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace Kit
