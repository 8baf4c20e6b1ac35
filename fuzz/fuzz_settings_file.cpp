// libFuzzer target: the settings file settings.ini on arbitrary bytes.
// Parsing never fails; what it keeps is written out as a file that parses to
// the same values, and writing that again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/app/settings_file.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Kit::SettingsFile parsed = Kit::SettingsFile::Parse(text);
  const std::string written = parsed.Serialize();
  const Kit::SettingsFile reread = Kit::SettingsFile::Parse(written);
  check(reread.Serialize() == written);
  // The values the game reads are found or not, whatever the file held.
  for (const std::string_view name : {"MusicVolume", "Test3D\\RuntimeError", "A\\B\\C"}) {
    const auto split = Kit::SettingsFile::SplitName(name);
    check(split.has_value());
    const Kit::SettingValue* value = parsed.Find(*split);
    const Kit::SettingValue* again = reread.Find(*split);
    check((value == nullptr) == (again == nullptr));
    if (value != nullptr) check(*value == *again);
  }
  // A value set on a parsed file can be found there afterwards.
  const auto name = Kit::SettingsFile::SplitName("Fuzz\\Value");
  check(name.has_value() && parsed.Set(*name, Kit::SettingValue::Integer(7)));
  const Kit::SettingValue* set = parsed.Find(*name);
  check(set != nullptr && *set == Kit::SettingValue::Integer(7));
  return 0;
}
