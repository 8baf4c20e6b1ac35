// libFuzzer target: the player file topten.who on arbitrary bytes. A file is
// either refused, leaving the progress it was read over untouched, or
// accepted as progress the game can use and write back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/model/player_file.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

bool sameBlock(const Kit::PlayerProgress& a, const Kit::PlayerProgress& b) {
  return Kit::encodePlayerBlock(a) == Kit::encodePlayerBlock(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const Kit::PlayerProgress before{};
  Kit::PlayerProgress progress = before;
  const int result = Kit::decodePlayerFile(file, progress);
  check(result == Kit::kPlayerFileOk || result == Kit::kPlayerFileDamaged);
  if (result != Kit::kPlayerFileOk) {
    check(sameBlock(progress, before));
    return 0;
  }
  check(Kit::playerProgressIsSound(progress));
  // What was accepted is written back whole and reads back the same.
  const std::vector<std::uint8_t> written = Kit::encodePlayerFile(progress);
  check(written.size() == Kit::kPlayerFileSize);
  Kit::PlayerProgress again{};
  check(Kit::decodePlayerFile(written, again) == Kit::kPlayerFileOk);
  check(sameBlock(again, progress));
  return 0;
}
