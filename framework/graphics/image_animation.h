// Frame timing of an image strip, as the resource manifest describes it.
#pragma once

#include <vector>

namespace Kit {

enum AnimType : int { AnimNone = 0, AnimOnce = 1, AnimPingPong = 2, AnimLoop = 3 };

struct ImageAnimation {
  int mType = AnimNone;
  int mFrameDelay = 1;            // default time per frame, at least 1
  int mNumFrames = 1;             // at least 1
  std::vector<int> mPerFrameDelay;  // empty or one per frame
  std::vector<int> mFrameMap;       // empty or one cell index per frame
  int mTotalAnimTime = 0;

  // Builds the timing from the manifest's values: cellCount cells, a
  // default delay, optional per-frame delays and frame map, and optional
  // extra delays for the first and last frame (ignored when <= 0).
  static ImageAnimation Compute(int type, int frameDelay, std::vector<int> perFrameDelay,
                                std::vector<int> frameMap, int cellCount, int beginDelay,
                                int endDelay);

  bool operator==(const ImageAnimation&) const = default;
};

}  // namespace Kit
