// The 402 texts the game shows, numbered 0..401, filled once at start-up
// from game.dat or from the built-in defaults, read-only afterwards.
//
// game.dat: 402 entries in table order, each a 4-byte little-endian signed
// length and that many text bytes, each XORed with kMessageScrambleKey.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/texts/message_defaults.h"

namespace Kit {

inline constexpr std::uint8_t kMessageScrambleKey = 0xA7;
// The reading and writing buffers are 1024 bytes, one of them for the zero.
inline constexpr int kMessageMaxLength = 1023;

class MessageTable {
 public:
  // Entry n, or an empty text for a number outside the table.
  const std::string& text(int n) const;
  const std::string& operator[](int n) const { return text(n); }
  void set(int n, std::string text);

  // 0 every entry read, 1 the file cannot be opened for reading and
  // updating or is not a regular file (a FIFO never blocks the read), 2 the
  // file ends early or holds a length above 1023.
  int ReadMessageOverrides(const std::filesystem::path& file);
  // 0 written, 1 the file cannot be created or written, or its name is taken
  // by something other than a file. The file is replaced whole (temporary
  // file, flush, rename): a failure or a kill leaves the old one.
  int WriteMessageOverrides(const std::filesystem::path& file) const;
  // Every default into the table, writing nothing.
  void UseDefaults();
  // Every default into the table, then writes the file; returns its result.
  int ResetMessagesToDefaults(const std::filesystem::path& file);

  // Start-up: read <directory>/game.dat, and on any failure fall back to the
  // defaults and write the file anew. Returns the read result.
  int LoadFromDirectory(const std::filesystem::path& directory);

 private:
  std::array<std::string, kMessageCount> entries_;
};

// The process-wide table the screens and the application share.
MessageTable& Messages();

}  // namespace Kit
