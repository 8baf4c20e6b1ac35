// Wiring of the headless platform.
#include "framework/platform/headless_platform.h"

namespace Kit {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : clock_(options.startTick),
      display_(options.monitor),
      audio_(std::make_shared<HeadlessAudioDevice>(clock_, options.audioAvailable)) {}

}  // namespace Kit
