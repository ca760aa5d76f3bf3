/*
 * Opens the default output for stereo float samples at the mixer's rate and lets SDL ask for
 * sound: its audio thread calls fill, which hands SDL's buffer to the mixer. The mixer must
 * outlive the device.
 */
#include "engine/platform/sound_card.h"

#include <SDL.h>
#include <fmt/core.h>

namespace qv {
namespace {

constexpr int kFramesPerBuffer = 1024;

void fill(void* mixer, Uint8* bytes, int count) {
  // SDL counts bytes: 1024 stereo frames are 8192 bytes, so 2048 floats.
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), static_cast<size_t>(count) / sizeof(float)});
}

}  // namespace

SoundCard::SoundCard(Mixer& mixer) {
  const SDL_AudioSpec format{.freq = Mixer::kRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kFramesPerBuffer,
                             .callback = fill,
                             .userdata = &mixer};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (works()) {
    // SDL opens a device paused; until this call it plays only silence.
    SDL_PauseAudioDevice(device_, 0);
  } else {
    fmt::print(stderr, "No sound device: playing in silence.\n");
  }
}

SoundCard::~SoundCard() {
  if (works()) SDL_CloseAudioDevice(device_);
}

}  // namespace qv
