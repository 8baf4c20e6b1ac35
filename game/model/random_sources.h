// The two random generators of the rules. Both are deterministic so a journey
// can be replayed from its seed; the game owns one of each for the process.
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

// MT19937 with the 2002 reference seeding; draws are the tempered 32-bit
// output with bit 31 cleared (0..2147483647).
class MainRandom {
 public:
  MainRandom() { seed(5489); }
  // A seed of 0 is replaced by 4357, as the generator's older seeding did.
  void seed(std::uint32_t value);
  std::uint32_t draw() { return next32() & 0x7fffffffu; }
  // The tempered output before bit 31 is cleared.
  std::uint32_t next32();

 private:
  void regenerate();
  std::array<std::uint32_t, 624> state_{};
  std::size_t index_ = 624;
};

// The C runtime's linear congruential generator: starts at 1, never reseeded.
class AuxRandom {
 public:
  std::uint32_t draw() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 32767u;
  }

 private:
  std::uint32_t state_ = 1;
};

// draw mod n; n of 0 or less gives 0 instead of dividing by zero.
template <class Generator>
int randBelow(Generator& generator, int n) {
  if (n <= 0) return 0;
  return static_cast<int>(generator.draw() % static_cast<std::uint32_t>(n));
}

// a + draw mod (b - a + 1), inclusive of both ends; an empty range gives a.
template <class Generator>
int randRange(Generator& generator, int a, int b) {
  return a + randBelow(generator, b - a + 1);
}

}  // namespace Kit
