// The data generator: makes the game's whole data folder from the sources
// under assets/.
//   game_data images --assets <dir> --out <data> [--only <family>]
//   game_data fonts --out <data>
//   game_data sounds --assets <dir> --out <data>
//   game_data sheets --data <data> --out <dir>     contact sheets for review
//   game_data svg <file.svg> <out.png> <width> <height>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "framework/graphics/image_loader.h"
#include "tools/game_data/art_writer.h"
#include "tools/game_data/contact_sheets.h"
#include "tools/game_data/font_maker.h"
#include "tools/game_data/sound_maker.h"
#include "tools/game_data/svg_render.h"

namespace {

namespace fs = std::filesystem;

// Exit status 2 marks a usage error, distinct from status 1 for failed work.
int Usage() {
  std::fputs(
      "usage: game_data images --assets <dir> --out <data> [--only <family>]\n"
      "       game_data fonts --out <data>\n"
      "       game_data sounds --assets <dir> --out <data>\n"
      "       game_data sheets --data <data> --out <dir>\n"
      "       game_data svg <file.svg> <out.png> <width> <height>\n",
      stderr);
  return 2;
}

// "--name value" pairs after the command.
std::map<std::string, std::string> Options(int argc, char** argv) {
  // Options start at argv[2], and names lose their "--" prefix. A repeated name keeps its last
  // value, and a final argument with no value after it is ignored.
  std::map<std::string, std::string> options;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strncmp(argv[i], "--", 2) != 0) throw std::runtime_error(std::string("unexpected ") + argv[i]);
    options[argv[i] + 2] = argv[i + 1];
  }
  return options;
}

// A missing option throws, and main reports the message with status 1.
std::string Need(const std::map<std::string, std::string>& options, const std::string& name) {
  const auto found = options.find(name);
  if (found == options.end()) throw std::runtime_error("--" + name + " is required");
  return found->second;
}

int Images(const std::map<std::string, std::string>& options) {
  GameData::ArtRun run{.assets = Need(options, "assets"), .dataFolder = Need(options, "out"), .onlyFamily = {}};
  if (const auto only = options.find("only"); only != options.end()) {
    run.onlyFamily = GameData::FamilyFromName(only->second);
    // An unrecognised family name stops the command before WriteArt is called.
    if (!run.onlyFamily) throw std::runtime_error("unknown family " + only->second);
  }
  const auto problems = GameData::WriteArt(run);
  for (const auto& problem : problems) std::fprintf(stderr, "game_data: %s\n", problem.c_str());
  // Every returned problem is printed, and any problem makes the exit status 1.
  return problems.empty() ? 0 : 1;
}

int Svg(int argc, char** argv) {
  // Takes exactly four positional arguments. std::stoi throws on a non-number, and main turns that
  // into status 1.
  if (argc != 6) return Usage();
  const auto pic = GameData::RenderSvgFile(argv[2], std::stoi(argv[4]), std::stoi(argv[5]));
  return Kit::WritePng(argv[3], pic) ? 0 : 1;
}

int Run(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // svg is handled before Options because its arguments are positional and would fail the "--"
  // check.
  if (command == "svg") return Svg(argc, argv);
  const auto options = Options(argc, argv);
  if (command == "images") return Images(options);
  if (command == "fonts") {
    // Fonts go to <out>/fonts and sounds to <out>/music. These commands signal failure only by
    // throwing.
    GameData::MakeFonts(fs::path(Need(options, "out")) / "fonts");
    return 0;
  }
  if (command == "sounds") {
    GameData::MakeSounds(Need(options, "assets"), fs::path(Need(options, "out")) / "music");
    return 0;
  }
  if (command == "sheets") {
    GameData::WriteContactSheets(Need(options, "data"), Need(options, "out"));
    return 0;
  }
  // An unknown command has still had its options parsed, so malformed options throw before usage
  // is printed.
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "game_data: %s\n", error.what());
    return 1;
  }
}
