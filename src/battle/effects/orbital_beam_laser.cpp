/*
 * Finds the laser's parts by name once, then plays one timed sequence for each showing. The charge
 * has 1.4 seconds to itself, the firing effects and sound join it for one second, and the stop
 * sound closes it.
 */
#include "battle/effects/orbital_beam_laser.h"

namespace qv {

void OrbitalBeamLaser::onCreate() {
  LaserEffects = &object()["LaserEffects"];
  LaserChargeAudio = &object()["Orbital_Laser_Charge_Audio"].require<SoundSource>();
  LaserAudio = &object()["Orbital_Laser_Audio"].require<SoundSource>();
  LaserStopAudio = &object()["Orbital_Laser_Stop_Audio"].require<SoundSource>();
  LaserChargeBeam = &object()["LaserChargeBeam"];
}

void OrbitalBeamLaser::soundAt(float volume) {
  for (SoundSource* sound : sounds()) {
    sound->setVolume(volume);
    // Undoes an earlier silence, which hid the objects that hold the sounds.
    sound->object().show();
  }
}

void OrbitalBeamLaser::silence() {
  for (SoundSource* sound : sounds()) sound->object().hide();
}

Routine OrbitalBeamLaser::LaserChargeWait() {
  // A showing that was cut short may have left the effects visible.
  LaserEffects->hide();
  LaserChargeAudio->playSound();
  LaserChargeBeam->show();
  co_await seconds(1.4f);
  LaserEffects->show();
  LaserAudio->playSound();
  co_await seconds(1);
  LaserEffects->hide();
  LaserChargeBeam->hide();
  LaserChargeAudio->stopSound();
  LaserAudio->stopSound();
  LaserStopAudio->playSound();
}

}  // namespace qv
