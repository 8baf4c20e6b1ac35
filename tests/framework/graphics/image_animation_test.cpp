// Frame timing computed from the manifest's animation values.
#include "framework/graphics/image.h"
#include "framework/graphics/image_animation.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(ImageAnimation, PlainLoopUsesCellCountAndFrameDelay) {
  const ImageAnimation a = ImageAnimation::Compute(AnimLoop, 5, {}, {}, 4, 0, 0);
  EXPECT_EQ(a.mNumFrames, 4);
  EXPECT_EQ(a.mFrameDelay, 5);
  EXPECT_TRUE(a.mPerFrameDelay.empty());
  EXPECT_EQ(a.mTotalAnimTime, 20);
}

TEST(ImageAnimation, BadCountsAndDelaysBecomeOne) {
  const ImageAnimation a = ImageAnimation::Compute(AnimOnce, 0, {}, {}, 0, 0, 0);
  EXPECT_EQ(a.mNumFrames, 1);
  EXPECT_EQ(a.mFrameDelay, 1);
  EXPECT_EQ(a.mTotalAnimTime, 1);
}

TEST(ImageAnimation, PingPongReplacesTheFrameMap) {
  // 4 cells: 0 1 2 3 2 1, six frames.
  const ImageAnimation a = ImageAnimation::Compute(AnimPingPong, 2, {}, {7, 7}, 4, 0, 0);
  EXPECT_EQ(a.mFrameMap, (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(a.mNumFrames, 6);
  EXPECT_EQ(a.mTotalAnimTime, 12);
}

TEST(ImageAnimation, FrameMapSetsTheFrameCount) {
  const ImageAnimation a = ImageAnimation::Compute(AnimLoop, 3, {}, {2, 0, 1}, 8, 0, 0);
  EXPECT_EQ(a.mNumFrames, 3);
  EXPECT_EQ(a.mTotalAnimTime, 9);
}

TEST(ImageAnimation, BeginAndEndDelaysAndShortDelayLists) {
  // Per-frame list {4, 0} over 3 frames: the missing and the zero entry take
  // the frame delay 10, then begin 50 and end 70: 50 + 10 + 70.
  const ImageAnimation a = ImageAnimation::Compute(AnimOnce, 10, {4, 0}, {}, 3, 50, 70);
  EXPECT_EQ(a.mPerFrameDelay, (std::vector<int>{50, 10, 70}));
  EXPECT_EQ(a.mTotalAnimTime, 130);
  // An end delay alone grows an empty list to the frame count.
  const ImageAnimation b = ImageAnimation::Compute(AnimOnce, 10, {}, {}, 3, 0, 70);
  EXPECT_EQ(b.mPerFrameDelay, (std::vector<int>{10, 10, 70}));
  EXPECT_EQ(b.mTotalAnimTime, 90);
}

TEST(ImageAnimation, ImagesCopyTheirAnimation) {
  Image image;
  image.SetAnimation(ImageAnimation::Compute(AnimLoop, 5, {}, {}, 4, 0, 0));
  const Image copy(image);
  ASSERT_NE(copy.GetAnimation(), nullptr);
  EXPECT_NE(copy.GetAnimation(), image.GetAnimation());
  EXPECT_EQ(*copy.GetAnimation(), *image.GetAnimation());
  EXPECT_EQ(Image().GetAnimation(), nullptr);
}

TEST(Image, CellGeometryUsesIntegerDivision) {
  Image image;
  image.SetCells(0, -3);  // at least 1 x 1
  EXPECT_EQ(image.GetRows(), 1);
  EXPECT_EQ(image.GetCols(), 1);
}

}  // namespace
}  // namespace Kit
