/*
 * Starts and stops one voice on the device's speaker. speaker_ is set by playSound and cleared by
 * stopSound, which a new clip, a replay, hiding and destruction all pass through.
 */
#include "engine/audio/sound_source.h"

#include "engine/scene/attributes.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"

namespace qv {

void SoundSource::configure(Attributes& attributes) {
  setClip(attributes.text("clip"));
  setVolume(attributes.number("volume", 1));
  loop = attributes.flag("loop");
  playsWhenShown_ = attributes.flag("autoplay");
}

void SoundSource::onShow() {
  if (playsWhenShown_) playSound();
}

void SoundSource::setClip(std::string_view path) {
  // Must come before clip_ changes: playing() reads clip_ unchecked whenever speaker_ is set.
  stopSound();
  clip_ = path.empty() ? nullptr : resources().sound(path);
}

void SoundSource::playSound() {
  stopSound();
  if (!clip_ || !object().shown()) return;
  speaker_ = &game().device().speaker();
  voice_ = speaker_->play(clip_->file, clip_->kind, volume_, loop);
  startedAt_ = scene().clock().realNow;
}

void SoundSource::stopSound() {
  // Clears speaker_ before the call, so a second stop does nothing.
  if (speaker_) std::exchange(speaker_, nullptr)->stop(voice_);
}

// By the clock and not the device, so that the game behaves the same in silence.
bool SoundSource::playing() const {
  // A clip that has run out leaves speaker_ set, so the elapsed time decides.
  return speaker_ && (loop || scene().clock().realNow - startedAt_ < static_cast<double>(clip_->seconds));
}

void SoundSource::setVolume(float volume) {
  volume_ = clamp01(volume);
  if (speaker_) speaker_->setVolume(voice_, volume_);
}

}  // namespace qv
