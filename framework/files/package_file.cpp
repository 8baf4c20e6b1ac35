// Reading packaged and ordinary files through the same operations.
#include "framework/files/package_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "framework/files/package_name.h"

namespace Kit {
namespace {

// GetC returns this value and GetS compares against it; the C library's EOF from fgetc is turned
// into this value rather than passed on.
constexpr int kEndOfFile = -1;

// Start falls through to SEEK_SET, and so does any value outside the three listed.
int originFor(SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Current:
      return SEEK_CUR;
    case SeekOrigin::End:
      return SEEK_END;
    case SeekOrigin::Start:
      break;
  }
  return SEEK_SET;
}

}  // namespace

PakFile::PakFile(Bytes data, std::size_t start, std::size_t size)
    : data_(std::move(data)), start_(start), size_(size) {}

// OpenDisk supplies textMode: it is true when the mode has no 'b', and then GetC drops carriage
// returns read from the stream.
PakFile::PakFile(std::FILE* disk, bool textMode) : disk_(disk), skipCarriageReturns_(textMode) {}

PakFile::~PakFile() {
  if (disk_ != nullptr) std::fclose(disk_);
}

bool PakFile::Close() {
  // A packaged file has nothing to close, so it reports success.
  if (disk_ == nullptr) return true;
  const bool closed = std::fclose(disk_) == 0;
  // Zeroing size_ and position_ makes every later call take the packaged branch with an empty
  // range, because data_ is null for a disk file. Reads then return nothing and Eof is true.
  disk_ = nullptr;
  size_ = 0;
  position_ = 0;
  return closed;
}

std::unique_ptr<PakFile> PakFile::FromMemory(std::vector<std::uint8_t> bytes) {
  const std::size_t size = bytes.size();
  auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return std::make_unique<PakFile>(std::move(data), 0, size);
}

std::unique_ptr<PakFile> PakFile::OpenDisk(std::string_view name, std::string_view mode) {
  std::string cMode;
  // The mode is lower-cased first, so "RB" or "W" reach fopen in the form the C library accepts.
  // Only the first letter is checked; the rest is passed on as given.
  for (const char c : mode) cMode.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (cMode.empty() || (cMode[0] != 'r' && cMode[0] != 'w' && cMode[0] != 'a')) return nullptr;
  const std::string diskName = PakDiskName(name);
  // The C library happily opens a folder for reading; the caller wants a file.
  std::error_code error;
  // An error from is_directory counts as not a folder, which leaves fopen to report a missing
  // file.
  if (cMode[0] == 'r' && std::filesystem::is_directory(diskName, error)) return nullptr;
  std::FILE* file = std::fopen(diskName.c_str(), cMode.c_str());
  if (file == nullptr) return nullptr;
  const bool textMode = cMode.find('b') == std::string::npos;
  // The code uses new because the stream constructor is private, and std::make_unique cannot reach
  // it.
  return std::unique_ptr<PakFile>(new PakFile(file, textMode));
}

std::size_t PakFile::Read(void* buffer, std::size_t elementSize, std::size_t count) {
  if (elementSize == 0 || count == 0) return 0;
  if (disk_ != nullptr) return std::fread(buffer, elementSize, count, disk_);
  // If elementSize * count overflows, the byte count saturates instead of wrapping. It is then cut
  // to what is left anyway.
  const std::size_t wanted = count > std::numeric_limits<std::size_t>::max() / elementSize
                                 ? std::numeric_limits<std::size_t>::max()
                                 : elementSize * count;
  const std::size_t available = position_ < size_ ? size_ - position_ : 0;
  const std::size_t copied = std::min(wanted, available);
  if (copied > 0) std::memcpy(buffer, data_->data() + start_ + position_, copied);
  position_ += copied;
  // Only whole elements are counted, but every copied byte is consumed. With 10 bytes left,
  // elementSize 4 and count 3, it copies 10 bytes, advances 10 and returns 2.
  return copied / elementSize;
}

std::size_t PakFile::Write(const void* buffer, std::size_t elementSize, std::size_t count) {
  if (disk_ == nullptr || elementSize == 0 || count == 0) return 0;
  return std::fwrite(buffer, elementSize, count, disk_);
}

int PakFile::GetC() {
  while (true) {
    int c = kEndOfFile;
    if (disk_ != nullptr) {
      c = std::fgetc(disk_);
      if (c == EOF) return kEndOfFile;
    } else {
      if (position_ >= size_) return kEndOfFile;
      c = (*data_)[start_ + position_];
      ++position_;
    }
    // The loop skips past carriage returns. Packaged files always skip them, since
    // skipCarriageReturns_ keeps its default; disk files skip them only in text mode.
    if (c != '\r' || !skipCarriageReturns_) return c;
  }
}

int PakFile::UnGetC(int c) {
  if (disk_ != nullptr) return std::ungetc(c, disk_);
  // At position 0 the position stays put, and c is still returned.
  if (position_ > 0) --position_;
  return c;
}

char* PakFile::GetS(char* buffer, int capacity) {
  if (buffer == nullptr || capacity < 1) return nullptr;
  int length = 0;
  bool atEnd = false;
  // The loop stops one short of capacity to leave room for the terminator, so a capacity of 1
  // gives an empty string without reading anything.
  while (length < capacity - 1) {
    const int c = GetC();
    if (c == kEndOfFile) {
      atEnd = true;
      break;
    }
    buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[length] = 0;
  // The result is null only when the end came before any character. A last line without a line
  // feed is still returned.
  if (length == 0 && atEnd) return nullptr;
  return buffer;
}

int PakFile::Seek(std::int64_t offset, SeekOrigin origin) {
  if (disk_ != nullptr) {
    // An offset outside long's range fails with -1 and leaves the stream where it was.
    if (offset < std::numeric_limits<long>::min() || offset > std::numeric_limits<long>::max()) return -1;
    return std::fseek(disk_, static_cast<long>(offset), originFor(origin));
  }
  // Positions never exceed 4 GiB, so clamping the offset first keeps the sum
  // far away from overflow.
  const std::int64_t limit = std::int64_t{1} << 40;
  const std::int64_t step = std::clamp(offset, -limit, limit);
  std::int64_t base = 0;
  if (origin == SeekOrigin::Current) base = static_cast<std::int64_t>(position_);
  if (origin == SeekOrigin::End) base = static_cast<std::int64_t>(size_);
  // For example, with size 100 and position 30, Current -50 gives -20, which is stored as 0. End
  // +5 gives 105, which is stored as 100.
  position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(base + step, 0, static_cast<std::int64_t>(size_)));
  return 0;
}

std::int64_t PakFile::Tell() const {
  if (disk_ != nullptr) return std::ftell(disk_);
  return static_cast<std::int64_t>(position_);
}

bool PakFile::Eof() const {
  if (disk_ != nullptr) return std::feof(disk_) != 0;
  return position_ >= size_;
}

std::int64_t PakFile::Remaining() {
  if (disk_ == nullptr) return position_ < size_ ? static_cast<std::int64_t>(size_ - position_) : 0;
  // The disk branch measures by seeking to the end and back to the saved position; a failed first
  // ftell or seek gives -1. The seek back also drops any character pushed back with UnGetC and
  // clears the end-of-file flag, as fseek does.
  const long here = std::ftell(disk_);
  if (here < 0 || std::fseek(disk_, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(disk_);
  std::fseek(disk_, here, SEEK_SET);
  return end < here ? -1 : end - here;
}

std::vector<std::uint8_t> PakFile::ReadRest() {
  std::vector<std::uint8_t> out;
  if (disk_ == nullptr) {
    const std::size_t available = position_ < size_ ? size_ - position_ : 0;
    out.resize(available);
    // Going through Read moves position_ to the end, so Eof is true afterwards.
    Read(out.data(), 1, available);
    return out;
  }
  std::uint8_t chunk[65536];
  while (true) {
    // The stream is read in 64 KiB chunks until one comes back short. That ends the loop both at
    // the end of the file and on a read error.
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, disk_);
    out.insert(out.end(), chunk, chunk + got);
    if (got < sizeof chunk) return out;
  }
}

}  // namespace Kit
