// Frame timing of image strips.
#include "framework/graphics/image_animation.h"

#include <cstddef>
#include <numeric>

namespace Kit {

// The defaults win over non-positive inputs: no cells gives one frame and a zero or negative
// frameDelay gives 1, so later divisions or indexing by frame count never see zero.
ImageAnimation ImageAnimation::Compute(int type, int frameDelay, std::vector<int> perFrameDelay,
                                       std::vector<int> frameMap, int cellCount, int beginDelay,
                                       int endDelay) {
  ImageAnimation anim;
  anim.mType = type;
  anim.mNumFrames = cellCount <= 0 ? 1 : cellCount;
  anim.mFrameDelay = frameDelay <= 0 ? 1 : frameDelay;
  // Ping-pong discards any given frame map and runs forward then back without repeating either
  // end, so 4 cells give 0,1,2,3,2,1: six frames.
  if (type == AnimPingPong && cellCount > 1) {
    frameMap.clear();
    for (int i = 0; i < cellCount; ++i) frameMap.push_back(i);
    for (int i = cellCount - 2; i >= 1; --i) frameMap.push_back(i);
  }
  if (!frameMap.empty()) anim.mNumFrames = static_cast<int>(frameMap.size());
  if (beginDelay > 0) {
    if (perFrameDelay.empty()) perFrameDelay.resize(1, 0);
    perFrameDelay[0] = beginDelay;
  }
  // The list grows with zeros to reach the last frame; with a single frame this overwrites the
  // begin delay.
  if (endDelay > 0) {
    if (perFrameDelay.size() < static_cast<std::size_t>(anim.mNumFrames)) {
      perFrameDelay.resize(static_cast<std::size_t>(anim.mNumFrames), 0);
    }
    perFrameDelay[static_cast<std::size_t>(anim.mNumFrames) - 1] = endDelay;
  }
  // Entries below 1 take the default and the list is cut or padded to the frame count: {5,0,0}
  // with default 2 becomes {5,2,2}, total 9.
  if (!perFrameDelay.empty()) {
    perFrameDelay.resize(static_cast<std::size_t>(anim.mNumFrames), 0);
    for (int& delay : perFrameDelay) {
      if (delay < 1) delay = anim.mFrameDelay;
    }
    anim.mTotalAnimTime = std::accumulate(perFrameDelay.begin(), perFrameDelay.end(), 0);
  } else {
    // Six frames at delay 3 total 18.
    anim.mTotalAnimTime = anim.mNumFrames * anim.mFrameDelay;
  }
  anim.mPerFrameDelay = std::move(perFrameDelay);
  anim.mFrameMap = std::move(frameMap);
  return anim;
}

}  // namespace Kit
