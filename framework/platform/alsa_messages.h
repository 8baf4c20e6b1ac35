// ALSA's own error printing, turned off while the game holds its audio
// device. SDL opens ALSA itself, and with no sound card ALSA writes a dozen
// lines of its configuration errors to the terminal; the game reports the
// failure in one line of its own instead. Does nothing where ALSA is absent.
#pragma once

namespace Kit {

class AlsaMessagesOff {
 public:
  AlsaMessagesOff();
  ~AlsaMessagesOff();
  AlsaMessagesOff(const AlsaMessagesOff&) = delete;
  AlsaMessagesOff& operator=(const AlsaMessagesOff&) = delete;

 private:
  void* library_ = nullptr;  // ALSA, kept loaded while its handler is ours
};

}  // namespace Kit
