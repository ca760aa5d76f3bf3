#include "battle/effects/ani_manager_cntr.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/battle_manager_cntr.h"
#include "battle/effects/orbital_beam_laser.h"
#include "data/keys.h"
#include "engine/gfx/particles.h"

namespace qv {
namespace {

constexpr float kFloorSeconds = 10;
// A flurry strikes one body many times in a moment. Its first blow sparks in full; those that follow spark small at the
// body's edge, and no oftener than this, so that the blows read one by one instead of piling up over the body.
constexpr double kSparksApart = 0.09, kFlurry = 0.3;
constexpr float kOneSpot = 0.3f;  // world units

std::string endCallOf(Floor floor) { return "Cancel" + nameOf(floor); }
std::string templateOf(Effect effect) { return "Effect/" + nameOf(pictureOf(effect)); }

// Its clips and sparks, which otherwise go by the game's time.
void inRealTime(Object& shown, bool real) {
  shown.each<Animator>([real](Animator& animator) { animator.unscaled = real; });
  shown.each<Particles>([real](Particles& particles) { particles.setUnscaled(real); });
}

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

  const bool followUp = effect == Effect::Blood_1 && sparkedWithin(kFlurry, request.position);
  if (followUp && sparkedWithin(kSparksApart, request.position)) return nullptr;

  Object& shown = poolOf(effect).take(scene(), templateOf(effect));
  shown.name = rowOf(pictureOf(effect)).name;
  shown.tag = kEffectTag;
  shown.position = request.position;
  shown.scale = scaleSeen(request);
  shown.rotation = request.angle.z;
  if (row.placement == EffectRow::Attached && request.parent) shown.setParent(request.parent);
  prepare(request, followUp, shown);
  shown.show();

  if (row.seconds != EffectRow::kLasting) {
    const unsigned use = ++uses_;
    showing_.push_back({effect, shown, scene().clock().now, use});
    after("UncallAni", row.seconds, [this, use] { end(use); });
  }
  return &shown;
}

bool Ani_Manager_Cntr::sparkedWithin(double seconds, Vec2 at) const {
  const double now = scene().clock().now;
  for (const Showing& each : showing_) {
    const Object* shown = each.shown.get();
    if (each.effect == Effect::Blood_1 && shown && now - each.since < seconds &&
        glm::distance(shown->position, at) < kOneSpot)
      return true;
  }
  return false;
}

void Ani_Manager_Cntr::UncallAni(Effect effect, Object* shown) {
  if (!shown) return;
  std::erase_if(showing_, [&](const Showing& each) { return each.shown.get() == shown; });
  inRealTime(*shown, false);
  poolOf(effect).giveBack(*shown);
}

// Ended by its own time, in the game's or in real time, whichever comes first; the other finds it gone.
void Ani_Manager_Cntr::end(unsigned use) {
  const auto found = std::ranges::find(showing_, use, &Showing::use);
  if (found == showing_.end()) return;
  const Showing ended = *found;
  showing_.erase(found);
  UncallAni(ended.effect, ended.shown.get());
}

void Ani_Manager_Cntr::playOutInRealTime(std::span<const Effect> effects) {
  std::vector<std::pair<unsigned, float>> left;
  for (const Showing& each : showing_) {
    if (!each.shown || std::ranges::find(effects, each.effect) == effects.end()) continue;
    inRealTime(*each.shown, true);
    const auto since = static_cast<float>(scene().clock().now - each.since);
    left.emplace_back(each.use, std::max(rowOf(each.effect).seconds - since, 0.0f));
  }
  for (const auto& [use, seconds] : left) play(tween::wait(seconds).onComplete([this, use] { end(use); }).unscaled());
}

void Ani_Manager_Cntr::warmUp(Effect effect) { poolOf(effect).warmUp(scene(), templateOf(effect)); }

void Ani_Manager_Cntr::raise(Floor floor) {
  Battle_Manager_Cntr::in(scene()).floors.raise(floor);
  cancel(endCallOf(floor));
  after(endCallOf(floor), kFloorSeconds, [this, floor] { lower(floor); });
}

void Ani_Manager_Cntr::lower(Floor floor) { Battle_Manager_Cntr::in(scene()).floors.lower(floor); }

void Ani_Manager_Cntr::prepare(const EffectRequest& request, bool followUp, Object& shown) {
  const Effect effect = request.effect;
  if (effect == Effect::Blood_1) {
    const bool small = request.tall || request.sweeping || followUp;
    shown["Seen/Turned/OnSmall"].setActive(!small);
    shown["Seen/Turned/OnTall"].setActive(small);
    shown["Seen/Turned/OnTall/Cut"].setActive(request.tall || request.sweeping);
  }
  if (effect == Effect::Weakness_Analysis) shown["weakness_analysis"].sprite().color = kWhite;
  if (effect == Effect::Orbital) shown.require<OrbitalBeamLaser>().soundAt(prefs().getFloat(keys::EffectVolume));
  if (effect == Effect::Orbital_No_Sound) shown.require<OrbitalBeamLaser>().silence();
}

}  // namespace qv
