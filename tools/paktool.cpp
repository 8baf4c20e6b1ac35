// Builds, lists and unpacks package files, so the game can ship one main.pak.
//   paktool build <folder> <package>    every file under folder, named relative to it
//   paktool list <package>              name, size and file time of every entry
//   paktool extract <package> <folder>  writes every entry below folder
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/files/package_builder.h"

namespace {

namespace fs = std::filesystem;

int usage() {
  std::fputs(
      "usage: paktool build <folder> <package>\n"
      "       paktool list <package>\n"
      "       paktool extract <package> <folder>\n",
      stderr);
  return 2;
}

int build(const fs::path& folder, const fs::path& package) {
  std::string error;
  const auto files = Kit::CollectPakFolder(folder, {package}, error);
  if (!files) {
    std::fprintf(stderr, "paktool: %s\n", error.c_str());
    return 1;
  }
  if (!Kit::WritePakFile(package, *files)) {
    std::fprintf(stderr, "paktool: cannot write %s\n", package.string().c_str());
    return 1;
  }
  std::printf("%zu files written to %s\n", files->size(), package.string().c_str());
  return 0;
}

// A package file time as "YYYY-MM-DD hh:mm:ss" (UTC).
std::string utcText(std::uint64_t fileTime) {
  const auto system = std::chrono::file_clock::to_sys(Kit::FromPakFileTime(fileTime));
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  char text[32] = "?";
  if (const std::tm* utc = std::gmtime(&seconds)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", utc);
  return text;
}

int list(const fs::path& package) {
  const auto contents = Kit::ReadPakFile(package);
  if (!contents) {
    std::fprintf(stderr, "paktool: %s is not a readable package\n", package.string().c_str());
    return 1;
  }
  for (const Kit::PakTableEntry& entry : contents->entries) {
    std::printf("%10u  %s  %s\n", entry.size, utcText(entry.fileTime).c_str(), entry.name.c_str());
  }
  return 0;
}

int extract(const fs::path& package, const fs::path& folder) {
  const auto contents = Kit::ReadPakFile(package);
  if (!contents) {
    std::fprintf(stderr, "paktool: %s is not a readable package\n", package.string().c_str());
    return 1;
  }
  std::string error;
  if (!Kit::ExtractPak(*contents, folder, error)) {
    std::fprintf(stderr, "paktool: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view command = argv[1];
  if (command == "build" && argc == 4) return build(argv[2], argv[3]);
  if (command == "list" && argc == 3) return list(argv[2]);
  if (command == "extract" && argc == 4) return extract(argv[2], argv[3]);
  return usage();
}
