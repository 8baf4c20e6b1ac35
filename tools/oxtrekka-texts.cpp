// The translator's tool: the game's texts out to a gettext PO catalogue and
// a translated catalogue back into game.dat.
//   oxtrekka-texts export [<game.dat>] [-o <out.po>] [--language <code>]
//       the texts of game.dat (the built-in ones without it), to standard
//       output unless -o names a file
//   oxtrekka-texts import <in.po> -o <game.dat>
//       checks the whole catalogue first; game.dat is written only if it passes
// Errors go to standard error and end the program with a non-zero status.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/message_table.h"
#include "game/texts/po_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int usage(std::FILE* stream = stderr) {
  std::fputs(
      "usage: oxtrekka-texts export [<game.dat>] [-o <out.po>] [--language <code>]\n"
      "       oxtrekka-texts import <in.po> -o <game.dat>\n",
      stream);
  return kBadUsage;
}

int failure(const std::string& message) {
  std::fprintf(stderr, "oxtrekka-texts: %s\n", message.c_str());
  return kFailed;
}

struct Arguments {
  std::vector<std::string> files;
  std::optional<std::string> output;
  std::string language;
};

// Positional files and the options; nothing when an option lacks its value
// or is unknown.
std::optional<Arguments> parseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool takesValue = argument == "-o" || argument == "--language";
    if (takesValue && i + 1 >= argc) return std::nullopt;
    if (argument == "-o") {
      arguments.output = argv[++i];
    } else if (argument == "--language") {
      arguments.language = argv[++i];
    } else if (argument.starts_with("-")) {
      return std::nullopt;
    } else {
      arguments.files.emplace_back(argument);
    }
  }
  return arguments;
}

int exportTexts(const Arguments& arguments) {
  if (arguments.files.size() > 1) return usage();
  Kit::MessageTable table;
  if (arguments.files.empty()) {
    table.UseDefaults();
  } else {
    const fs::path& file = arguments.files.front();
    const int result = table.ReadMessageOverrides(file);
    if (result == 1) return failure(file.string() + ": cannot be opened for reading and writing");
    if (result != 0) return failure(file.string() + ": damaged (it ends early or holds a text above 1023 bytes)");
  }
  const std::string catalogue = Kit::WritePoCatalogue(table, {.language = arguments.language});
  if (!arguments.output) {
    if (std::fwrite(catalogue.data(), 1, catalogue.size(), stdout) != catalogue.size() || std::fflush(stdout) != 0) {
      return failure("cannot write to standard output");
    }
    return 0;
  }
  std::ofstream out(*arguments.output, std::ios::binary | std::ios::trunc);
  out << catalogue;
  out.close();
  if (!out) return failure(*arguments.output + ": cannot be written");
  return 0;
}

int importTexts(const Arguments& arguments) {
  if (arguments.files.size() != 1 || !arguments.output || !arguments.language.empty()) return usage();
  const std::string& poFile = arguments.files.front();
  std::ifstream in(poFile, std::ios::binary);
  if (!in) return failure(poFile + ": cannot be opened");
  const std::string catalogue{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return failure(poFile + ": cannot be read");

  Kit::MessageTable table;
  if (const auto error = Kit::ReadPoCatalogue(catalogue, table)) {
    // file:line: as compilers and gettext's tools print it, so editors can jump there.
    std::string where = poFile + ":";
    if (error->line > 0) where += std::to_string(error->line) + ":";
    if (error->entry >= 0) where += " entry " + std::to_string(error->entry) + ":";
    return failure(where + " " + error->message);
  }
  if (table.WriteMessageOverrides(*arguments.output) != 0) return failure(*arguments.output + ": cannot be written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view command = argv[1];
  if (command == "-h" || command == "--help") {
    usage(stdout);
    return 0;
  }
  const std::optional<Arguments> arguments = parseArguments(argc, argv);
  if (!arguments) return usage();
  if (command == "export") return exportTexts(*arguments);
  if (command == "import") return importTexts(*arguments);
  return usage();
}
