#include "battle/effects/ani_manager_cntr.h"

#include "battle/battle_manager_cntr.h"
#include "battle/effects/orbital_beam_laser.h"
#include "data/keys.h"

namespace qv {
namespace {

constexpr float kFloorSeconds = 10;

std::string endCallOf(Floor floor) { return "Cancel" + nameOf(floor); }
std::string templateOf(Effect effect) { return "Effect/" + nameOf(pictureOf(effect)); }

// Templates are drawn as the camera sees them, so of a request's angles only z turns one. But for an effect that is
// laid flat on the ground y is its thickness, which must not squash the picture.
Vec2 scaleSeen(const EffectRequest& request) {
  const bool flat = std::abs(std::sin(request.angle.x * kPi / 180)) > 0.9f;
  return {request.scale.x, flat ? std::abs(request.scale.x) : request.scale.y};
}

}  // namespace

void Ani_Manager_Cntr::expose(Operations<Ani_Manager_Cntr>& ops) {
  for (const Floor floor : allOf<Floor>()) {
    ops.add(endCallOf(floor), [floor](Ani_Manager_Cntr& self) { self.lower(floor); });
  }
}

Ani_Manager_Cntr& Ani_Manager_Cntr::in(Scene& scene) { return scene["Ani_Manager"].require<Ani_Manager_Cntr>(); }

Object* Ani_Manager_Cntr::CallAni(const EffectRequest& request) {
  const Effect effect = request.effect;
  const EffectRow& row = rowOf(effect);
  if (const auto floor = floorOf(effect)) {
    raise(*floor);
    if (floor != Floor::HurtBy && !prefs().getFlag(keys::OptionDetail_Floor_Effect_YN)) return nullptr;
  }

  Object& shown = poolOf(effect).take(scene(), templateOf(effect));
  shown.name = rowOf(pictureOf(effect)).name;
  shown.tag = kEffectTag;
  shown.position = request.position;
  shown.scale = scaleSeen(request);
  shown.rotation = request.angle.z;
  if (row.placement == EffectRow::Attached && request.parent) shown.setParent(request.parent);
  prepare(effect, shown);
  shown.show();

  if (row.seconds != EffectRow::kLasting) {
    after("UncallAni", row.seconds, [this, effect, held = Handle<Object>(shown)] { UncallAni(effect, held.get()); });
  }
  return &shown;
}

void Ani_Manager_Cntr::UncallAni(Effect effect, Object* shown) {
  if (shown) poolOf(effect).giveBack(*shown);
}

void Ani_Manager_Cntr::warmUp(Effect effect) { poolOf(effect).warmUp(scene(), templateOf(effect)); }

void Ani_Manager_Cntr::raise(Floor floor) {
  Battle_Manager_Cntr::in(scene()).floors.raise(floor);
  cancel(endCallOf(floor));
  after(endCallOf(floor), kFloorSeconds, [this, floor] { lower(floor); });
}

void Ani_Manager_Cntr::lower(Floor floor) { Battle_Manager_Cntr::in(scene()).floors.lower(floor); }

void Ani_Manager_Cntr::prepare(Effect effect, Object& shown) {
  if (effect == Effect::Weakness_Analysis) shown["weakness_analysis"].sprite().color = kWhite;
  if (effect == Effect::Orbital) shown.require<OrbitalBeamLaser>().soundAt(prefs().getFloat(keys::EffectVolume));
  if (effect == Effect::Orbital_No_Sound) shown.require<OrbitalBeamLaser>().silence();
}

}  // namespace qv
