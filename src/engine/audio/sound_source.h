// Plays one clip at a time, whatever the time scale. It falls silent when its object is hidden or destroyed.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace qv {

class SoundSource : public Component {
 public:
  ~SoundSource() override { stopSound(); }

  bool loop = false;

  // Stops what plays. An empty path is no clip.
  void setClip(std::string_view path);
  const SoundClip* clip() const { return clip_; }

  // From the start.
  void playSound();
  void stopSound();
  bool playing() const;

  float volume() const { return volume_; }
  void setVolume(float volume);

 protected:
  void configure(Attributes& attributes) override;
  void onShow() override;
  void onHide() override { stopSound(); }

 private:
  const SoundClip* clip_ = nullptr;
  float volume_ = 1;
  bool playsWhenShown_ = false;
  Speaker* speaker_ = nullptr;  // while playing
  Speaker::Voice voice_ = 0;
  double startedAt_ = 0;
};

}  // namespace qv
