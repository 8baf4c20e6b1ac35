// The shell's own user-visible texts by identifier ("DIALOG_BUTTON_OK" gives
// "OK"). A new table holds the defaults every application starts with; a
// game may add or replace entries. Texts are the toolkit's 8-bit strings
// (UTF-8, or Latin-1 where a file says so).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Kit {

class TextTable {
 public:
  // The eight defaults (dialog buttons and the update-check texts).
  TextTable();

  void SetText(std::string_view id, std::string text);
  void EraseText(std::string_view id);
  // The stored text, or null.
  const std::string* FindText(std::string_view id) const;
  // The stored text, or `fallback` when the identifier has none.
  std::string LookupText(std::string_view id, std::string_view fallback) const;
  std::size_t size() const { return texts_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Kit
