// The message table as a PO catalogue: what the writer puts in the file,
// round trips through game.dat, what the reader accepts and what it refuses.
#include "game/texts/po_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/texts/text_format.h"
#include "tests/framework/app/temp_folder.h"

namespace Kit {
namespace {

using Kit::testing::ReadWholeFile;
using Kit::testing::TempFolder;

// Every line gets its own newline, the last one too, as in a catalogue file; {"a", "b"} gives
// "a\nb\n" and an empty vector gives "".
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The block of the catalogue (comments and keywords, between blank lines)
// that holds entry n.
std::string EntryBlock(const std::string& catalogue, int n) {
  // The closing quote after the number keeps the search exact: looking for entry 1 cannot match
  // `msgctxt "16"`, because a quote must follow the 1.
  const std::string context = "msgctxt \"" + std::to_string(n) + "\"\n";
  const std::size_t at = catalogue.find(context);
  // An entry that is not in the catalogue gives an empty block, which no expected block equals, so
  // the case fails with a readable diff.
  if (at == std::string::npos) return "";
  // The block starts after the blank line before the msgctxt, so the comment and flag lines the
  // writer puts above it (such as "#, c-format") belong to the block.
  const std::size_t start = catalogue.rfind("\n\n", at) + 2;
  const std::size_t end = catalogue.find("\n\n", at);
  // The length end + 1 - start keeps the block's last newline but drops the blank separator; the
  // final block has no "\n\n" after it and runs to the end of the text.
  return catalogue.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Starting from the game's own texts means each test changes only the entries it cares about, and
// every other entry matches its default msgid.
MessageTable Defaults() {
  MessageTable table;
  table.UseDefaults();
  return table;
}

// ---- conversions ---------------------------------------------------------------

TEST(ConversionKinds, OnlyTheFormattersConversionsCount) {
  // Each text is paired with the letters ConversionKinds must return, in order: %d and %i both
  // give d, %.2f gives f and %s gives s; "%%" is a literal percent, and widths, %x, plain %f,
  // %.3f, %ld, a lone or trailing percent count for nothing.
  const struct {
    const char* text;
    const char* kinds;
  } cases[] = {
      {"%d %i %s %.2f", "ddsf"},
      {"%i) Score: %i\n\n%s", "dds"},
      {"100%% sure", ""},
      {"%%d is literal, %%%d is not", "d"},
      {"50% less", ""},
      {"%5d %x %f %.3f %ld %", ""},
      {"%.2f%%", "f"},
      {"%s%s", "ss"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConversionKinds(c.text), c.kinds) << c.text;
}

// Strings render alike under every kind, so the markers in the formatted
// text count the conversions the formatter filled.
TEST(ConversionKinds, CountWhatTheFormatterFillsInEveryDefaultText) {
  // Counting this byte in the output counts filled conversions only while no default text contains
  // the byte itself.
  constexpr char kMarker = '\x01';
  const std::string marker(1, kMarker);
  for (std::size_t n = 0; n < kMessageCount; ++n) {
    const std::string_view text = kDefaultMessages[n];
    // Six values are offered, and a conversion without a value stays as written, so only
    // conversions that were really filled produce a marker.
    const std::string filled = FormatText(text, {marker, marker, marker, marker, marker, marker});
    const auto count = static_cast<std::size_t>(std::count(filled.begin(), filled.end(), kMarker));
    // When all six markers are used, a seventh conversion may have gone unfilled and the count
    // could be short, so the test stops instead of comparing a doubtful number.
    ASSERT_LT(count, 6u) << "entry " << n << " has more conversions than this test fills";
    // Only the number of kinds is compared here; a text like "50% less" fills nothing and must
    // report no kinds.
    EXPECT_EQ(ConversionKinds(text).size(), count) << "entry " << n << ": " << text;
  }
}

// ---- writing ---------------------------------------------------------------------

TEST(PoWriter, HeaderDeclaresUtf8AndTheLanguage) {
  const std::string catalogue = WritePoCatalogue(Defaults(), {.language = "de"});
  // The header is the first block, the one with the empty msgid, ending at the first blank line.
  const std::string header = catalogue.substr(0, catalogue.find("\n\n"));
  EXPECT_NE(header.find("msgid \"\"\nmsgstr \"\"\n"), std::string::npos) << header;
  for (const char* field : {"\"Content-Type: text/plain; charset=UTF-8\\n\"", "\"Content-Transfer-Encoding: 8bit\\n\"",
                            "\"Project-Id-Version: Oxtrekka\\n\"", "\"Language: de\\n\"", "\"MIME-Version: 1.0\\n\""}) {
    EXPECT_NE(header.find(field), std::string::npos) << field;
  }
  // The catalogue has no plural forms, and the reader refuses plural keywords, so the header
  // declares none.
  EXPECT_EQ(header.find("Plural-Forms"), std::string::npos);
}

// Each case sets one entry and compares the whole written block. Inner line breaks start an empty
// msgstr followed by one quoted string per line, while a single final break stays on one line. A
// control byte becomes a three-digit octal escape, so "\x01" then "23" is written \00123 and the
// digits cannot join the escape. Valid UTF-8 is kept raw and stray bytes are escaped. An empty
// text whose default is not empty gets the oxtrekka note, since an empty msgstr alone means
// untranslated.
TEST(PoWriter, EntriesAreEscapedAndWrappedAsGettextsToolsWriteThem) {
  const struct {
    const char* name;
    int entry;
    std::string text;
    std::string block;
  } cases[] = {
      {"plain", 2, "Neues Spiel", "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"Neues Spiel\"\n"},
      {"quotes and backslashes", 2, "Say \"hi\" C:\\",
       "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"Say \\\"hi\\\" C:\\\\\"\n"},
      {"inner line breaks", 2, "a\nb\n", "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\"\n\"a\\n\"\n\"b\\n\"\n"},
      {"a final line break only", 2, "the end\n", "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"the end\\n\"\n"},
      {"control characters, octal before a digit", 2, "\x01" "23\t\x7f\r",
       "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\\00123\\t\\177\\r\"\n"},
      {"UTF-8 kept, stray bytes escaped", 2, "\xff" "gr\xc3\xb6\xc3\x9f" "er \xe2\x82",
       "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\\377gr\xc3\xb6\xc3\x9f" "er \\342\\202\"\n"},
      {"empty where the default is not", 2, "",
       "# oxtrekka: empty text\nmsgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\"\n"},
      {"empty where the default is empty", 0, "", "msgctxt \"0\"\nmsgid \"\"\nmsgstr \"\"\n"},
      {"a conversion in the default", 16, "Laut = %.2f",
       "#, c-format\nmsgctxt \"16\"\nmsgid \"Volume = %.2f\"\nmsgstr \"Laut = %.2f\"\n"},
      {"long lines break after the last space that fits", 2,
       "word word word word word word word word word word word word word word word word word word word word ",
       "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\"\n"
       "\"word word word word word word word word word word word word word word word \"\n"
       "\"word word word word word \"\n"},
      {"runs of spaces and hyphens", 2,
       "It's all driven by point-and-click.  But if you don't have a mouse, don't fret.",
       "msgctxt \"2\"\nmsgid \"New Game\"\nmsgstr \"\"\n"
       "\"It's all driven by point-and-click.  But if you don't have a mouse, don't \"\n\"fret.\"\n"},
  };
  for (const auto& c : cases) {
    MessageTable table = Defaults();
    // Only this entry departs from the defaults, so the other blocks match their msgid and take no
    // notes.
    table.set(c.entry, c.text);
    EXPECT_EQ(EntryBlock(WritePoCatalogue(table), c.entry), c.block) << c.name;
  }
}

TEST(PoWriter, FormatFlagMarksExactlyTheTextsWithConversions) {
  const std::string catalogue = WritePoCatalogue(Defaults());
  const struct {
    int entry;
    bool flagged;
  } cases[] = {{16, true}, {25, true}, {2, false}, {40, false} /* "50% less" */, {0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(EntryBlock(catalogue, c.entry).starts_with("#, c-format\n"), c.flagged) << "entry " << c.entry;
  }
}

// ---- round trips -------------------------------------------------------------------

class PoRoundTrip : public ::testing::Test {
 protected:
  // game.dat written from the table, read back as the export reads it, out
  // to a catalogue, in again and written to a second game.dat.
  void RoundTrip(const MessageTable& table) {
    // A zero result is taken as success, both for writing and for reading the overrides.
    ASSERT_EQ(table.WriteMessageOverrides(original), 0);
    MessageTable fromDisk;
    // The catalogue is made from what game.dat really stores, read into a fresh table, not from
    // the table in memory.
    ASSERT_EQ(fromDisk.ReadMessageOverrides(original), 0);
    const std::string catalogue = WritePoCatalogue(fromDisk);
    // The import goes into the fixture's member, so each test can inspect every entry after the
    // trip.
    const auto error = ReadPoCatalogue(catalogue, imported);
    ASSERT_FALSE(error) << error->Describe();
    ASSERT_EQ(imported.WriteMessageOverrides(again), 0);
    // Comparing the files byte for byte shows that import loses nothing the first write stored.
    EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(original));
    // Writing the imported table again must give the same catalogue, so a second export of an
    // imported file does not drift.
    EXPECT_EQ(WritePoCatalogue(imported), catalogue);
  }

  TempFolder folder;
  // Both paths use folder, which is declared first; members are initialised in declaration order,
  // so folder must stay above them.
  const std::filesystem::path original = folder.path() / "game.dat";
  const std::filesystem::path again = folder.path() / "again.dat";
  MessageTable imported;
};

TEST_F(PoRoundTrip, DefaultsComeBackByteForByte) {
  RoundTrip(Defaults());
  for (std::size_t n = 0; n < kMessageCount; ++n) {
    ASSERT_EQ(imported.text(static_cast<int>(n)), kDefaultMessages[n]) << "entry " << n;
  }
}

TEST_F(PoRoundTrip, OddTextsComeBackByteForByte) {
  std::string longest;
  // The piece mixes UTF-8, quotes, a backslash, a double space, a tab and a line break, so the
  // longest text also tests escaping and wrapping at the length limit.
  while (longest.size() < static_cast<std::size_t>(kMessageMaxLength)) {
    longest += "W\xc3\xb6rter \"und\"\\  S\xc3\xa4tze-mit\ttabs\n";
  }
  longest.resize(static_cast<std::size_t>(kMessageMaxLength));  // may cut a UTF-8 sequence: a stray byte
  const struct {
    int entry;
    std::string text;
  } cases[] = {
      {0, "was empty by default"},
      {1, "Say \"hi\" to C:\\games\\"},
      {2, "line one\nline two\n\nlast"},
      {3, "\nleading and trailing\n"},
      {4, "\n"},
      {5, "tab\there\r\nCRLF \a\b\f\v"},
      {6, "\x01" "23 \x1b[0m \x7f" "7"},
      {7, "Neues Spiel \xe2\x80\x93 gr\xc3\xb6\xc3\x9f" "er \xc2\xbd \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x99\x82"},
      {8, "bad \xff \x80 \xe2\x82 \xed\xa0\x80 \xc0\xaf bytes"},
      {9, longest},
      {10, ""},
      {11, std::string(120, 'x') + " after an unbreakable word " + std::string(90, '-')},
      {12, "100% sure, %5d %x %% off"},
      {16, "Lautst\xc3\xa4rke = %.2f"},
      {25, "%d) Punkte: %i\n\n%s"},
  };
  MessageTable table = Defaults();
  for (const auto& c : cases) table.set(c.entry, c.text);
  RoundTrip(table);
  for (const auto& c : cases) EXPECT_EQ(imported.text(c.entry), c.text) << "entry " << c.entry;
  // Entry 13 is not in the cases, so it must keep its default through the trip.
  EXPECT_EQ(imported.text(13), kDefaultMessages[13]);
}

// ---- reading -----------------------------------------------------------------------

TEST(PoReader, FollowsGettextsMeaningOfACatalogue) {
  // A comment before the header is allowed, and a lowercase utf-8 charset is accepted.
  const std::string catalogue = Lines({
      "# translator's note",
      "msgid \"\"",
      "msgstr \"\"",
      "\"Content-Type: text/plain; charset=utf-8\\n\"",
      "",
      "msgctxt \"1\"",
      "msgid \"Exit\"",
      "msgstr \"\"",  // untranslated
      "",
      "#, fuzzy",
      "msgctxt \"2\"",
      "msgid \"New Game\"",
      "msgstr \"Neues Spiel\"",  // fuzzy: not used
      "",
      "# oxtrekka: empty text",
      "msgctxt \"3\"",
      "msgid \"Resume\"",
      "msgstr \"\"",
      "",
      "# oxtrekka: empty text",
      "msgctxt \"4\"",
      "msgid \"Help\"",
      "msgstr \"Hilfe\"",  // a translation outweighs the note
      "",
      "#. extracted",
      "#: somewhere.cpp:12",
      "#| msgid \"Abut\"",
      "#, no-c-format, wrap",
      "msgctxt \"5\"",
      "msgid \"About\"",
      "msgstr \"\xc3\x9c" "ber\"",
      "",
      "#~ msgctxt \"6\"",
      "#~ msgid \"Best Scores\"",
      "#~ msgstr \"Obsolete\"",
      "",
      "  msgctxt   \"7\"\r",
      "msgid \"Opt\" \"ions\"\r",
      "msgstr \"\"\r",
      "   \"Opt\"",
      "\"ionen\"",
      "",
      "msgctxt \"9\"",
      "msgid \"Quit Current Game\"",
      "msgstr \"\\a\\b\\f\\v\\r\\'\\?\\101\\x42\\x4a\\0101\"",
      "",
      "msgctxt \"16\"",
      "msgid \"Volume = %.2f\"",
      "msgstr \"Lautst\xc3\xa4rke: %.2f (100%%)\"",
      "",
      "msgctxt \"25\"",
      "msgid \"%i) Score: %i\\n\\n%s\"",
      "msgstr \"%d) Punkte: %d\\n\\n%s\"",
      "",
      "msgctxt \"40\"",
      "msgid \"\"",
      "\"Ranger Rita - Ranger Rita is a seasoned scout who wishes to hang up her hat. Rita's foraging skills will \"",
      "\"allow you to consume 50% less of your food stores.\"",
      "msgstr \"Rita: 50% weniger, %5d\"",
  });
  MessageTable table;
  // A successful read gives every entry a text: the default where the catalogue lacks the entry,
  // leaves it untranslated or marks it fuzzy.
  const auto error = ReadPoCatalogue(catalogue, table);
  ASSERT_FALSE(error) << error->Describe();
  // Entry 3 stays empty because its msgstr is empty and it carries the note; entry 6 is only an
  // obsolete "#~" entry and keeps its default. Entry 7 shows leading spaces, CR line ends, strings
  // joined on one line and continuation lines. In entry 9, \x42 and \x4a are hex escapes ending at
  // the next backslash. Entry 40 passes because "50%" and "%5d" count as no conversions, like its
  // default.
  const struct {
    int entry;
    std::string text;
  } expected[] = {
      {0, ""},
      {1, "Exit"},
      {2, "New Game"},
      {3, ""},
      {4, "Hilfe"},
      {5, "\xc3\x9c" "ber"},
      {6, "Best Scores"},
      {7, "Optionen"},
      {8, "Territories"},  // not in the catalogue
      {9, "\a\b\f\v\r'?ABJ\0101"},  // octal stops after three digits
      {16, "Lautst\xc3\xa4rke: %.2f (100%%)"},
      {25, "%d) Punkte: %d\n\n%s"},
      {40, "Rita: 50% weniger, %5d"},
      {401, std::string(kDefaultMessages[401])},
  };
  for (const auto& e : expected) EXPECT_EQ(table.text(e.entry), e.text) << "entry " << e.entry;
}

TEST(PoReader, ATextOfExactlyTheLimitIsTaken) {
  const std::string longest(static_cast<std::size_t>(kMessageMaxLength), 'x');
  MessageTable table;
  // The whole text sits in one quoted string, so only the length is tested, not wrapping.
  const std::string catalogue = Lines({"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"" + longest + "\""});
  const auto error = ReadPoCatalogue(catalogue, table);
  ASSERT_FALSE(error) << error->Describe();
  EXPECT_EQ(table.text(2), longest);
}

// line is the 1-based catalogue line the error must name; entry is -1 when no entry number was
// accepted yet; says is matched as a substring of the message.
struct RefusalCase {
  const char* name;
  std::vector<std::string> lines;  // the whole catalogue
  int line;
  int entry;
  const char* says;  // part of the message
};

// Each catalogue is refused with the line and entry named, and the table
// keeps what it held.
void ExpectRefused(const RefusalCase& c) {
  SCOPED_TRACE(c.name);
  MessageTable table;
  // Entry 2 is preset and entry 1 stays empty from the fresh table; after any refusal both must be
  // unchanged, so a refused read writes no entry and fills in no defaults.
  table.set(2, "untouched");
  const auto error = ReadPoCatalogue(Lines(c.lines), table);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, c.line) << error->Describe();
  EXPECT_EQ(error->entry, c.entry) << error->Describe();
  EXPECT_NE(error->message.find(c.says), std::string::npos) << error->Describe();
  EXPECT_EQ(table.text(2), "untouched");
  EXPECT_EQ(table.text(1), "");
}

const std::string kHeaderLine = "msgid \"\"";
// The header's text is on the msgstr line itself, so the first entry after it begins on the fourth
// catalogue line.
const std::string kHeaderText = "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"";

TEST(PoReader, RefusesTranslationsTheGameCannotShow) {
  // The message lists the conversions in their written form, the translation's first. "%.3f"
  // counts as none and so differs from "%.2f". In "split over lines" the error names the msgstr
  // keyword's line, not the continuation line holding "%s", since the joined text is checked. Too
  // long a text names its byte count, and a zero byte is refused whether written in octal or in
  // hex.
  const RefusalCase cases[] = {
      {"another kind",
       {kHeaderLine, kHeaderText, "", "msgctxt \"16\"", "msgid \"Volume = %.2f\"", "msgstr \"Laut = %d\""}, 6, 16,
       "(%d) differ from the game text's (%.2f)"},
      {"a precision the formatter does not fill",
       {"msgctxt \"16\"", "msgid \"Volume = %.2f\"", "msgstr \"Laut = %.3f\""}, 3, 16, "(none)"},
      {"one fewer", {"msgctxt \"25\"", "msgid \"%i) Score: %i\\n\\n%s\"", "msgstr \"%i) Punkte\\n\\n%s\""}, 3, 25,
       "(%i, %s)"},
      {"another order", {"msgctxt \"25\"", "msgid \"%i) Score: %i\\n\\n%s\"", "msgstr \"%s: %i) %i\""}, 3, 25,
       "(%s, %i, %i)"},
      {"a string for a number", {"msgctxt \"25\"", "msgid \"%i) Score: %i\\n\\n%s\"", "msgstr \"%i) %s %i\""}, 3, 25,
       "differ"},
      {"one where the default has none", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Spiel %d\""}, 3, 2,
       "(none)"},
      {"split over lines",
       {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"\"", "\"Neues \"", "\"Spiel %s\""}, 3, 2, "(%s)"},
      {"one byte too long",
       {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"" + std::string(1024, 'x') + "\""}, 3, 2, "1024 bytes"},
      {"a zero byte", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\0es\""}, 3, 2, "zero byte"},
      {"a zero byte in hex", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\x00\""}, 3, 2, "zero byte"},
  };
  for (const RefusalCase& c : cases) ExpectRefused(c);
}

TEST(PoReader, RefusesEntriesThatDoNotMatchTheGame) {
  // twice is two copies of the same entry with a blank line between them, so the second msgctxt is
  // on the fifth line and the message points back to the first.
  const std::vector<std::string> newGame = {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\""};
  std::vector<std::string> twice = newGame;
  twice.push_back("");
  twice.insert(twice.end(), newGame.begin(), newGame.end());
  // The number must be plain decimal digits within the table; when it is refused, the error has no
  // entry (-1). The msgid must equal the game's current default exactly, case included, even when
  // the msgstr is empty.
  const RefusalCase cases[] = {
      {"past the table", {"msgctxt \"402\"", "msgid \"x\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"negative", {"msgctxt \"-1\"", "msgid \"x\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"a word", {"msgctxt \"menu\"", "msgid \"x\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"empty", {"msgctxt \"\"", "msgid \"x\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"padded", {"msgctxt \" 2\"", "msgid \"New Game\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"huge", {"msgctxt \"99999999999999999999\"", "msgid \"x\"", "msgstr \"y\""}, 1, -1, "not an entry number"},
      {"twice", twice, 5, 2, "first is on line 1"},
      {"stale msgid", {"msgctxt \"2\"", "msgid \"New game\"", "msgstr \"Neu\""}, 2, 2, "stale"},
      {"another entry's msgid", {"msgctxt \"2\"", "msgid \"Exit\"", "msgstr \"Neu\""}, 2, 2, "stale"},
      {"stale even when untranslated", {"msgctxt \"2\"", "msgid \"Start\"", "msgstr \"\""}, 2, 2, "stale"},
      {"no number", {"msgid \"New Game\"", "msgstr \"Neu\""}, 1, -1, "without msgctxt"},
  };
  for (const RefusalCase& c : cases) ExpectRefused(c);
}

TEST(PoReader, RefusesMalformedFiles) {
  // A missing msgstr is reported on the msgid's line, whether the next msgctxt or the end of the
  // file shows it is missing. Escaped quotes do not close a string, and a comment ends a run of
  // continuation strings. Hex escapes take more than two digits, so \x100 is 256 and too big for a
  // byte. A wrong charset is reported on the header's msgstr line and named in the message.
  const RefusalCase cases[] = {
      {"unterminated string", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neues"}, 3, 2, "unterminated"},
      {"unterminated continuation", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"\"", "\"Neues"}, 4, 2,
       "unterminated"},
      {"escaped closing quote", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neues\\\""}, 3, 2, "unterminated"},
      {"unknown keyword", {"msgctxt \"2\"", "msgid \"New Game\"", "msgtext \"Neu\""}, 3, 2, "unknown keyword"},
      {"keyword without a string", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr"}, 3, 2, "no string"},
      {"missing msgstr",
       {"msgctxt \"2\"", "msgid \"New Game\"", "", "msgctxt \"3\"", "msgid \"Resume\"", "msgstr \"\""}, 2, 2,
       "no msgstr"},
      {"missing msgstr at the end", {"msgctxt \"1\"", "msgid \"Exit\"", "msgstr \"\"", "", "msgctxt \"2\"",
                                     "msgid \"New Game\""},
       6, 2, "no msgstr"},
      {"msgctxt alone at the end", {"msgctxt \"2\""}, 1, 2, "without a msgid"},
      {"msgstr without msgid", {"msgctxt \"2\"", "msgstr \"Neu\""}, 2, 2, "without a msgid"},
      {"second msgstr", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\"", "msgstr \"Neu\""}, 4, 2,
       "second msgstr"},
      {"second msgctxt", {"msgctxt \"2\"", "msgctxt \"3\"", "msgid \"Resume\"", "msgstr \"\""}, 2, 2,
       "second msgctxt"},
      {"bad escape", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\qes\""}, 3, 2, "bad escape \"\\q\""},
      {"hex escape without digits", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\xyz\""}, 3, 2,
       "bad escape"},
      {"hex escape above a byte", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\x100\""}, 3, 2, "one byte"},
      {"octal escape above a byte", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\777\""}, 3, 2,
       "one byte"},
      {"backslash at the end of the line", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\\"}, 3, 2,
       "backslash"},
      {"plural", {"msgctxt \"2\"", "msgid \"New Game\"", "msgid_plural \"New Games\"", "msgstr[0] \"Neu\""}, 3, 2,
       "plural"},
      {"plural translation", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr[0] \"Neu\""}, 3, 2, "plural"},
      {"string without keyword", {"\"stray\"", "msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\""}, 1, -1,
       "no keyword"},
      {"string after a comment", {"msgctxt \"2\"", "msgid \"New Game\"", "# note", "\"more\"", "msgstr \"\""}, 4, 2,
       "no keyword"},
      {"text after the string", {"msgctxt \"2\"", "msgid \"New Game\"", "msgstr \"Neu\" Spiel"}, 3, 2,
       "after a string"},
      {"second header", {kHeaderLine, kHeaderText, "", kHeaderLine, kHeaderText}, 4, -1, "second header"},
      {"another charset", {kHeaderLine, "msgstr \"\"", "\"Content-Type: text/plain; charset=ISO-8859-1\\n\""}, 2, -1,
       "ISO-8859-1"},
  };
  for (const RefusalCase& c : cases) ExpectRefused(c);
}

TEST(PoError, DescribesLineAndEntry) {
  // The entry part appears only when entry is not -1.
  EXPECT_EQ((PoError{.line = 12, .entry = 45, .message = "bad"}).Describe(), "line 12: entry 45: bad");
  EXPECT_EQ((PoError{.line = 3, .entry = -1, .message = "bad"}).Describe(), "line 3: bad");
}

}  // namespace
}  // namespace Kit
