// Where the platform tests find their data files: tests/data/platform/,
// through OXTREKKA_TEST_DATA (set by CTest) or else beside this source.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Kit {

inline std::filesystem::path PlatformTestFile(const char* name) {
  const char* folder = std::getenv("OXTREKKA_TEST_DATA");
  const std::filesystem::path data = folder != nullptr && *folder != '\0'
                                         ? std::filesystem::path(folder)
                                         : std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data";
  return data / "platform" / name;
}

inline std::vector<std::uint8_t> ReadPlatformTestFile(const char* name) {
  std::ifstream in(PlatformTestFile(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// beep_250ms.ogg was made with libvorbis from 5512 samples of a 440 Hz sine,
// mono, at 22050 Hz: 5512 × 1000 / 22050 = 249.98 ms, truncated to 249.
inline constexpr const char* kBeepFile = "beep_250ms.ogg";
inline constexpr std::uint64_t kBeepMs = 249;

}  // namespace Kit
