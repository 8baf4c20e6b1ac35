// The package interface: registering packages and routing file operations.
#include "framework/files/package_interface.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <limits>
#include <utility>

#include "framework/files/package_format.h"
#include "framework/files/package_name.h"
#include "framework/platform/user_file_read.h"

namespace Kit {
namespace {

namespace fs = std::filesystem;

// Set once at start-up and only read afterwards; atomic so a reader on the
// loading thread never sees a torn pointer.
std::atomic<PakInterface*> gPublished{nullptr};

// Only these three modes, after lower-casing, may be served from a package. Modes such as "r+",
// "rb+" or any write mode go to the file system even when a packaged file has that name.
bool isPackageReadMode(std::string_view mode) {
  std::string lower;
  for (const char c : mode) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  return lower == "r" || lower == "rb" || lower == "rt";
}

// A package is taken only when it is a regular file; a FIFO of that name
// never blocks the start.
std::optional<std::vector<std::uint8_t>> readDiskFile(const std::string& path) {
  // No size limit is passed, so the whole package is read into memory. Any status other than Read
  // counts as unreadable.
  UserFileContents file = ReadUserFile(PakDiskName(path), std::numeric_limits<std::size_t>::max());
  if (file.status != UserFileStatus::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::string afterLastSeparator(const std::string& name) {
  // Both kinds of separator count, since stored names keep whatever separators the package or
  // caller gave.
  const std::size_t slash = name.find_last_of("\\/");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void fillTimes(PakFindData& data, std::uint64_t fileTime) {
  data.creationTime = fileTime;
  data.lastAccessTime = fileTime;
  data.lastWriteTime = fileTime;
}

// The file system's entries of the pattern's folder that match its last part.
std::vector<PakFindData> listDisk(const std::string& pattern) {
  const std::string diskPattern = PakDiskName(pattern);
  const std::size_t slash = diskPattern.find_last_of('/');
  std::string folder = ".";
  // The pattern is split at its last slash. "data\*.txt" lists the folder "data" with the pattern
  // "*.txt", "/x*" lists "/", and a name with no separator lists the current folder ".".
  if (slash != std::string::npos) folder = slash == 0 ? "/" : diskPattern.substr(0, slash);
  const std::string namePattern = slash == std::string::npos ? diskPattern : diskPattern.substr(slash + 1);
  std::vector<PakFindData> found;
  std::error_code error;
  // The error_code overloads keep the search from throwing. A folder that cannot be opened, or a
  // failure while advancing, just ends the list with what was found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    PakFindData data;
    data.fileName = it->path().filename().string();
    if (!PakDiskNameMatch(data.fileName, namePattern)) continue;
    std::error_code entryError;
    data.isDirectory = it->is_directory(entryError);
    if (!data.isDirectory) {
      // A size or time that cannot be read becomes 0 instead of dropping the entry.
      const std::uintmax_t size = it->file_size(entryError);
      data.size = entryError ? 0 : size;
    }
    const fs::file_time_type time = it->last_write_time(entryError);
    fillTimes(data, entryError ? 0 : ToPakFileTime(time));
    found.push_back(std::move(data));
  }
  // Sorting by name gives the disk part of a search a fixed order, independent of the directory's
  // own order.
  std::sort(found.begin(), found.end(),
            [](const PakFindData& a, const PakFindData& b) { return a.fileName < b.fileName; });
  return found;
}

}  // namespace

PakInterface::PakInterface() {
  PakInterface* expected = nullptr;
  // The exchange succeeds only while nothing is published. A second interface still works through
  // its own methods, but the Pak* free functions keep using the first one.
  gPublished.compare_exchange_strong(expected, this);
}

PakInterface::~PakInterface() {
  PakInterface* expected = this;
  // The published pointer is cleared only when it is this instance. Destroying an unpublished
  // interface leaves the published one in place.
  gPublished.compare_exchange_strong(expected, nullptr);
}

PakInterface* PakInterface::Published() { return gPublished.load(); }

bool PakInterface::AddPackage(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = readDiskFile(path);
  if (!bytes) return false;
  std::error_code error;
  // If the package's modification time cannot be read, its own record gets time 0.
  const fs::file_time_type time = fs::last_write_time(PakDiskName(path), error);
  return AddPackageData(path, std::move(*bytes), error ? 0 : ToPakFileTime(time));
}

bool PakInterface::AddPackageData(const std::string& path, std::vector<std::uint8_t> scrambled,
                                  std::uint64_t fileTime) {
  // Unscrambled once here, so every later read is a plain copy.
  PakScramble(scrambled);
  // The table is parsed before anything is inserted, so a malformed package leaves records_
  // unchanged.
  const std::optional<std::vector<PakTableEntry>> table = ParsePakTable(scrambled);
  if (!table) return false;
  const std::size_t packageSize = scrambled.size();
  const auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(scrambled));
  // The package's own record covers all its bytes, already unscrambled, so opening the package by
  // its name yields the plain data. It is inserted first, so a table entry that normalises to the
  // same key replaces it.
  records_.insert_or_assign(
      NormalisePakName(path),
      Record{.data = data, .storedName = path, .start = 0, .size = packageSize, .fileTime = fileTime});
  for (const PakTableEntry& entry : *table) {
    // Every entry shares one buffer and stores only its slice. An equal key, whether later in this
    // package or in a later package, replaces the earlier record. The buffer lives as long as any
    // record or open PakFile holds it.
    records_.insert_or_assign(NormalisePakName(entry.name), Record{.data = data,
                                                                   .storedName = entry.name,
                                                                   .start = entry.offset,
                                                                   .size = entry.size,
                                                                   .fileTime = entry.fileTime});
  }
  return true;
}

PakFilePtr PakInterface::FOpen(std::string_view name, std::string_view mode) const {
  if (isPackageReadMode(mode)) {
    // The lookup uses the normalised key, so case, separator style and "." or ".." parts do not
    // matter. A name that is not found falls through to the disk.
    const auto found = records_.find(NormalisePakName(name));
    if (found != records_.end()) {
      const Record& record = found->second;
      return std::make_unique<PakFile>(record.data, record.start, record.size);
    }
  }
  return PakFile::OpenDisk(name, mode);
}

// Resetting the pointer destroys the PakFile, which closes a disk stream.
void PakInterface::FClose(PakFilePtr file) const { file.reset(); }

int PakInterface::FSeek(PakFile& file, std::int64_t offset, SeekOrigin origin) const {
  return file.Seek(offset, origin);
}

std::int64_t PakInterface::FTell(const PakFile& file) const { return file.Tell(); }

std::size_t PakInterface::FRead(void* buffer, std::size_t elementSize, std::size_t count, PakFile& file) const {
  return file.Read(buffer, elementSize, count);
}

int PakInterface::FGetC(PakFile& file) const { return file.GetC(); }

int PakInterface::UnGetC(int c, PakFile& file) const { return file.UnGetC(c); }

char* PakInterface::FGetS(char* buffer, int capacity, PakFile& file) const { return file.GetS(buffer, capacity); }

bool PakInterface::FEof(const PakFile& file) const { return file.Eof(); }

bool PakInterface::HasPackedFile(std::string_view name) const { return records_.contains(NormalisePakName(name)); }

PakSearchPtr PakInterface::FindFirstFile(std::string_view pattern, PakFindData& data) const {
  return findFirst(this, pattern, data);
}

bool PakInterface::FindNextFile(PakSearch& search, PakFindData& data) const { return findNext(this, search, data); }

void PakInterface::FindClose(PakSearchPtr search) const { search.reset(); }

PakSearchPtr PakInterface::findFirst(const PakInterface* pak, std::string_view pattern, PakFindData& data) {
  auto search = std::make_unique<PakSearch>();
  // The disk part matches the pattern as given; the packaged part matches its normalised key.
  search->originalPattern_ = std::string(pattern);
  search->key_ = NormalisePakName(pattern);
  // The result is null when neither packaged files nor the disk produce a first match. Otherwise
  // data already holds that first result.
  if (!findNext(pak, *search, data)) return nullptr;
  return search;
}

bool PakInterface::findNext(const PakInterface* pak, PakSearch& search, PakFindData& data) {
  if (!search.recordsDone_) {
    // Once recordsDone_ is set, the packaged phase is never retried. With no interface it is
    // skipped at once.
    if (pak != nullptr && pak->nextRecord(search, data)) return true;
    search.recordsDone_ = true;
  }
  return nextDiskEntry(search, data);
}

bool PakInterface::nextRecord(PakSearch& search, PakFindData& data) const {
  const std::string& pattern = search.key_;
  const std::size_t star = pattern.find('*');
  // Without a '*' no packaged file matches, so a plain name is only found on disk.
  if (star == std::string::npos) return false;
  const std::string prefix = pattern.substr(0, star);
  const std::size_t lastSeparator = pattern.find_last_of('\\');
  const std::size_t folderLength = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
  // The loop resumes just after the last key returned, or starts at the first key not below the
  // prefix. Because the map is sorted, it can stop at the first key without the prefix.
  auto it = search.lastKey_ ? records_.upper_bound(*search.lastKey_) : records_.lower_bound(prefix);
  for (; it != records_.end() && it->first.starts_with(prefix); ++it) {
    const std::string& key = it->first;
    if (!PakWildcardMatch(key, pattern)) continue;
    const Record& record = it->second;
    search.lastKey_ = key;
    data = PakFindData{};
    data.fileName = afterLastSeparator(record.storedName);
    data.size = record.size;
    fillTimes(data, record.fileTime);
    // For example, pattern DATA\*.TXT gives folderLength 5. Key DATA\SUB\A.TXT matches and has a
    // separator after position 5, so it is reported as a directory; DATA\A.TXT is not.
    data.isDirectory = key.size() > folderLength && key.find('\\', folderLength) != std::string::npos;
    return true;
  }
  return false;
}

bool PakInterface::nextDiskEntry(PakSearch& search, PakFindData& data) {
  if (!search.diskStarted_) {
    // The listing is made on the first disk request, after the packaged phase, and then served one
    // entry per call.
    search.disk_ = listDisk(search.originalPattern_);
    search.diskStarted_ = true;
  }
  if (search.diskNext_ >= search.disk_.size()) return false;
  data = search.disk_[search.diskNext_++];
  return true;
}

PakFilePtr PakOpen(std::string_view name, std::string_view mode) {
  if (const PakInterface* pak = PakInterface::Published()) return pak->FOpen(name, mode);
  return PakFile::OpenDisk(name, mode);
}

PakSearchPtr PakFindFirst(std::string_view pattern, PakFindData& data) {
  return PakInterface::findFirst(PakInterface::Published(), pattern, data);
}

bool PakFindNext(PakSearch& search, PakFindData& data) {
  return PakInterface::findNext(PakInterface::Published(), search, data);
}

std::optional<std::vector<std::uint8_t>> PakReadFile(std::string_view name) {
  // Opening with "rb" lets packaged files be served, and the disk is used otherwise. ReadRest then
  // returns everything from the start of the file.
  PakFilePtr file = PakOpen(name, "rb");
  if (!file) return std::nullopt;
  return file->ReadRest();
}

}  // namespace Kit
