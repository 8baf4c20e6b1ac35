// An open file of the package layer: either a view of a packaged (or
// in-memory) file's bytes or an ordinary file on disk, behind one small set of
// C-runtime-like operations. A packaged file never fails a seek and reports
// short reads at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace Kit {

enum class SeekOrigin { Start, Current, End };

class PakFile {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  // Serves bytes [start, start + size) of `data`, which the caller has
  // already checked lie inside it.
  PakFile(Bytes data, std::size_t start, std::size_t size);
  // A file whose contents are `bytes` (tests, fuzzing, embedded data).
  static std::unique_ptr<PakFile> FromMemory(std::vector<std::uint8_t> bytes);
  // Opens an ordinary file; backslashes in the name become slashes. Returns
  // null when the mode is not a C mode ("r", "w" or "a" first) or the file
  // cannot be opened.
  static std::unique_ptr<PakFile> OpenDisk(std::string_view name, std::string_view mode);

  ~PakFile();
  PakFile(const PakFile&) = delete;
  PakFile& operator=(const PakFile&) = delete;

  bool IsPacked() const { return disk_ == nullptr; }

  // Copies up to elementSize * count bytes; returns the whole elements copied.
  std::size_t Read(void* buffer, std::size_t elementSize, std::size_t count);
  // Ordinary files only; a packaged file is read-only and writes nothing.
  std::size_t Write(const void* buffer, std::size_t elementSize, std::size_t count);
  // The next byte (0-255) or -1 at the end. Carriage returns are skipped in
  // packaged files and in ordinary files opened in text mode (no "b").
  int GetC();
  // Packaged: the position moves back one byte (not below 0) and the stored
  // byte is read next, whatever `c` is. Returns `c`.
  int UnGetC(int c);
  // Reads up to and including a line feed, at most capacity - 1 characters,
  // carriage returns skipped as GetC does, then a terminating zero. Returns
  // `buffer`, or null at the end of the file with nothing read or a capacity
  // below 1.
  char* GetS(char* buffer, int capacity);
  // Packaged: the new position is clamped to 0..size and the result is 0.
  // Ordinary: fseek's result.
  int Seek(std::int64_t offset, SeekOrigin origin);
  std::int64_t Tell() const;
  // Packaged: position >= size. Ordinary: the stream's end-of-file flag.
  bool Eof() const;
  // Closes an ordinary file now (the destructor otherwise does); false when
  // buffered writes could not be completed. Later operations read nothing.
  bool Close();
  // Bytes from the current position to the end, or -1 when unknown.
  std::int64_t Remaining();
  // Everything from the current position to the end.
  std::vector<std::uint8_t> ReadRest();

 private:
  PakFile(std::FILE* disk, bool textMode);

  Bytes data_;
  std::size_t start_ = 0;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
  std::FILE* disk_ = nullptr;  // owned; closed by the destructor
  bool skipCarriageReturns_ = true;
};

using PakFilePtr = std::unique_ptr<PakFile>;

}  // namespace Kit
