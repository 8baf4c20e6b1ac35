// Well-formed input: elements, sections, attributes, text, entities,
// comments and encodings. Every expectation below was worked out by hand
// from the reader's rules, not taken from its output.
#include "framework/files/xml_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/framework/files/xml_test_support.h"

namespace Kit {
namespace {

using xml_test::parseAll;
using xml_test::utf16Bytes;
using Attributes = std::map<std::string, std::string>;

// Short aliases for the element kinds, so each row of the expectation tables below fits on one
// line.
constexpr auto kStart = XMLElementType::Start;
constexpr auto kEnd = XMLElementType::End;
constexpr auto kText = XMLElementType::Text;
constexpr auto kInstruction = XMLElementType::Instruction;
constexpr auto kComment = XMLElementType::Comment;

// One element the reader should yield. From the expectations, section is the '/'-joined path of
// the open ancestors, without the element itself. Attributes default to empty, so most rows give
// only type, section and value.
struct Expected {
  XMLElementType type;
  std::string section;
  std::string value;
  Attributes attributes = {};
};

// Parses the whole input with parseAll and compares it with the expectation, element by element.
// The comments flag is passed through to AllowComments. Every message carries the input and the
// index, so a failure inside a loop names its case.
void expectElements(const std::string& input, const std::vector<Expected>& expected, bool comments = false) {
  const auto result = parseAll(input, comments);
  EXPECT_FALSE(result.failed) << input << ": " << result.error;
  // ASSERT stops the helper on a count mismatch, so the loop below never indexes past the shorter
  // vector.
  ASSERT_EQ(result.elements.size(), expected.size()) << input;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const XMLElement& got = result.elements[i];
    EXPECT_EQ(got.type, expected[i].type) << input << " #" << i;
    EXPECT_EQ(got.section, expected[i].section) << input << " #" << i;
    EXPECT_EQ(got.value, expected[i].value) << input << " #" << i;
    EXPECT_EQ(got.attributes, expected[i].attributes) << input << " #" << i;
  }
}

// The declaration's value is the text between "<?" and "?>". Whitespace-only text between tags
// yields no element. An End carries the same section as its Start: Resources starts and ends in
// "ResourceManifest".
TEST(XMLParserTest, ReadsAManifestWithSections) {
  const std::string manifest =
      "<?xml version=\"1.0\"?>\n"
      "<ResourceManifest>\n"
      "  <Resources id=\"Init\">\n"
      "    <SetDefaults path=\"fonts\" idprefix=\"FONT_\"/>\n"
      "    <Font id=\"DEFAULT\" path=\"default.txt\"/>\n"
      "  </Resources>\n"
      "</ResourceManifest>\n";
  expectElements(manifest, {
                               {kInstruction, "", "xml version=\"1.0\""},
                               {kStart, "", "ResourceManifest"},
                               {kStart, "ResourceManifest", "Resources", {{"id", "Init"}}},
                               {kStart, "ResourceManifest/Resources", "SetDefaults",
                                {{"path", "fonts"}, {"idprefix", "FONT_"}}},
                               {kEnd, "ResourceManifest/Resources", "SetDefaults"},
                               {kStart, "ResourceManifest/Resources", "Font",
                                {{"id", "DEFAULT"}, {"path", "default.txt"}}},
                               {kEnd, "ResourceManifest/Resources", "Font"},
                               {kEnd, "ResourceManifest", "Resources"},
                               {kEnd, "", "ResourceManifest"},
                           });
}

// Both self-closing forms, "/>" and " />", give a Start and an End in the parent's section. A's
// own End is then back at section "", so a self-closing tag must not leave its name on the path.
// The quoted "x y" keeps its space.
TEST(XMLParserTest, SelfClosingTagIsStartThenEndAndRestoresTheSection) {
  expectElements("<A><Image path=\"x y\"/><B /></A>", {
                                                         {kStart, "", "A"},
                                                         {kStart, "A", "Image", {{"path", "x y"}}},
                                                         {kEnd, "A", "Image"},
                                                         {kStart, "A", "B"},
                                                         {kEnd, "A", "B"},
                                                         {kEnd, "", "A"},
                                                     });
}

// An empty input and a whitespace-only input must both give no elements and no failure.
TEST(XMLParserTest, EmptyOrBlankInputGivesNothing) {
  for (const char* input : {"", " \r\n\t \n"}) expectElements(input, {});
}

// Only double quotes delimit a value. Single quotes are plain characters, so 'a b' splits at the
// space into "'a" and a valueless "b'". An unquoted value ends at whitespace, at '>' or at the '/'
// of "/>". A repeated name keeps its last value. A name without '=' gets an empty value. Spaces
// around '=' and tab or line-feed separators are accepted, and no separator is needed after a
// closing quote.
TEST(XMLParserTest, AttributeForms) {
  const std::vector<std::pair<std::string, Attributes>> cases = {
      {"<A x=\"1\" y=\"two words > still\"/>", {{"x", "1"}, {"y", "two words > still"}}},
      {"<A x='1'/>", {{"x", "'1'"}}},  // single quotes are ordinary characters
      {"<A x='a b'/>", {{"x", "'a"}, {"b'", ""}}},
      {"<A path=images/logo/>", {{"path", "images/logo"}}},
      {"<A path=images/logo></A>", {{"path", "images/logo"}}},
      {"<A path=a/b />", {{"path", "a/b"}}},
      {"<A a=\"1\" a=\"2\"/>", {{"a", "2"}}},
      {"<A v=\"&amp;&lt;\"/>", {{"v", "&amp;&lt;"}}},  // values are not decoded
      {"<A nopal path=\"p\"/>", {{"nopal", ""}, {"path", "p"}}},
      {"<A x = \"1\"\ty=2\n/>", {{"x", "1"}, {"y", "2"}}},
      {"<A x=\"1\"y=\"2\"/>", {{"x", "1"}, {"y", "2"}}},
      {"<A x=\"line\none\"/>", {{"x", "line\none"}}},
      {"<A x=\"\" y=/>", {{"x", ""}, {"y", ""}}},
  };
  // Only the first element, the Start of A, is compared; the rest of each case's output is not
  // checked.
  for (const auto& [input, attributes] : cases) {
    const auto result = parseAll(input);
    EXPECT_FALSE(result.failed) << input << ": " << result.error;
    // ASSERT guards elements[0] against an empty result before it is read.
    ASSERT_FALSE(result.elements.empty()) << input;
    EXPECT_EQ(result.elements[0].type, kStart) << input;
    EXPECT_EQ(result.elements[0].value, "A") << input;
    EXPECT_EQ(result.elements[0].attributes, attributes) << input;
  }
}

// Whitespace runs, including CR LF and tabs, become one space and the ends are trimmed before
// entities are decoded. That order is why "a &cr; b" keeps both spaces. A well-formed but unknown
// reference such as "&unknown;", "&#65;" or "&LT;" leaves only its '&'. An '&' with no
// ';'-terminated name after it ("AT&T", "&lt", "&;") stays literal. In "&&lt;" the first '&' is
// literal and the second starts &lt;.
TEST(XMLParserTest, TextIsTrimmedCollapsedAndDecoded) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  Hello \n\t  brave   new\r\nworld  ", "Hello brave new world"},
      {"a &lt; b", "a < b"},
      {"&amp;&gt;&quot;&apos;", "&>\"'"},
      {"x&nbsp;y", "x y"},
      {"&nbsp;x&nbsp;", " x "},  // decoded after trimming, so it survives at the edges
      {"a&cr;b", "a\nb"},
      {"a &cr; b", "a \n b"},
      {"&unknown;x", "&x"},
      {"&#65;", "&"},
      {"&LT;", "&"},
      {"Tom & Jerry", "Tom & Jerry"},
      {"AT&T", "AT&T"},
      {"&lt", "&lt"},
      {"&;", "&;"},
      {"&&lt;", "&<"},
  };
  // Each inner text is wrapped in T, so its Text element has section "T" and sits between T's
  // Start and End.
  for (const auto& [inner, text] : cases) {
    expectElements("<T>" + inner + "</T>", {{kStart, "", "T"}, {kText, "T", text}, {kEnd, "", "T"}});
  }
}

// Text before a child, between children and after the root each arrive as their own trimmed Text
// element. The text after the root's end is still reported, in section "".
TEST(XMLParserTest, TextAroundElementsAndAtTheTopLevel) {
  expectElements("<A> one <B/> two </A> tail", {
                                                   {kStart, "", "A"},
                                                   {kText, "A", "one"},
                                                   {kStart, "A", "B"},
                                                   {kEnd, "A", "B"},
                                                   {kText, "A", "two"},
                                                   {kEnd, "", "A"},
                                                   {kText, "", "tail"},
                                               });
}

// "--" and '<' inside a comment do not end it; the first "-->" does. So "--->" leaves one '-' in
// the value. When comments are skipped, x and y on either side of "<!---->" still arrive as two
// separate Text elements, not merged.
TEST(XMLParserTest, CommentsAreSkippedUnlessAllowed) {
  const std::string input = "<A><!-- a -- <b> --->\n<B/>x<!---->y</A>";
  expectElements(input, {
                            {kStart, "", "A"},
                            {kStart, "A", "B"},
                            {kEnd, "A", "B"},
                            {kText, "A", "x"},
                            {kText, "A", "y"},
                            {kEnd, "", "A"},
                        });
  // With comments allowed, each comment arrives in its parent's section with its inner text
  // untrimmed; the empty comment gives an empty value.
  expectElements(input,
                 {
                     {kStart, "", "A"},
                     {kComment, "A", " a -- <b> -"},
                     {kStart, "A", "B"},
                     {kEnd, "A", "B"},
                     {kText, "A", "x"},
                     {kComment, "A", ""},
                     {kText, "A", "y"},
                     {kEnd, "", "A"},
                 },
                 true);
}

// The DOCTYPE and its internal subset yield nothing, including the '>' inside the quoted "a>b".
// The instruction inside A takes section "A". CDATA arrives as Text with no trimming or decoding.
// An empty CDATA section yields no element.
TEST(XMLParserTest, InstructionsDeclarationsAndCharacterData) {
  expectElements(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<!DOCTYPE A [ <!ENTITY e \"a>b\"> ]>"
      "<A><?tool run?><![CDATA[ a < b & c ]]><![CDATA[]]></A>",
      {
          {kInstruction, "", "xml version=\"1.0\" encoding=\"UTF-8\""},
          {kStart, "", "A"},
          {kInstruction, "A", "tool run"},
          {kText, "A", " a < b & c "},
          {kEnd, "", "A"},
      });
}

// The internal subset may hold comments and instructions whose text has
// apostrophes or quotes of its own, and quoted literals may hold what looks
// like a comment; none of it is a quote or an end, and nothing of it arrives.
TEST(XMLParserTest, DeclarationSubsetCommentsInstructionsAndLiterals) {
  // The one result every declaration below must give. Its apostrophe in "it's" sits in body text,
  // after declarations full of apostrophes.
  const std::vector<Expected> document = {
      {kStart, "", "A", {{"x", "1"}}},
      {kText, "A", "it's"},
      {kEnd, "", "A"},
  };
  // The leading line feed separates the body from the declaration; as blank text it yields
  // nothing.
  const std::string body = "\n<A x=\"1\">it's</A>\n";
  // Each declaration tests one case: an apostrophe in a comment; a quote, "--", an apostrophe, '>'
  // and ']' in a comment; an apostrophe in an instruction; comment-like text and quotes inside
  // entity literals of both quote kinds; an apostrophe in a SYSTEM literal with no subset.
  const std::string subsets[] = {
      "<!DOCTYPE A [\n<!-- doesn't -->\n<!ENTITY e \"a\">\n]>",
      "<!DOCTYPE A [ <!-- \"half -- a ' b > ] --> ]>",
      "<!DOCTYPE A [ <?tool won't ?> <!ELEMENT A ANY> ]>",
      "<!DOCTYPE A [ <!ENTITY e \"<!-- it's -->\"> <!ENTITY f 'say \"hi\"'> ]>",
      "<!DOCTYPE A SYSTEM \"a'b.dtd\">",
  };
  for (const std::string& subset : subsets) expectElements(subset + body, document);

  // The lines inside the declaration still count.
  const auto result = parseAll(subsets[0] + body);
  EXPECT_EQ(result.line, 6);
}

// é is U+00E9 (C3 A9 in UTF-8), € U+20AC (E2 82 AC), 😀 U+1F600 (F0 9F 98 80;
// in UTF-16 the pair D83D DE00).
const std::vector<Expected> kUnicodeDocument = {
    {kStart, "", "A", {{"id", "\xC3\xA9"}}},
    {kText, "A", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
    {kEnd, "", "A"},
};

// The UTF-8 mark EF BB BF must be consumed without producing text, so both inputs give identical
// elements. The multi-byte characters pass through as the same bytes.
TEST(XMLParserTest, Utf8WithAndWithoutTheMarkReadTheSame) {
  const std::string document = "<A id=\"\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x98\x80</A>";
  expectElements(document, kUnicodeDocument);
  expectElements("\xEF\xBB\xBF" + document, kUnicodeDocument);
}

TEST(XMLParserTest, Utf16InBothByteOrders) {
  // \xD83D\xDE00 writes the surrogate pair as two separate code units; the reader must join them
  // into the four-byte UTF-8 form.
  const std::u16string document = u"<A id=\"\u00E9\">\u20AC \xD83D\xDE00</A>";
  // true writes FF FE and low bytes first; false writes FE FF and high bytes first. Both must
  // decode to the same UTF-8 elements.
  expectElements(utf16Bytes(document, true), kUnicodeDocument);
  expectElements(utf16Bytes(document, false), kUnicodeDocument);
}

// Without a mark, a lone E9 byte, which is not valid UTF-8, is kept unchanged in both the
// attribute and the text.
TEST(XMLParserTest, SingleByteFilesPassBytesThrough) {
  expectElements("<A n=\"\xE9\">\xE9t\xE9</A>", {
                                                     {kStart, "", "A", {{"n", "\xE9"}}},
                                                     {kText, "A", "\xE9t\xE9"},
                                                     {kEnd, "", "A"},
                                                 });
}

// After opening, LineNumber reports 1. After each read it reports the line where reading stopped.
TEST(XMLParserTest, LineNumberCountsLineFeedsOnce) {
  XMLParser parser;
  ASSERT_TRUE(parser.OpenBuffer("<A\nx=a/\n>\n<B/>\r\n\r\n<C/>"));
  EXPECT_EQ(parser.LineNumber(), 1);
  XMLElement element;
  // B appears twice because its self-closing tag gives a Start and an End. No input is read
  // between them, so the line stays at 4.
  const std::vector<std::pair<std::string, int>> steps = {{"A", 3}, {"B", 4}, {"B", 4}, {"C", 6}};
  for (const auto& [name, line] : steps) {
    ASSERT_TRUE(parser.ReadElement(element));
    EXPECT_EQ(element.value, name);
    EXPECT_EQ(parser.LineNumber(), line) << name;
  }
}

}  // namespace
}  // namespace Kit
