// MT19937 as published in 2002 (init_genrand seeding).
#include "game/model/random_sources.h"

namespace Kit {
namespace {
constexpr std::size_t kN = 624;
constexpr std::size_t kM = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
}  // namespace

// Fills all 624 state words from the seed with a multiply-and-xor recurrence over the previous
// word, then sets index_ to kN so the first next32 regenerates the whole state before giving any
// output.
void MainRandom::seed(std::uint32_t value) {
  if (value == 0) value = 4357;
  state_[0] = value;
  for (std::size_t i = 1; i < kN; ++i) {
    const std::uint32_t previous = state_[i - 1];
    state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
  }
  index_ = kN;
}

void MainRandom::regenerate() {
  for (std::size_t k = 0; k < kN; ++k) {
    // Joins the top bit of word k with the low 31 bits of the next word; the modulo wraps onto
    // words already rewritten in this pass, so k must run in order.
    const std::uint32_t y = (state_[k] & kUpperMask) | (state_[(k + 1) % kN] & kLowerMask);
    state_[k] = state_[(k + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
  }
  index_ = 0;
}

std::uint32_t MainRandom::next32() {
  if (index_ >= kN) regenerate();
  std::uint32_t y = state_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace Kit
