// Raised by the resource manager's require look-ups for an id that has no
// loaded record; carries the error text shown to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace Kit {

class ResourceManagerException : public std::runtime_error {
 public:
  explicit ResourceManagerException(const std::string& text) : std::runtime_error(text) {}
  std::string Text() const { return what(); }
};

}  // namespace Kit
