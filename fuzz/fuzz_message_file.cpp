// libFuzzer target: the text override file game.dat on arbitrary bytes. A
// file is read whole or reported damaged, never read past its end; every text
// read stays within the length limit and survives being written and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/texts/message_table.h"

namespace {

namespace fs = std::filesystem;

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// The reader opens a path, so each input goes through a file of this
// process's own, removed when the process ends.
struct ScratchFile {
  fs::path path = fs::temp_directory_path() / ("fuzz_message_file_" + std::to_string(getpid()) + ".dat");
  ~ScratchFile() {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
};

const fs::path& scratchFile() {
  static const ScratchFile file;
  return file.path;
}

bool writeBytes(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& file = scratchFile();
  check(writeBytes(file, data, size));
  Kit::MessageTable table;
  const int result = table.ReadMessageOverrides(file);
  check(result == 0 || result == 2);
  if (result != 0) return 0;
  for (int n = 0; n < static_cast<int>(Kit::kMessageCount); ++n) {
    check(table.text(n).size() <= static_cast<std::size_t>(Kit::kMessageMaxLength));
  }
  check(table.WriteMessageOverrides(file) == 0);
  Kit::MessageTable again;
  check(again.ReadMessageOverrides(file) == 0);
  for (int n = 0; n < static_cast<int>(Kit::kMessageCount); ++n) check(again.text(n) == table.text(n));
  return 0;
}
