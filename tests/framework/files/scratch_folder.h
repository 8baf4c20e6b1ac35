// A fresh temporary folder that is the current folder for one test, so
// relative names behave as they do beside the game's executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Kit::testing_support {

// The constructor creates a uniquely named temporary folder and makes it current. The destructor
// restores the previous current folder and deletes the temporary one. Copying is deleted so only
// one object ever removes the folder.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device seed;
    // Two random values in the name make a clash with another run at the same time unlikely.
    path_ =
        std::filesystem::temp_directory_path() / ("oxtrekka_test_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    // The error_code overloads keep the destructor from throwing. The old folder is restored
    // first, so the folder being removed is no longer current.
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // Creates missing parent folders and replaces any existing file.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened yields an empty vector.
  return {std::istreambuf_iterator<char>(in), {}};
}

// Copies the text's bytes without a terminating zero.
inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace Kit::testing_support
