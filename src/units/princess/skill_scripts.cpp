#include "units/princess/skill_scripts.h"

#include <map>

#include "engine/core/lookup.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

using namespace cue;
using enum SkillType;
using Scripts = std::map<std::string_view, Timeline>;

// At the level that her skill in that slot has when the blow lands.
Timeline hit(SkillType type, int slot, float power = 1) {
  return act<Princess_Cntr>([=](Princess_Cntr& self) { SkillEvent(self, {type, self.skillLevel(slot), power}); });
}

Timeline slash(float turn) {
  return {effect(Effect::Slash, {Anchor::Body, {10, 0}}, {3, 3}, {0, 0, turn}), sound("Weapon_Rotate_1"),
          hit(BleedingAll, 2, 0.5f)};
}

Timeline bolt(std::string_view point, SkillType type) {
  return {effect(Effect::Laser, {point}, {2, 2}), effect(Effect::Mine, {point}, {2, 2}), sound("Weapon_Bomb"),
          shake(Shake::Middle), hit(type, 2, 1.2f)};
}

Timeline quake(Effect look, std::string_view point, const Timeline& blow) {
  return {effect(look, {point}, {3, 3}), sound("Weapon_Bomb"), sound("EarthQuake"), shake(Shake::Middle), blow};
}

Timeline shock(Effect look) {
  return {effect(look, {"Enemy_Effect_1"}, {1, 1}), sound("Weapon_Rotate_2"), sound("Ball_Hit"), shake(Shake::Short),
          hit(PushFront, 1, 2)};
}

// Five volleys after one opening, and a last pause before she is free again.
Timeline barrage(const Timeline& look, std::string_view noise, float interval, const Timeline& volley) {
  return {look, sound(noise), shake(Shake::Long), times(5, interval, volley), pause(0.1f)};
}

void throwSpear(Princess_Cntr& self) {
  const Vec2 from = standPoint(self.scene(), "Princess_Center") + Vec2{-10, self.random().between(-4, -1)};
  self.showEffect(Effect::IceSpear, from, {3, 3});
}

}  // namespace

// clang-format off
const Timeline* skillScript(std::string_view name) {
  static const Scripts kScripts = {
      {"Slash",      {slash(0), pause(0.1f), slash(15), pause(0.1f), slash(-15)}},
      {"Slash_2",    {effect(Effect::Slash_2, {"Princess_Effect_1", {0, 0}, Anchor::Body}, {3, -6}, {0, 0, 100}),
                      sound("Weapon_Rotate_2"), hit(BleedingAll, 2)}},
      {"Thunder",    {sound("Thunder"), bolt("Enemy_1", AttackFront), pause(0.1f), bolt("Enemy_2", AttackMiddle),
                      pause(0.1f), bolt("Enemy_3", AttackBack)}},
      {"EarthQuake", quake(Effect::EarthQuake, "Enemy_Effect_1", hit(StunAll, 2, 1.5f))},
      {"Crash",      quake(Effect::Mine, "Enemy_2", hit(DEFDownAll, 3))},
      {"PowerShot",  {effect(Effect::PowerShot, {Anchor::Body, {3.5f, -0.5f}}, {1, 1}), shake(Shake::Middle),
                      hit(StunTarget, 4), hit(AttackAll, 4)}},
      {"Shock",      shock(Effect::Shock)},
      {"Shock_Blue", shock(Effect::Shock_Blue)},
      {"Cyclone",    {effect(Effect::Cyclone, {"Enemy_1", {2, 0}}, {2, 2}), sound("WindBig"), shake(Shake::Long),
                      times(5, 0.1f, {hit(AttackFront, 4, 0.5f), hit(AttackMiddle, 4)})}},
      {"WindAttack", {effect(Effect::WindAttack, {"Enemy_Center_Down"}, {-3, 3}), sound("WindSmall"),
                      times(2, 0.2f, {hit(AttackFront, 2, 0.6f), hit(AttackMiddle, 2, 0.6f)})}},
      {"WindBlade",  {effect(Effect::WindBlade, {{}, {5, 0}}, {1, 1}, {180, 0, 0}), shake(Shake::Long),
                      times(10, 0.02f, {hit(AttackAll, 2, 0.1f), sound("Weapon_Rotate_1")})}},
      {"BloodShot",  {effect(Effect::BloodShot, {{}, {5, 0}}, {1, 1}, {44.5f, 0, 0}), hit(BleedingAll, 2)}},
      {"ColdWind",   {effect(Effect::ColdWind, {Anchor::Magic, {1, -1}}, {2, 2}, {0, 0, 90}), sound("WindBig"),
                      times(10, 0.02f, {hit(AttackFront, 2, 0.1f), sound("Weapon_Rotate_2")})}},
  };
  return findValue(kScripts, name);
}

const Timeline* castScript(std::string_view name) {
  static const Scripts kScripts = {
      {"ShockWave",   {act<Princess_Cntr>([](Princess_Cntr& self) { self.payInHealth(); }),
                       barrage(effect(Effect::ShockWave, {"Enemy_Effect_2"}, {3, 0.1f}, {-90, 0, 0}), "Electronic", 0.1f,
                               hit(AttackAll, 3, 0.3f))}},
      {"Orbital",     {effect(Effect::Orbital, {}, {1, 1}), pause(1.5f), shake(Shake::Long),
                       times(7, 0.1f, hit(AttackAll, 4, 0.6f)), pause(0.1f)}},
      {"RedFlame",    barrage(effect(Effect::RedFlame, {Anchor::Magic, {1.5f, 0}}, {3, 3}, {0, 20, 0}), "FireStart", 0.2f,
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
