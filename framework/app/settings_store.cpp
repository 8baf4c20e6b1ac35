// Reading and atomically rewriting the per-user settings file.
#include "framework/app/settings_store.h"

#include <cstdlib>
#include <system_error>

#include "framework/platform/atomic_file_write.h"
#include "framework/platform/user_file_read.h"

namespace Kit {
namespace {

// Every settings key keeps its values in a file of this name inside the key's own folder.
constexpr const char* kFileName = "settings.ini";

// An environment variable naming an absolute folder, as the XDG rules ask.
std::optional<std::filesystem::path> AbsoluteFolderFrom(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset or empty variable counts as absent. A relative value is ignored rather than resolved
  // against the working directory, so the caller falls back to the next source.
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

// The key's parts ("Company\Product" or "OxtrekkaPC") as a relative path;
// nothing that could climb out of the configuration folder.
std::optional<std::filesystem::path> KeyFolder(std::string_view key) {
  // An empty key yields no folder, so ForKey returns a disabled store.
  if (key.empty()) return std::nullopt;
  std::filesystem::path folder;
  for (;;) {
    // Both kinds of slash separate parts. For example, "Company\Product" takes "Company" here,
    // drops "Company\" from the key, then takes "Product" with no slash left, giving
    // Company/Product.
    const std::size_t slash = key.find_first_of("\\/");
    const std::string_view part = key.substr(0, slash);
    // Empty parts (doubled, leading or trailing separators), "." and ".." are rejected, so the
    // result always stays below the configuration folder.
    if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos) {
      return std::nullopt;
    }
    folder /= std::string(part);
    if (slash == std::string_view::npos) return folder;
    key.remove_prefix(slash + 1);
  }
}

}  // namespace

std::optional<std::filesystem::path> SettingsStore::FileForKey(std::string_view settingsKey) {
  const std::optional<std::filesystem::path> key = KeyFolder(settingsKey);
  if (!key) return std::nullopt;
  // XDG_CONFIG_HOME wins. HOME/.config is used only when it is unset, empty or relative. For
  // example, HOME=/home/u and key "A\B" give /home/u/.config/A/B/settings.ini.
  std::optional<std::filesystem::path> base = AbsoluteFolderFrom("XDG_CONFIG_HOME");
  if (!base) {
    const std::optional<std::filesystem::path> home = AbsoluteFolderFrom("HOME");
    if (!home) return std::nullopt;
    base = *home / ".config";
  }
  return *base / *key / kFileName;
}

SettingsStore SettingsStore::ForKey(std::string_view settingsKey) {
  const std::optional<std::filesystem::path> file = FileForKey(settingsKey);
  return file ? SettingsStore(*file) : SettingsStore();
}

std::optional<SettingsFile> SettingsStore::Load() const {
  if (!enabled()) return SettingsFile{};
  // One byte over the largest size tells a file that is too large.
  const UserFileContents contents = ReadUserFile(file_, SettingsFile::kMaxFileBytes + 1);
  switch (contents.status) {
    // A missing file loads as empty, so the first write creates it. An unreadable one gives
    // nullopt, which makes WriteSettings and EraseSetting leave it alone.
    case UserFileStatus::Missing: return SettingsFile{};
    case UserFileStatus::Unreadable: return std::nullopt;
    case UserFileStatus::Read: break;
  }
  // Because this loads as empty rather than nullopt, a later write replaces an oversized file with
  // one holding only the values written then.
  if (contents.bytes.size() > SettingsFile::kMaxFileBytes) return SettingsFile{};
  return SettingsFile::Parse(
      std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()));
}

bool SettingsStore::Save(const SettingsFile& file) const {
  std::error_code error;
  // Creates the key's folder, and .config if needed, before replacing the file; a folder that
  // already exists is no error.
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return false;
  return ReplaceFileAtomically(file_, file.Serialize());
}

const SettingValue* SettingsStore::Find(const SettingsFile& file, std::string_view name) const {
  // A name that SplitName rejects could never have been stored, so it is simply not found.
  const std::optional<SettingName> split = SettingsFile::SplitName(name);
  return split ? file.Find(*split) : nullptr;
}

bool SettingsStore::ReadSettingInt(std::string_view name, int& out) const {
  if (!enabled()) return false;
  // For reads, an unreadable file counts as empty, so the value is reported as not found.
  const SettingsFile file = Load().value_or(SettingsFile{});
  const SettingValue* value = Find(file, name);
  // A string stored under the name makes an integer read fail, and the reverse holds for string
  // reads.
  if (value == nullptr || value->type != SettingValue::Type::Integer) return false;
  out = value->integer;
  return true;
}

bool SettingsStore::ReadSettingBool(std::string_view name, bool& out) const {
  int value = 0;
  if (!ReadSettingInt(name, value)) return false;
  // Any nonzero integer, such as 2 or -1, reads as true.
  out = value != 0;
  return true;
}

bool SettingsStore::ReadSettingString(std::string_view name, std::string& out) const {
  if (!enabled()) return false;
  const SettingsFile file = Load().value_or(SettingsFile{});
  const SettingValue* value = Find(file, name);
  if (value == nullptr || value->type != SettingValue::Type::String) return false;
  out = value->text;
  return true;
}

bool SettingsStore::WriteSettings(std::span<const NamedValue> values) {
  if (!enabled()) return false;
  std::optional<SettingsFile> file = Load();
  if (!file) return false;
  for (const auto& [name, value] : values) {
    const std::optional<SettingName> split = SettingsFile::SplitName(name);
    // Values are set only in the loaded copy. A bad name or an over-long line returns before Save,
    // so earlier values from the span are dropped and the file stays unchanged.
    if (!split || !file->Set(*split, value)) return false;
  }
  return Save(*file);
}

bool SettingsStore::WriteSettingInt(std::string_view name, int value) {
  const NamedValue one{name, SettingValue::Integer(value)};
  // A span of one element over the local pair.
  return WriteSettings({&one, 1});
}

bool SettingsStore::WriteSettingBool(std::string_view name, bool value) {
  return WriteSettingInt(name, value ? 1 : 0);
}

bool SettingsStore::WriteSettingString(std::string_view name, std::string_view text) {
  const NamedValue one{name, SettingValue::String(text)};
  return WriteSettings({&one, 1});
}

void SettingsStore::EraseSetting(std::string_view name) {
  if (!enabled()) return;
  // The name is checked before loading, so an invalid name costs no file read.
  const std::optional<SettingName> split = SettingsFile::SplitName(name);
  if (!split) return;
  std::optional<SettingsFile> file = Load();
  // The file is saved only when something was erased, so erasing an absent name leaves it
  // untouched. Save's result is not reported.
  if (file && file->Erase(*split)) Save(*file);
}

}  // namespace Kit
