// Placeholder filling for the status bar's SVG templates.
#include "tools/game_data/status_bar_template.h"

#include <stdexcept>

namespace GameData::StatusBar {

// The next search starts after the inserted value, so a value that contains its own token is not
// expanded again.
std::string FillTemplate(std::string text, const std::map<std::string, std::string>& values,
                         const std::string& source) {
  for (const auto& [key, value] : values) {
    const std::string token = "{{" + key + "}}";
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
    }
  }
  // Any {{ still present means a key without a value; the message quotes it up to the following
  // }}.
  if (const std::size_t left = text.find("{{"); left != std::string::npos) {
    throw std::runtime_error(source + ": no value for " + text.substr(left, text.find("}}", left) - left + 2));
  }
  return text;
}

}  // namespace GameData::StatusBar
