// The message table as a gettext PO catalogue, for translators: one entry
// per message, msgctxt its number, msgid its default English text, msgstr
// the text the table holds. Writing never fails; reading either fills every
// entry of the table or leaves it untouched and says why, naming the line.
//
// Reading follows gettext's meaning of a catalogue: an empty msgstr, a
// fuzzy entry or a missing one means "untranslated" and gives the default
// text. A text that is really empty (the game shows nothing there) is an
// empty msgstr under the translator comment "# oxtrekka: empty text",
// which the writer puts on every empty text whose default is not empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/texts/message_table.h"

namespace Kit {

inline constexpr std::string_view kPoEmptyTextComment = "oxtrekka: empty text";

struct PoHeader {
  std::string language;  // an ISO 639 code such as "de"; empty when unknown
};

// The header, then entries 0..401 in order, wrapped as gettext's tools wrap.
std::string WritePoCatalogue(const MessageTable& table, const PoHeader& header = {});

struct PoError {
  int line = 0;    // 1-based line of the catalogue
  int entry = -1;  // the message number concerned, -1 when none
  std::string message;

  // "line 12: entry 45: <message>", the parts that are known.
  std::string Describe() const;
};

// Fills `table` from the catalogue and returns nothing, or returns the first
// error and leaves `table` as it was. Refused: a malformed file, an entry
// number outside the table or given twice, a msgid that is not the game's
// text of its entry (a stale catalogue), a charset other than UTF-8, and a
// translation above 1023 bytes, holding a zero byte, or whose conversions
// differ from the default's (see ConversionKinds).
std::optional<PoError> ReadPoCatalogue(std::string_view catalogue, MessageTable& table);

// The conversions the message formatter fills in `text`, as kinds in order:
// 'd' (%d and %i, both render an integer), 's' or 'f' (%.2f). A translation
// must keep the kinds of its default, or a value would show in the wrong
// form or in the wrong place.
std::string ConversionKinds(std::string_view text);

}  // namespace Kit
