// The laser from the sky. Whenever its object is shown it charges, fires and stops, each with its sound.
#pragma once

#include "engine/engine.h"

namespace qv {

class OrbitalBeamLaser : public Component {
 public:
  // Both hold for the showings that follow.
  void soundAt(float volume);
  void silence();

 private:
  void onCreate() override;
  void onShow() override { start("LaserChargeWait", LaserChargeWait()); }
  Routine LaserChargeWait();
  std::array<SoundSource*, 3> sounds() const { return {LaserAudio, LaserChargeAudio, LaserStopAudio}; }

  Object* LaserEffects = nullptr;
  SoundSource* LaserChargeAudio = nullptr;
  SoundSource* LaserAudio = nullptr;
  SoundSource* LaserStopAudio = nullptr;
  Object* LaserChargeBeam = nullptr;
};

}  // namespace qv
