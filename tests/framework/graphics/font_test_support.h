// Helpers for the font tests: glyph sheets made in memory, an image source
// that serves them by path and records the requests, descriptors parsed
// from text, and a temporary folder for files the tests write.
#pragma once

#include "framework/graphics/font_data.h"
#include "framework/graphics/memory_image.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Kit::font_test {

// An image of w x h pixels, every pixel `fill`.
inline std::shared_ptr<MemoryImage> SolidImage(int w, int h, std::uint32_t fill) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), fill);
  auto image = std::make_shared<MemoryImage>();
  image->SetBits(pixels.data(), w, h);
  return image;
}

inline std::shared_ptr<MemoryImage> ImageOf(int w, int h, const std::vector<std::uint32_t>& pixels) {
  auto image = std::make_shared<MemoryImage>();
  image->SetBits(pixels.data(), w, h);
  return image;
}

// Serves images by exact path; unknown paths fail to load.
struct FakeImages {
  std::map<std::string, std::shared_ptr<MemoryImage>> images;
  std::vector<std::string> requests;

  FontLoadContext Context() {
    return {.imageSource = [this](const std::string& path) -> FontImage {
      requests.push_back(path);
      const auto found = images.find(path);
      if (found == images.end()) return {};
      return {.image = found->second, .newlyLoaded = false};
    }};
  }
};

// Parses descriptor text as if read from "fonts/test.txt"; images are
// looked up as "fonts/<name>".
inline std::shared_ptr<FontData> Parse(std::string_view text, FakeImages& images) {
  auto data = std::make_shared<FontData>(images.Context());
  data->LoadFromText(text, "fonts/test.txt");
  return data;
}

inline std::shared_ptr<FontData> Parse(std::string_view text) {
  static FakeImages none;
  return Parse(text, none);
}

class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    mPath = std::filesystem::temp_directory_path() / ("oxtrekka_font_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(mPath);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = mPath / name;
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }
  std::string File(const std::string& name) const { return (mPath / name).string(); }

 private:
  std::filesystem::path mPath;
};

}  // namespace Kit::font_test
