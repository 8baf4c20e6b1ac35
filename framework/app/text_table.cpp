// The text table and its default entries.
#include "framework/app/text_table.h"

#include <array>

namespace Kit {
namespace {

// String views over literals, so the defaults need no allocation until copied into the map.
struct DefaultText {
  std::string_view id;
  std::string_view text;
};

constexpr std::array<DefaultText, 8> kDefaultTexts{{
    {.id = "DIALOG_BUTTON_OK", .text = "OK"},
    {.id = "DIALOG_BUTTON_CANCEL", .text = "CANCEL"},
    {.id = "UPDATE_CHECK_TITLE", .text = "Update Check"},
    {.id = "UPDATE_CHECK_BODY", .text = "Checking if there are any updates available for this product ..."},
    {.id = "UP_TO_DATE_TITLE", .text = "Up to Date"},
    {.id = "UP_TO_DATE_BODY", .text = "There are no updates available for this product at this time."},
    {.id = "NEW_VERSION_TITLE", .text = "New Version"},
    {.id = "NEW_VERSION_BODY",
     .text = "There is an update available for this product.  Would you like to visit the web site to download it?"},
}};

}  // namespace

TextTable::TextTable() {
  // emplace keeps the first entry for an id, so a repeated id here would not replace the earlier
  // text.
  for (const DefaultText& entry : kDefaultTexts) texts_.emplace(entry.id, entry.text);
}

// operator[] inserts or overwrites, so a default can be replaced as well as added to.
void TextTable::SetText(std::string_view id, std::string text) { texts_[std::string(id)] = std::move(text); }

void TextTable::EraseText(std::string_view id) {
  // An absent id is ignored. An erased default stays gone until SetText adds it again.
  const auto found = texts_.find(id);
  if (found != texts_.end()) texts_.erase(found);
}

const std::string* TextTable::FindText(std::string_view id) const {
  // The transparent std::less<> lets find take the view without building a std::string.
  const auto found = texts_.find(id);
  return found != texts_.end() ? &found->second : nullptr;
}

std::string TextTable::LookupText(std::string_view id, std::string_view fallback) const {
  const std::string* text = FindText(id);
  // A stored empty text is returned as is; the fallback is used only when the id is absent.
  return text != nullptr ? *text : std::string(fallback);
}

}  // namespace Kit
