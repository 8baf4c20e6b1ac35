/*
 * Checks the two random generators and the helpers that map a draw onto a range. The main
 * generator is checked against known outputs and its zero-seed substitution, the auxiliary one
 * against a fixed sequence, and randBelow and randRange against a constant draw.
 */
#include "game/model/random_sources.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(MainRandom, MatchesTheReferenceGenerator) {
  MainRandom random;
  random.seed(5489);
  EXPECT_EQ(random.next32(), 3499211612u);
  random.seed(5489);
  // 3499211612 less 2^31 is 1351727964, so draw returns the same word as next32 with its top bit
  // removed.
  EXPECT_EQ(random.draw(), 1351727964u);  // bit 31 cleared
  // The 10000th output of the reference generator seeded with 5489.
  random.seed(5489);
  std::uint32_t last = 0;
  for (int i = 0; i < 10000; ++i) last = random.next32();
  EXPECT_EQ(last, 4123659995u);
}

TEST(MainRandom, SeedZeroIsReplacedBy4357) {
  MainRandom zero, replaced;
  zero.seed(0);
  replaced.seed(4357);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(zero.draw(), replaced.draw());
}

TEST(AuxRandom, IsTheCRuntimeSequenceFromOne) {
  AuxRandom random;
  for (std::uint32_t expected : {41u, 18467u, 6334u, 26500u, 19169u}) EXPECT_EQ(random.draw(), expected);
}

struct FixedDraw {
  std::uint32_t value;
  std::uint32_t draw() const { return value; }
};

TEST(RandomHelpers, BelowAndRangeAreInclusiveModuloDraws) {
  FixedDraw draw{17};
  // 17 mod 5 is 2, and 10 + 17 mod 5 is 12; the one-value range 3..3 yields its bound.
  EXPECT_EQ(randBelow(draw, 5), 2);
  EXPECT_EQ(randRange(draw, 10, 14), 12);
  EXPECT_EQ(randRange(draw, 3, 3), 3);
  EXPECT_EQ(randBelow(draw, 0), 0);  // no division by zero
}

}  // namespace
}  // namespace Kit
