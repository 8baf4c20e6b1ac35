// Damaged input and files that cannot be read: the exact error text, the line
// it is reported on, and that reading stops there. Lines were counted by hand.
#include "framework/files/xml_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/framework/files/xml_test_support.h"

namespace Kit {
namespace {

using xml_test::parseAll;
using xml_test::utf16Bytes;
namespace fs = std::filesystem;

// input is parsed whole by parseAll; error is the expected failure text and line the line it is
// reported on.
struct ErrorCase {
  std::string input;
  std::string error;
  int line;
};

TEST(XMLParserErrorTest, ReportsTheErrorAndItsLine) {
  // End names must match exactly, case included, so "</a>" does not close A. A '<' inside a tag or
  // value and a '>' in text are refused. Control characters such as 0x01, a leading '=', a space
  // after '/' and an attribute with no name are illegal, while 127 passes in a name.
  const std::vector<ErrorCase> cases = {
      // An unclosed B inside A: the end of A names both.
      {"<A>\n<B>\n</A>", "End 'A' Doesn't Match Start 'B'", 3},
      {"<A>\n\n\n\n\n\n<B></C>", "End 'C' Doesn't Match Start 'B'", 7},
      {"<A><B></B></a>", "End 'a' Doesn't Match Start 'A'", 1},
      {"</A>", "Unexpected End", 1},
      {"<A>\n</A>\n</B>", "Unexpected End", 3},
      {"<A <B>", "Unexpected '<'", 1},
      {"<A x=\"1<\"/>", "Unexpected '<'", 1},
      {"<A x=1<>", "Unexpected '<'", 1},
      {"<A/<>", "Unexpected '<'", 1},
      {"</A<>", "Unexpected '<'", 1},
      {"<A>a > b</A>", "Unexpected '>'", 1},
      {"\n>", "Unexpected '>'", 2},
      {"<>", "Unexpected '>'", 1},
      {"<A></>", "Unexpected '>'", 1},
      {"<\x01" "A/>", "Illegal Character", 1},
      {"<A\x03/>", "Illegal Character", 1},
      {"<A \x02=1/>", "Illegal Character", 1},
      {"<A>\n</\x7F" "A>", "End '\x7F" "A' Doesn't Match Start 'A'", 2},  // 127 is no control here
      {"<=A/>", "Illegal Character", 1},
      {"<A / >", "Illegal Character", 1},
      {"<A =1/>", "Illegal Character", 1},
  };
  for (const ErrorCase& c : cases) {
    const auto result = parseAll(c.input);
    EXPECT_TRUE(result.failed) << c.input;
    EXPECT_EQ(result.error, c.error) << c.input;
    EXPECT_EQ(result.line, c.line) << c.input;
  }
}

struct LineCase {
  std::string input;
  int line;
};

TEST(XMLParserErrorTest, InputEndingInsideATagOrElement) {
  // Each input ends before a tag, comment, instruction, declaration, CDATA section or quoted value
  // is closed. The error falls on the last line reached, so newlines inside an open comment or
  // value still count.
  const std::vector<LineCase> cases = {
      {"<A", 1},       {"<A x=\"1", 1}, {"<A x=", 1},        {"<A x", 1},
      {"<A/", 1},      {"<A>", 1},      {"<A>\n<B>\ntext", 3}, {"</A", 1},
      {"<", 1},        {"<!--", 1},     {"<?pi ?", 1},        {"<!DOCTYPE A", 1},
      {"<!-- never\nclosed\n", 3},     {"<A><![CDATA[x]]", 1}, {"<A x=\"a\nb", 2},
      // Declarations that never end: the subset, a comment or instruction
      // inside it, or a quoted literal left open swallow the rest.
      {"<!DOCTYPE A [\n<!-- don't -->\n<A/>\n", 4},
      {"<!DOCTYPE A [ <!-- never closed ]>\n<A/>", 2},
      {"<!DOCTYPE A [ <?pi ]>\n<A/>", 2},
      {"<!DOCTYPE A [ <!ENTITY e 'x> ]>\n<A/>\n", 3},
  };
  for (const LineCase& c : cases) {
    const auto result = parseAll(c.input);
    EXPECT_TRUE(result.failed) << c.input;
    EXPECT_EQ(result.error, "Unexpected End of File") << c.input;
    EXPECT_EQ(result.line, c.line) << c.input;
  }
}

TEST(XMLParserErrorTest, IllegalEncodedCharactersStopReading) {
  const std::vector<LineCase> cases = {
      {"\xEF\xBB\xBF<A>\n<B>\xC0\x80</B></A>", 2},           // overlong
      {"\xEF\xBB\xBF<A\n\nx=\"\xED\xA0\x80\"/>", 3},         // surrogate
      {"\xEF\xBB\xBF<A>\xEF\xBF\xBF</A>", 1},                // U+FFFF
      {"\xEF\xBB\xBF\xC3", 1},                               // cut short between elements
      {utf16Bytes(u"<A>\n\xDC00</A>", true), 2},             // lone low surrogate
      {utf16Bytes(u"<A/>", false) + std::string(1, 'x'), 1},  // odd byte at the end
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto result = parseAll(cases[i].input);
    EXPECT_TRUE(result.failed) << "case " << i;
    EXPECT_EQ(result.error, "Illegal Character") << "case " << i;
    EXPECT_EQ(result.line, cases[i].line) << "case " << i;
  }
}

TEST(XMLParserErrorTest, ElementsBeforeTheErrorArriveAndNothingAfterIt) {
  // Trace: A and B arrive as elements. The third read meets "</A>" while B is still open, so it
  // fails and leaves the element type None.
  XMLParser parser;
  parser.OpenBuffer("<A>\n<B>\n</A>\n<C/>");
  XMLElement element;
  ASSERT_TRUE(parser.ReadElement(element));
  EXPECT_EQ(element.value, "A");
  ASSERT_TRUE(parser.ReadElement(element));
  EXPECT_EQ(element.value, "B");
  EXPECT_FALSE(parser.ReadElement(element));
  EXPECT_EQ(element.type, XMLElementType::None);
  // Once failed, reading keeps returning false, and Failed, ErrorText and LineNumber still
  // describe the first error.
  EXPECT_FALSE(parser.ReadElement(element));
  EXPECT_TRUE(parser.Failed());
  EXPECT_EQ(parser.ErrorText(), "End 'A' Doesn't Match Start 'B'");
  EXPECT_EQ(parser.LineNumber(), 3);

  // Opening anew forgets the error.
  ASSERT_TRUE(parser.OpenBuffer("<D/>"));
  EXPECT_FALSE(parser.Failed());
  EXPECT_TRUE(parser.ReadElement(element));
  EXPECT_EQ(element.value, "D");
}

TEST(XMLParserErrorTest, ReadingBeforeOpenGivesNothing) {
  XMLParser parser;
  XMLElement element;
  // Without an open source, ReadElement gives false but records no error.
  EXPECT_FALSE(parser.ReadElement(element));
  EXPECT_FALSE(parser.Failed());
}

class XMLParserFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name combines the run's random seed and the test's name. Any leftover is removed
    // first, so each test starts from an empty folder.
    dir = fs::temp_directory_path() /
          ("oxtrekka_xml_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "properties");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(XMLParserFileTest, OpensWithEitherSeparator) {
  std::ofstream(dir / "properties" / "resources.xml", std::ios::binary)
      << "\xEF\xBB\xBF<ResourceManifest>\n</ResourceManifest>\n";
  std::string path = (dir / "properties" / "resources.xml").string();
  // Every '/' becomes a backslash, so Open must accept the backslash form of the path.
  std::replace(path.begin(), path.end(), '/', '\\');

  XMLParser parser;
  ASSERT_TRUE(parser.Open(path)) << parser.ErrorText();
  // FileName keeps the name exactly as passed, and LineNumber is 1 before anything is read.
  EXPECT_EQ(parser.FileName(), path);
  EXPECT_EQ(parser.LineNumber(), 1);
  XMLElement element;
  ASSERT_TRUE(parser.ReadElement(element));
  EXPECT_EQ(element.value, "ResourceManifest");
  ASSERT_TRUE(parser.ReadElement(element));
  // The closing tag arrives as an End element. The following read gives false without marking a
  // failure.
  EXPECT_EQ(element.type, XMLElementType::End);
  EXPECT_FALSE(parser.ReadElement(element));
  EXPECT_FALSE(parser.Failed());
}

TEST_F(XMLParserFileTest, MissingFileOrFolderCannotBeOpened) {
  for (const std::string& path : {(dir / "missing.xml").string(), (dir / "properties").string()}) {
    XMLParser parser;
    EXPECT_FALSE(parser.Open(path)) << path;
    EXPECT_TRUE(parser.Failed());
    EXPECT_EQ(parser.ErrorText(), "Unable to open file " + path);
    EXPECT_EQ(parser.LineNumber(), 0);
    EXPECT_EQ(parser.FileName(), path);
    XMLElement element;
    EXPECT_FALSE(parser.ReadElement(element));
  }
}

}  // namespace
}  // namespace Kit
