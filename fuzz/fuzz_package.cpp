// Feeds arbitrary bytes, taken as an unscrambled package, to the package
// reader, then reads every registered file through each operation and runs a
// wildcard search over the records.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/files/package_format.h"
#include "framework/files/package_interface.h"

namespace {

void readEveryWay(Kit::PakFile& file) {
  char buffer[64];
  while (file.Read(buffer, 3, sizeof buffer / 3) > 0) {
  }
  file.Seek(-5, Kit::SeekOrigin::End);
  while (file.GetC() != -1) {
  }
  file.UnGetC('x');
  file.Seek(0, Kit::SeekOrigin::Start);
  while (file.GetS(buffer, sizeof buffer) != nullptr) {
  }
  file.Seek(1 << 30, Kit::SeekOrigin::Current);
  if (!file.Eof()) __builtin_trap();
}

}  // namespace

// Runs inside an empty folder so the file-system part of searches stays small.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "oxtrekka_fuzz_package";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  const auto table = Kit::ParsePakTable(bytes);
  Kit::PakScramble(bytes);
  Kit::PakInterface pak;
  if (pak.AddPackageData("fuzz.pak", std::move(bytes)) != table.has_value()) __builtin_trap();
  if (!table) return 0;
  for (const Kit::PakTableEntry& entry : *table) {
    // Every entry is registered under its name, so it opens from the package.
    Kit::PakFilePtr file = pak.FOpen(entry.name, "rb");
    if (!file || !file->IsPacked()) __builtin_trap();
    readEveryWay(*file);
  }
  for (const Kit::PakTableEntry& entry : *table) {
    const std::size_t slash = entry.name.find_last_of("\\/");
    const std::string pattern = (slash == std::string::npos ? std::string() : entry.name.substr(0, slash + 1)) + "*";
    Kit::PakFindData found;
    Kit::PakSearchPtr search = pak.FindFirstFile(pattern, found);
    for (int i = 0; search && i < 64 && pak.FindNextFile(*search, found); ++i) {
    }
    break;  // one search per input keeps the run fast
  }
  return 0;
}
