// Package building, reading and unpacking for the package tool.
#include "framework/files/package_builder.h"

#include <algorithm>
#include <fstream>

namespace Kit {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in 64 KiB chunks. Returns none when it cannot be opened or a read fails.
std::optional<std::vector<std::uint8_t>> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  // End of file sets eof and fail but not bad, so only a real read error is rejected here.
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool writeBytes(const fs::path& path, const std::uint8_t* bytes, std::size_t size) {
  // trunc makes a shorter package fully replace a longer old file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so an error while writing the last bytes shows up in fail().
  out.close();
  return !out.fail();
}

bool sameFile(const fs::path& a, const std::vector<fs::path>& others) {
  std::error_code error;
  // equivalent compares file identity, so a skip path spelled differently still matches. A
  // comparison that errors, such as one with a skip path that does not exist, counts as different.
  return std::any_of(others.begin(), others.end(),
                     [&](const fs::path& other) { return fs::equivalent(a, other, error); });
}

}  // namespace

std::optional<std::vector<PakSourceFile>> CollectPakFolder(const fs::path& folder, const std::vector<fs::path>& skip,
                                                           std::string& error) {
  std::vector<PakSourceFile> files;
  std::error_code walkError;
  fs::recursive_directory_iterator it(folder, walkError);
  for (const fs::recursive_directory_iterator end; !walkError && it != end; it.increment(walkError)) {
    std::error_code typeError;
    // A file whose type cannot be read is skipped, not reported.
    if (!it->is_regular_file(typeError) || sameFile(it->path(), skip)) continue;
    std::string name = it->path().lexically_relative(folder).generic_string();
    // For example, "sounds/boom.wav" becomes "sounds\boom.wav".
    std::replace(name.begin(), name.end(), '/', '\\');
    if (name.size() > kPakMaxNameLength) {
      error = "name longer than 255 bytes: " + name;
      return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> contents = readBytes(it->path());
    if (!contents) {
      error = "cannot read " + it->path().string();
      return std::nullopt;
    }
    std::error_code timeError;
    const fs::file_time_type time = it->last_write_time(timeError);
    files.push_back(PakSourceFile{
        .name = std::move(name), .contents = std::move(*contents), .fileTime = timeError ? 0 : ToPakFileTime(time)});
  }
  if (walkError) {
    error = "cannot read folder " + folder.string() + ": " + walkError.message();
    return std::nullopt;
  }
  // Byte-wise name order makes the package independent of the order the folder was walked.
  std::sort(files.begin(), files.end(), [](const PakSourceFile& a, const PakSourceFile& b) { return a.name < b.name; });
  return files;
}

bool WritePakFile(const fs::path& path, const std::vector<PakSourceFile>& files) {
  const std::optional<std::vector<std::uint8_t>> bytes = EncodePak(files);
  return bytes && writeBytes(path, bytes->data(), bytes->size());
}

std::optional<PakContents> ReadPakFile(const fs::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  // Unscrambled in place, so plain holds the whole file and each entry's offset indexes into it.
  PakScramble(*bytes);
  std::optional<std::vector<PakTableEntry>> entries = ParsePakTable(*bytes);
  if (!entries) return std::nullopt;
  return PakContents{.plain = std::move(*bytes), .entries = std::move(*entries)};
}

std::optional<fs::path> PakExtractPath(const fs::path& folder, const std::string& name) {
  if (name.empty() || name.front() == '\\' || name.front() == '/') return std::nullopt;
  fs::path out = folder;
  std::size_t start = 0;
  bool any = false;
  // Using <= visits the part after the last separator too; "a\" yields "a" and an empty part.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    // A ".." is refused anywhere, even where "a\..\b" would stay inside the folder.
    if (part == ".." || part.find('\0') != std::string::npos) return std::nullopt;
    // Empty and "." parts are dropped, so "a\\.\b" maps to folder/a/b.
    if (!part.empty() && part != ".") {
      out /= part;
      any = true;
    }
    start = end + 1;
  }
  // A name made only of "." parts would name the folder itself, so it is refused.
  if (!any) return std::nullopt;
  return out;
}

bool ExtractPak(const PakContents& contents, const fs::path& folder, std::string& error) {
  for (const PakTableEntry& entry : contents.entries) {
    const std::optional<fs::path> target = PakExtractPath(folder, entry.name);
    if (!target) {
      error = "unsafe name in package: " + entry.name;
      return false;
    }
    std::error_code dirError;
    fs::create_directories(target->parent_path(), dirError);
    if (dirError || !writeBytes(*target, contents.plain.data() + entry.offset, entry.size)) {
      error = "cannot write " + target->string();
      return false;
    }
    std::error_code timeError;
    // A time that cannot be set is ignored; the file still counts as written.
    fs::last_write_time(*target, FromPakFileTime(entry.fileTime), timeError);
  }
  return true;
}

}  // namespace Kit
