/*
 * Works out the documents folder on a desktop system. parseUserDirsDocuments reads the documents
 * entry from user-dirs text. documentsFolder combines that with an injected environment lookup and
 * the file system, and gameDataFolder adds a subfolder to its result. The fallback runs from the
 * user-dirs entry, to an existing ~/Documents, to home itself; without a usable HOME the result is
 * an empty path.
 */
#include "game/model/documents_folder.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/game/model/progress_test_support.h"

namespace Kit {
namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

TEST(UserDirs, DocumentsEntry) {
  const fs::path home = "/home/ann";
  struct Case {
    const char* text;
    std::optional<fs::path> documents;
  };
  // Comments and other keys are skipped, and spaces around the key, the '=' and the value are
  // allowed, as is a trailing CRLF. A backslash escapes a quote. $HOMEWORK is not read as $HOME. A
  // relative path goes under home, and the last entry wins. An empty value, or no entry at all,
  // gives nullopt.
  const Case cases[] = {
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home / "Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", fs::path("/srv/papers")},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"", home},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", home / "My \"Docs\""},
      {"  XDG_DOCUMENTS_DIR = $HOME/plain  \r\n", home / "plain"},
      {"XDG_DOCUMENTS_DIR=\"papers\"\n", home / "papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", home / "b"},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/x\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseUserDirsDocuments(c.text, home), c.documents);
  }
}

class DocumentsFolderTest : public ::testing::Test {
 protected:
  DocumentsFolderTest() {
    home = scratch.path() / "home";
    fs::create_directories(home);
    variables["HOME"] = home.string();
  }

  EnvironmentLookup environment() const {
    // The lambda captures the fixture and reads variables at call time, so a variable added later
    // still takes effect; it must not outlive the fixture.
    return [this](const char* name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
  }

  ScratchFolder scratch;
  fs::path home;
  std::map<std::string, std::string> variables;
};

TEST_F(DocumentsFolderTest, FallsBackFromUserDirsToDocumentsToHome) {
  EXPECT_EQ(documentsFolder(environment()), home);  // no Documents folder yet

  fs::create_directories(home / "Documents");
  EXPECT_EQ(documentsFolder(environment()), home / "Documents");
  EXPECT_EQ(gameDataFolder(environment()), home / "Documents" / "OxtrekkaPC");

  fs::create_directories(home / ".config");
  testing_support::writeText(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  // The user-dirs entry wins over the existing ~/Documents and is returned even though Papers was
  // never created.
  EXPECT_EQ(documentsFolder(environment()), home / "Papers");

  // XDG_CONFIG_HOME elsewhere, without the file: back to ~/Documents.
  variables["XDG_CONFIG_HOME"] = (scratch.path() / "config").string();
  EXPECT_EQ(documentsFolder(environment()), home / "Documents");
}

TEST_F(DocumentsFolderTest, NoHomeMeansNoFolder) {
  variables.clear();
  EXPECT_EQ(documentsFolder(environment()), fs::path{});
  EXPECT_EQ(gameDataFolder(environment()), fs::path{});
  // An empty HOME is treated like a missing one.
  variables["HOME"] = "";
  EXPECT_EQ(gameDataFolder(environment()), fs::path{});
}

}  // namespace
}  // namespace Kit
