// The per-user settings store: typed values by name, kept in
// $XDG_CONFIG_HOME/<settingsKey>/settings.ini (default ~/.config). A name's
// part before its last backslash is a subkey ("Test3D\RuntimeError").
// Integers and booleans are 32-bit integers; strings are strings; a read
// asks for one type and finds nothing under the other. Every failure is
// silent: reads report "not found", writes report false. A damaged file
// counts as far as it can be read and is never fatal. A settings file that
// exists but cannot be read (no permission, a FIFO, a folder) finds nothing
// and is never replaced, so no write loses the values it holds.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/app/settings_file.h"

namespace Kit {

class SettingsStore {
 public:
  using NamedValue = std::pair<std::string_view, SettingValue>;

  // A disabled store: nothing is found, nothing can be written.
  SettingsStore() = default;
  explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}
  // The store for a settings key; disabled when the key is empty or not a
  // plain relative path, or when neither XDG_CONFIG_HOME nor HOME is usable.
  static SettingsStore ForKey(std::string_view settingsKey);
  static std::optional<std::filesystem::path> FileForKey(std::string_view settingsKey);

  bool enabled() const { return !file_.empty(); }
  const std::filesystem::path& file() const { return file_; }

  bool ReadSettingInt(std::string_view name, int& out) const;
  // An integer read; any value but 0 is true.
  bool ReadSettingBool(std::string_view name, bool& out) const;
  bool ReadSettingString(std::string_view name, std::string& out) const;

  bool WriteSettingInt(std::string_view name, int value);
  bool WriteSettingBool(std::string_view name, bool value);  // as 0 or 1
  bool WriteSettingString(std::string_view name, std::string_view text);
  // Several values with one replacement of the file; all or none are written.
  bool WriteSettings(std::span<const NamedValue> values);
  void EraseSetting(std::string_view name);

 private:
  const SettingValue* Find(const SettingsFile& file, std::string_view name) const;
  // The file's values; empty when there is no file (or one above the size
  // limit), nullopt when one exists but cannot be read.
  std::optional<SettingsFile> Load() const;
  bool Save(const SettingsFile& file) const;

  std::filesystem::path file_;
};

}  // namespace Kit
