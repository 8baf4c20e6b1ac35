// The text form of the per-user settings file: typed values in sections.
//
//   ; comment
//   MusicVolume=85          an integer (32-bit; booleans are 0 or 1)
//   [Test3D]                a subkey; nested subkeys as "A\B"
//   RuntimeError="text"     a string, with \\ \" \n \r \t and \xHH escapes
//
// Values before the first section belong to the key itself. Names compare
// without regard to ASCII case, as registry names do. Parsing never fails: a
// damaged line is skipped, and so is every value under a damaged section
// header, so the rest of the file still counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

struct SettingValue {
  enum class Type { Integer, String };
  Type type = Type::Integer;
  std::int32_t integer = 0;
  std::string text;

  static SettingValue Integer(std::int32_t value) { return {.type = Type::Integer, .integer = value, .text = {}}; }
  static SettingValue String(std::string_view value) {
    return {.type = Type::String, .integer = 0, .text = std::string(value)};
  }
  bool operator==(const SettingValue&) const = default;
};

// A value's place: the subkey path ("" for the key itself, "Test3D", "A\B")
// and the value name.
struct SettingName {
  std::string section;
  std::string value;
};

class SettingsFile {
 public:
  // Longest line and largest file that are read; anything longer is damage.
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  static SettingsFile Parse(std::string_view text);
  std::string Serialize() const;

  // Splits "Sub\Key\Name" at the last backslash. Empty when the name cannot
  // be stored: an empty part, a character the file format reserves, control
  // characters or blanks at either end of a part.
  static std::optional<SettingName> SplitName(std::string_view name);

  const SettingValue* Find(const SettingName& name) const;
  // Returns false, changing nothing, when the value's line would be too long
  // to be read back.
  bool Set(const SettingName& name, const SettingValue& value);
  // Returns whether a value was removed; a section left empty goes with it.
  bool Erase(const SettingName& name);

 private:
  struct Entry {
    std::string name;
    SettingValue value;
  };
  struct Section {
    std::string path;
    std::vector<Entry> entries;
  };

  Section* FindSection(std::string_view path);
  const Section* FindSection(std::string_view path) const;

  std::vector<Section> sections_;  // the key's own values first when present
};

}  // namespace Kit
