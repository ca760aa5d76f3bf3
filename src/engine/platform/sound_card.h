// Feeds a mixer to the machine's sound output.
#pragma once

#include <cstdint>

#include "engine/platform/mixer.h"

namespace qv {

class SoundCard {
 public:
  // Without an output it says so, and the game plays on in silence.
  explicit SoundCard(Mixer& mixer);
  ~SoundCard();
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;

  bool works() const { return device_ != 0; }

 private:
  uint32_t device_ = 0;
};

}  // namespace qv
