// The real audio device: SDL2_mixer with one mixer channel per opened sound,
// so every sound keeps its own position and volume like a stream would.
#pragma once

#include <memory>

#include "framework/platform/audio.h"

namespace Kit {

// The process-wide default device: opened on the first call, shared while
// any caller or sound holds it, closed after the last is gone. Never null;
// when no output can be opened the device reports it and gives null sounds.
std::shared_ptr<AudioDevice> OpenSdlAudioDevice();

}  // namespace Kit
