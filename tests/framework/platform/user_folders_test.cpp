// Program, XDG and documents folders from a scripted environment.
#include "framework/platform/user_folders.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/support/finishes_within.h"

namespace Kit {
namespace {

// Same fixed-map lookup as in the single-instance tests: a name not in the map reads as unset.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// Each test gets a fresh HOME made by mkdtemp and removed in TearDown. Env supplies only HOME, so
// XDG_CONFIG_HOME is unset and user-dirs.dirs is looked for under HOME/.config.
class FakeHome : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "oxtrekka-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  void WriteUserDirs(const std::string& text) {
    std::filesystem::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << text;
  }
  EnvironmentLookup Env() const { return Environment({{"HOME", home.string()}}); }
  std::filesystem::path home;
};

TEST_F(FakeHome, DocumentsFromUserDirs) {
  // $HOME in the value expands to the HOME from the lookup. Only the XDG_DOCUMENTS_DIR line is
  // used; the desktop entry and the comment are passed over.
  WriteUserDirs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(DocumentsFolder(Env()), home / "Dokumente");
}

TEST_F(FakeHome, DocumentsFromUserDirsInXdgConfigHome) {
  const std::filesystem::path config = home / "elsewhere";
  std::filesystem::create_directories(config);
  // With XDG_CONFIG_HOME set, the file is read from that folder instead of HOME/.config. An
  // absolute entry is returned as written even though /srv/docs need not exist.
  std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
  EXPECT_EQ(DocumentsFolder(Environment({{"HOME", home.string()}, {"XDG_CONFIG_HOME", config.string()}})),
            std::filesystem::path("/srv/docs"));
}

// The fallback order is: with no file and no Documents folder, HOME itself; once HOME/Documents
// exists, that folder. A file without a usable documents entry, such as the unquoted value here,
// still falls back to Documents.
TEST_F(FakeHome, DocumentsFallBackToHomeDocumentsThenHome) {
  EXPECT_EQ(DocumentsFolder(Env()), home);
  std::filesystem::create_directories(home / "Documents");
  EXPECT_EQ(DocumentsFolder(Env()), home / "Documents");
  WriteUserDirs("XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DOCUMENTS_DIR=unquoted\n");  // nothing usable
  EXPECT_EQ(DocumentsFolder(Env()), home / "Documents");
}

// A FIFO in place of user-dirs.dirs would block a plain open for ever.
TEST_F(FakeHome, AFifoForUserDirsIsPassedOverWithoutWaiting) {
  std::filesystem::create_directories(home / ".config");
  std::filesystem::create_directories(home / "Documents");
  // The FIFO takes the file's name while Documents exists, so a reader that passes over it without
  // waiting returns HOME/Documents within the deadline.
  ASSERT_EQ(::mkfifo((home / ".config" / "user-dirs.dirs").c_str(), 0600), 0);
  const EnvironmentLookup environment = Env();
  const auto documents = testing_support::FinishesWithin<std::filesystem::path>(
      testing_support::kHangDeadline, [environment] { return DocumentsFolder(environment); });
  ASSERT_TRUE(documents.has_value()) << "reading user-dirs.dirs blocked";
  EXPECT_EQ(*documents, home / "Documents");
}

// Leading spaces are allowed, and a bare $HOME is accepted. Backslash-escaped quotes are
// unescaped. A relative path, a missing closing quote, a commented line and a longer key all give
// nullopt, and of two assignments the later one is used.
TEST(ReadUserDirsEntry, ParsesTheShellAssignments) {
  const std::filesystem::path home = "/home/ada";
  const struct {
    const char* text;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", home / "Docs"},
      {"  XDG_DOCUMENTS_DIR=\"$HOME\"", home},
      {"XDG_DOCUMENTS_DIR=\"/data/My \\\"Docs\\\"\"", std::filesystem::path("/data/My \"Docs\"")},
      {"XDG_DOCUMENTS_DIR=\"relative/path\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/unterminated", std::nullopt},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", std::nullopt},
      {"XDG_DOCUMENTS_DIRS=\"$HOME/Docs\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"", home / "B"},  // the last one wins
  };
  for (const auto& c : cases) EXPECT_EQ(ReadUserDirsEntry(c.text, "XDG_DOCUMENTS_DIR", home), c.expected) << c.text;
}

// Absolute XDG values are used as given. Relative or empty values fall back to HOME/.config and
// HOME/.local/state. RuntimeDirectory gives an empty path when the named folder does not exist.
TEST(XdgFolders, AbsoluteValuesOrDefaultsUnderHome) {
  const EnvironmentLookup set = Environment({{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_STATE_HOME", "/st"}});
  EXPECT_EQ(ConfigHome(set), std::filesystem::path("/cfg"));
  EXPECT_EQ(StateHome(set), std::filesystem::path("/st"));
  // Relative values are invalid and ignored.
  const EnvironmentLookup relative = Environment({{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_STATE_HOME", ""}});
  EXPECT_EQ(ConfigHome(relative), std::filesystem::path("/home/ada/.config"));
  EXPECT_EQ(StateHome(relative), std::filesystem::path("/home/ada/.local/state"));
  EXPECT_TRUE(RuntimeDirectory(Environment({{"XDG_RUNTIME_DIR", "/no/such/folder"}})).empty());
}

TEST(XdgFolders, HomeWithoutTheVariableComesFromTheAccount) {
  const std::filesystem::path home = HomeDirectory(Environment({}));
  // With no HOME variable, the home folder comes from the user account and is still an absolute
  // path.
  EXPECT_TRUE(home.is_absolute());
}

TEST(ProgramDirectory, IsTheFolderOfThisExecutable) {
  // ProgramPath resolves to this test binary, named test_framework_platform, and ProgramDirectory
  // is that path's parent folder.
  EXPECT_EQ(ProgramPath().filename(), "test_framework_platform");
  EXPECT_EQ(ProgramDirectory(), ProgramPath().parent_path());
}

}  // namespace
}  // namespace Kit
