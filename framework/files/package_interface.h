// Package files ("main.pak"): makes the files inside loaded packages readable
// through the same operations as ordinary files. A name found in a package is
// served from memory (unscrambled); every other name, and every file opened
// for writing, goes to the file system. One interface is published for the
// whole process; the Pak* free functions route through it, or straight to
// the file system when none exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/package_file.h"

namespace Kit {

// One directory-search result.
struct PakFindData {
  std::string fileName;  // after the last separator
  std::uint64_t size = 0;
  // 100-ns intervals since 1601-01-01; a package stores one time for all three.
  std::uint64_t creationTime = 0;
  std::uint64_t lastAccessTime = 0;
  std::uint64_t lastWriteTime = 0;
  bool isDirectory = false;
};

// A search in progress: packaged files first, then the file system.
class PakSearch {
 private:
  friend class PakInterface;

  std::string originalPattern_;
  std::string key_;  // the normalised pattern
  std::optional<std::string> lastKey_;
  bool recordsDone_ = false;
  bool diskStarted_ = false;
  std::vector<PakFindData> disk_;  // the file system's matches, sorted by name
  std::size_t diskNext_ = 0;
};

using PakSearchPtr = std::unique_ptr<PakSearch>;

class PakInterface {
 public:
  // The first interface created publishes itself; destroying the published
  // one withdraws it.
  PakInterface();
  ~PakInterface();
  PakInterface(const PakInterface&) = delete;
  PakInterface& operator=(const PakInterface&) = delete;

  // The interface every file operation of the process goes through, or null.
  static PakInterface* Published();

  // Loads a package file and registers its files; a later package (or a later
  // entry) with the same normalised name replaces the earlier record. The
  // package file itself is registered under its own name too. Returns false,
  // registering nothing, when the file cannot be read or is not a well-formed
  // package.
  bool AddPackage(const std::string& path);
  // The same for a package already in memory (scrambled, as stored on disk),
  // registered as if read from `path`.
  bool AddPackageData(const std::string& path, std::vector<std::uint8_t> scrambled, std::uint64_t fileTime = 0);

  // Modes "r", "rb" and "rt" (any case) open a packaged file when one has the
  // name; everything else opens the ordinary file. Null when that fails.
  PakFilePtr FOpen(std::string_view name, std::string_view mode) const;
  void FClose(PakFilePtr file) const;
  int FSeek(PakFile& file, std::int64_t offset, SeekOrigin origin) const;
  std::int64_t FTell(const PakFile& file) const;
  std::size_t FRead(void* buffer, std::size_t elementSize, std::size_t count, PakFile& file) const;
  int FGetC(PakFile& file) const;
  int UnGetC(int c, PakFile& file) const;
  char* FGetS(char* buffer, int capacity, PakFile& file) const;
  bool FEof(const PakFile& file) const;

  // Wildcard search: packaged files matching the pattern in key order, then
  // the file system's matches. Null when nothing matches at all.
  PakSearchPtr FindFirstFile(std::string_view pattern, PakFindData& data) const;
  // False when nothing more matches.
  bool FindNextFile(PakSearch& search, PakFindData& data) const;
  void FindClose(PakSearchPtr search) const;

  // True when `name` is served from a package.
  bool HasPackedFile(std::string_view name) const;

 private:
  struct Record {
    PakFile::Bytes data;  // the whole unscrambled package
    std::string storedName;
    std::size_t start = 0;
    std::size_t size = 0;
    std::uint64_t fileTime = 0;
  };

  friend PakSearchPtr PakFindFirst(std::string_view pattern, PakFindData& data);
  friend bool PakFindNext(PakSearch& search, PakFindData& data);

  // `pak` may be null: then only the file system is searched.
  static PakSearchPtr findFirst(const PakInterface* pak, std::string_view pattern, PakFindData& data);
  static bool findNext(const PakInterface* pak, PakSearch& search, PakFindData& data);
  bool nextRecord(PakSearch& search, PakFindData& data) const;
  static bool nextDiskEntry(PakSearch& search, PakFindData& data);

  std::map<std::string, Record> records_;
};

// The process-wide routes: through the published interface when there is
// one, otherwise straight to the file system.
PakFilePtr PakOpen(std::string_view name, std::string_view mode);
PakSearchPtr PakFindFirst(std::string_view pattern, PakFindData& data);
bool PakFindNext(PakSearch& search, PakFindData& data);
// The whole file opened for reading, or none when it cannot be opened.
std::optional<std::vector<std::uint8_t>> PakReadFile(std::string_view name);

}  // namespace Kit
