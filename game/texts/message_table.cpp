// Reading and writing the text override file game.dat.
#include "game/texts/message_table.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Kit {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::filesystem::path& path, const char* mode) {
  return File(std::fopen(path.c_str(), mode));
}

bool readLength(std::FILE* file, std::int32_t& length) {
  unsigned char bytes[4];
  if (std::fread(bytes, 1, 4, file) != 4) return false;
  const std::uint32_t raw = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                            std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
  length = static_cast<std::int32_t>(raw);
  return true;
}

bool writeLength(std::FILE* file, std::int32_t length) {
  const auto raw = static_cast<std::uint32_t>(length);
  const unsigned char bytes[4] = {static_cast<unsigned char>(raw), static_cast<unsigned char>(raw >> 8),
                                  static_cast<unsigned char>(raw >> 16),
                                  static_cast<unsigned char>(raw >> 24)};
  return std::fwrite(bytes, 1, 4, file) == 4;
}

}  // namespace

const std::string& MessageTable::text(int n) const {
  static const std::string empty;
  if (n < 0 || n >= static_cast<int>(kMessageCount)) return empty;
  return entries_[static_cast<std::size_t>(n)];
}

void MessageTable::set(int n, std::string text) {
  if (n < 0 || n >= static_cast<int>(kMessageCount)) return;
  entries_[static_cast<std::size_t>(n)] = std::move(text);
}

int MessageTable::ReadMessageOverrides(const std::filesystem::path& file) {
  // "r+b" on purpose: a file the game could not rewrite counts as unusable.
  File in = openFile(file, "r+b");
  if (!in) return 1;
  for (auto& entry : entries_) {
    std::int32_t length = 0;
    if (!readLength(in.get(), length)) return 2;
    if (length <= 0) continue;  // keeps the entry as it was
    if (length > kMessageMaxLength) return 2;
    char buffer[kMessageMaxLength + 1];
    if (std::fread(buffer, 1, static_cast<std::size_t>(length), in.get()) !=
        static_cast<std::size_t>(length)) {
      return 2;
    }
    buffer[length] = 0;
    for (std::int32_t i = 0; i < length; ++i) buffer[i] = static_cast<char>(buffer[i] ^ kMessageScrambleKey);
    entry.assign(buffer);  // an unscrambled zero byte ends the text early
  }
  return 0;
}

int MessageTable::WriteMessageOverrides(const std::filesystem::path& file) const {
  File out = openFile(file, "w+b");
  if (!out) return 1;
  for (const auto& entry : entries_) {
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(entry.size(), kMessageMaxLength));
    if (!writeLength(out.get(), length)) return 1;
    for (std::int32_t i = 0; i < length; ++i) {
      if (std::fputc(static_cast<unsigned char>(entry[static_cast<std::size_t>(i)]) ^ kMessageScrambleKey,
                     out.get()) == EOF) {
        return 1;
      }
    }
  }
  if (std::fflush(out.get()) != 0) return 1;
  return 0;
}

void MessageTable::UseDefaults() {
  for (std::size_t n = 0; n < kMessageCount; ++n) {
    entries_[n] = std::string(kDefaultMessages[n]);
  }
}

int MessageTable::ResetMessagesToDefaults(const std::filesystem::path& file) {
  UseDefaults();
  return WriteMessageOverrides(file);
}

int MessageTable::LoadFromDirectory(const std::filesystem::path& directory) {
  const auto file = directory / "game.dat";
  const int result = ReadMessageOverrides(file);
  if (result > 0) ResetMessagesToDefaults(file);
  return result;
}

MessageTable& Messages() {
  static MessageTable table;
  return table;
}

}  // namespace Kit
