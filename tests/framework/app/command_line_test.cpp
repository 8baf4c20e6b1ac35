/*
 * Checks that SplitCommandLine breaks one text line into name and value pairs, and that
 * ReadCommandLine treats each argument after the program as one parameter. In the cases shown,
 * quotes group spaces and the first "=" divides name from value. Split gathers the pairs reported
 * through the callback into a vector, so a case compares both the pairs and their order against
 * its expected list.
 */
#include "framework/app/command_line.h"

#include <gtest/gtest.h>

#include <utility>

namespace Kit {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Pairs are kept in the order the callback reports them, so a reordering fails the comparison as
// surely as a wrong pair.
Pairs Split(std::string_view text) {
  Pairs pairs;
  SplitCommandLine(text, [&](const std::string& name, const std::string& value) { pairs.emplace_back(name, value); });
  return pairs;
}

struct SplitCase {
  const char* text;
  Pairs expected;
};

// Lets gtest name a failing case by its raw command-line text.
void PrintTo(const SplitCase& split, std::ostream* out) { *out << split.text; }

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesNameValuePairs) { EXPECT_EQ(Split(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(
        SplitCase{"-a=1 -b \"-c=x y\"", {{"-a", "1"}, {"-b", ""}, {"-c", "x y"}}},
        SplitCase{"", {}},
        SplitCase{"   ", {}},
        SplitCase{"\"\"", {}},
        SplitCase{"-solo", {{"-solo", ""}}},
        SplitCase{"-dir=\"My Games\" -x", {{"-dir", "My Games"}, {"-x", ""}}},
        SplitCase{"-a=1\"-b=2\" -c", {{"-a", "1-b=2"}, {"-c", ""}}},  // a closing quote ends the parameter
        SplitCase{"\"-open=x y", {{"-open", "x y"}}},      // an unclosed quote runs to the end
        SplitCase{"-path=/a=b", {{"-path", "/a=b"}}},     // later "=" belong to the value
        SplitCase{"=value -n", {{"-n", ""}}}));           // no name, no parameter

// The program path alone gives no pair even though it holds a space. Among the later arguments,
// "=v" has no name and is dropped, and quotes inside one argument stay in its value as "\"kept\"".
TEST(ReadCommandLine, EachArgumentAfterTheProgramIsOneParameter) {
  Pairs pairs;
  const auto collect = [&](const std::string& name, const std::string& value) { pairs.emplace_back(name, value); };
  ReadCommandLine({"/opt/oxtrekka/Oxtrekka Game"}, collect);
  EXPECT_TRUE(pairs.empty());
  ReadCommandLine({"oxtrekka", "-a=1", "-b", "-c=x y", "=v", "-q=\"kept\""}, collect);
  EXPECT_EQ(pairs, (Pairs{{"-a", "1"}, {"-b", ""}, {"-c", "x y"}, {"-q", "\"kept\""}}));
}

}  // namespace
}  // namespace Kit
