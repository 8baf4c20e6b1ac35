// Reading and writing the text override file game.dat.
#include "game/texts/message_table.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "framework/platform/atomic_file_write.h"
#include "framework/platform/user_file_read.h"

namespace Kit {
namespace {

// No reader needs more than 402 entries of the longest length.
constexpr std::size_t kLargestFileNeeded = kMessageCount * (4 + kMessageMaxLength);

// Reads the table's entries in order from a file image.
class EntryReader {
 public:
  explicit EntryReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  bool readLength(std::int32_t& length) {
    if (rest_.size() < 4) return false;
    const std::uint32_t raw = std::uint32_t{rest_[0]} | std::uint32_t{rest_[1]} << 8 |
                              std::uint32_t{rest_[2]} << 16 | std::uint32_t{rest_[3]} << 24;
    length = static_cast<std::int32_t>(raw);
    rest_ = rest_.subspan(4);
    return true;
  }

  // The next length bytes, unscrambled, up to the first zero among them.
  bool readText(std::int32_t length, std::string& text) {
    const auto size = static_cast<std::size_t>(length);
    if (rest_.size() < size) return false;
    text.clear();
    for (const std::uint8_t byte : rest_.first(size)) {
      const auto c = static_cast<char>(byte ^ kMessageScrambleKey);
      if (c == '\0') break;
      text += c;
    }
    rest_ = rest_.subspan(size);
    return true;
  }

 private:
  std::span<const std::uint8_t> rest_;
};

void appendLength(std::string& out, std::int32_t length) {
  const auto raw = static_cast<std::uint32_t>(length);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(raw >> shift);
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
  // Opened for updating on purpose: a file the game could not rewrite counts
  // as unusable. A FIFO or a folder of that name is unusable too.
  const UserFileContents contents = ReadUserFile(file, kLargestFileNeeded, UserFileAccess::ReadWrite);
  if (contents.status != UserFileStatus::Read) return 1;
  EntryReader reader(contents.bytes);
  for (auto& entry : entries_) {
    std::int32_t length = 0;
    if (!reader.readLength(length)) return 2;
    if (length <= 0) continue;  // keeps the entry as it was
    if (length > kMessageMaxLength || !reader.readText(length, entry)) return 2;
  }
  return 0;
}

int MessageTable::WriteMessageOverrides(const std::filesystem::path& file) const {
  // Only a file is replaced: a folder, FIFO or device of that name stays.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return 1;
  std::string bytes;
  for (const auto& entry : entries_) {
    const std::size_t length = std::min<std::size_t>(entry.size(), kMessageMaxLength);
    appendLength(bytes, static_cast<std::int32_t>(length));
    for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(entry[i] ^ kMessageScrambleKey);
  }
  // Through a temporary file and a rename: a kill mid-write leaves the old file.
  return ReplaceFile(file, bytes) == FileReplaceResult::Replaced ? 0 : 1;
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
