#include "units/princess/skill_scripts.h"

#include "engine/core/lookup.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

using namespace cue;
using enum SkillType;

// The stand points of one side and, in the same place, those of the other: what a turned skill aims at. A point that
// a Reflection's skill begins to use needs its pair here.
constexpr std::pair<std::string_view, std::string_view> kAcross[] = {
    {"Princess_1", "Enemy_1"},
    {"Princess_2", "Enemy_2"},
    {"Princess_3", "Enemy_3"},
    {"Princess_Effect_1", "Enemy_Effect_1"},
    {"Princess_Center_Down", "Enemy_Center_Down"},
};

// Over her feet, the heights at which her blows cross a line, and a Reflection's, turned about, cross hers: her chest,
// and her hips, under the faces of foes smaller than she is.
constexpr float kChest = 1.15f, kHips = 0.85f;

std::string_view across(std::string_view point) {
  for (const auto& [ours, theirs] : kAcross) {
    if (point == ours) return theirs;
    if (point == theirs) return ours;
  }
  return point;
}

// Writes the timelines of one facing.
class Writer {
 public:
  explicit Writer(const Facing& facing) : facing_(facing) {}

  // Turned about, an effect goes to the other side and is mirrored: its offset, its width and its turns about the
  // upright axes change sign.
  Timeline effect(Effect look, Spot spot, Vec2 scale, glm::vec3 angle = glm::vec3{0}) const {
    if (facing_.turned) {
      if (auto* point = std::get_if<std::string_view>(&spot.from)) *point = across(*point);
      spot.offset.x = -spot.offset.x;
      scale.x = -scale.x;
      angle.y = -angle.y;
      angle.z = -angle.z;
    }
    return cue::effect(look, spot, scale, angle);
  }

  Timeline hit(SkillType type, int slot, float power = 1) const { return hit({type, slot, power}); }
  Timeline hit(const Blow& blow) const { return facing_.strike(blow); }

 private:
  const Facing& facing_;
};

Timeline slash(const Writer& w, float turn) {
  return {w.effect(Effect::Slash, {Anchor::Body, {10, 0}, kHips}, {3, 3}, {0, 0, turn}), sound("Weapon_Rotate_1"),
          w.hit(BleedingAll, 2, 0.5f)};
}

Timeline bolt(const Writer& w, std::string_view point, SkillType type) {
  return {w.effect(Effect::Laser, {point}, {2, 2}), w.effect(Effect::Mine, {point}, {2, 2}), sound("Weapon_Bomb"),
          shake(Shake::Middle), w.hit(type, 2, 1.2f)};
}

Timeline quake(const Writer& w, Effect look, std::string_view point, const Timeline& blow) {
  return {w.effect(look, {point}, {3, 3}), sound("Weapon_Bomb"), sound("EarthQuake"), shake(Shake::Middle), blow};
}

Timeline shock(const Writer& w, Effect look) {
  return {w.effect(look, {"Enemy_Effect_1"}, {1, 1}), sound("Weapon_Rotate_2"), sound("Ball_Hit"), shake(Shake::Short),
          w.hit(PushFront, 1, 2)};
}

// Five volleys after one opening, and a last pause before she is free again.
Timeline barrage(const Timeline& look, std::string_view noise, float interval, const Timeline& volley) {
  return {look, sound(noise), shake(Shake::Long), times(5, interval, volley), pause(0.1f)};
}

void throwSpear(Princess_Cntr& self) {
  const Vec2 from = standPoint(self.scene(), "Princess_Center") + Vec2{-10, self.random().between(-4.6f, -3.6f)};
  self.showEffect(Effect::IceSpear, from, {3, 3});
}

// At the level that her skill in that slot has when the blow lands.
Timeline land(const Blow& blow) {
  return act<Princess_Cntr>([=](Princess_Cntr& self) {
    SkillEvent(self, {blow.type, self.skillLevel(blow.slot), blow.power});
  });
}

Timeline hit(SkillType type, int slot, float power = 1) { return land({type, slot, power}); }

}  // namespace

// clang-format off
SkillScripts skillScripts(const Facing& facing) {
  const Writer w(facing);
  return {
      {"Slash",      {slash(w, 0), pause(0.1f), slash(w, 6), pause(0.1f), slash(w, -6)}},
      {"Slash_2",    {w.effect(Effect::Slash_2, {"Princess_Effect_1", {0, 0}, kChest}, {3, -6}, {0, 0, 100}),
                      sound("Weapon_Rotate_2"), w.hit(BleedingAll, 2)}},
      {"Thunder",    {sound("Thunder"), bolt(w, "Enemy_1", AttackFront), pause(0.1f), bolt(w, "Enemy_2", AttackMiddle),
                      pause(0.1f), bolt(w, "Enemy_3", AttackBack)}},
      {"EarthQuake", quake(w, Effect::EarthQuake, "Enemy_Effect_1", w.hit({StunAll, 2, 1.5f, {}, 0.8f}))},
      {"Crash",      quake(w, Effect::Mine, "Enemy_2", w.hit(DEFDownAll, 3))},
      {"PowerShot",  {w.effect(Effect::PowerShot, {Anchor::Foot, {3.3f, 0.3f}}, {1, 1}), shake(Shake::Middle),
                      w.hit(StunTarget, 4), w.hit(AttackAll, 4)}},
      {"Shock",      shock(w, Effect::Shock)},
      {"Shock_Blue", shock(w, Effect::Shock_Blue)},
      {"Cyclone",    {w.effect(Effect::Cyclone, {"Enemy_1", {2, 0}}, {2, 2}), sound("WindBig"), shake(Shake::Long),
                      times(5, 0.1f, {w.hit(AttackFront, 4, 0.5f), w.hit(AttackMiddle, 4)})}},
      {"WindAttack", {w.effect(Effect::WindAttack, {"Enemy_Center_Down"}, {-3, 3}), sound("WindSmall"),
                      times(2, 0.2f, {w.hit(AttackFront, 2, 0.6f), w.hit(AttackMiddle, 2, 0.6f)})}},
      {"WindBlade",  {w.effect(Effect::WindBlade, {{}, {5, 0}}, {1, 1}, {180, 0, 0}), shake(Shake::Long),
                      times(10, 0.02f, {w.hit({AttackAll, 2, 0.1f, "AttackIn", 0.3f}), sound("Weapon_Rotate_1")})}},
      {"BloodShot",  {w.effect(Effect::BloodShot, {{}, {5, 0}}, {1, 1}, {44.5f, 0, 0}), w.hit({BleedingAll, 2, 1, {}, 2})}},
      {"ColdWind",   {w.effect(Effect::ColdWind, {Anchor::Magic, {1, -1}}, {2, 2}, {0, 0, 90}), sound("WindBig"),
                      times(10, 0.02f, {w.hit(AttackFront, 2, 0.1f), sound("Weapon_Rotate_2")})}},
  };
}

const Timeline* skillScript(std::string_view name) {
  static const SkillScripts kScripts = skillScripts({.turned = false, .strike = land});
  return findValue(kScripts, name);
}

const Timeline* castScript(std::string_view name) {
  static const SkillScripts kScripts = {
      {"ShockWave",   {act<Princess_Cntr>([](Princess_Cntr& self) { self.payInHealth(); }),
                       barrage(effect(Effect::ShockWave, {"Enemy_Effect_2"}, {3, 0.1f}, {-90, 0, 0}), "Electronic", 0.1f,
                               hit(AttackAll, 3, 0.3f))}},
      {"Orbital",     {effect(Effect::Orbital, {}, {1, 1}), pause(1.5f), shake(Shake::Long),
                       times(7, 0.1f, hit(AttackAll, 4, 0.6f)), pause(0.1f)}},
      {"RedFlame",    barrage(effect(Effect::RedFlame, {Anchor::Magic, {1.5f, -0.6f}}, {3, 3}, {0, 20, 0}), "FireStart", 0.2f,
                              {hit(AttackFront, 4, 0.8f), hit(AttackMiddle, 4, 0.4f)})},
      {"FlameBall",   barrage(effect(Effect::FlameBall, {"Enemy_Center"}, {4, 4}), "Fire", 0.2f, hit(AttackAll, 4, 0.6f))},
      {"PoisonSnake", barrage(effect(Effect::PoisonSnake, {"Enemy_3"}, {2, 2}), "PoisonSnake", 0.1f, hit(PoisonBack, 2, 0.2f))},
      {"IceSpear",    {times(10, 0.02f, {act<Princess_Cntr>(throwSpear), sound("Ice"),
                                         pause(0.02f), hit(AttackFront, 3, 0.1f),
                                         pause(0.02f), hit(AttackMiddle, 3, 0.1f),
                                         pause(0.02f), hit(AttackBack, 3, 0.1f)}),
                       pause(0.02f)}},
  };
  return findValue(kScripts, name);
}
// clang-format on

}  // namespace qv
