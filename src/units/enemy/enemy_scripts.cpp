#include "units/enemy/enemy_scripts.h"

#include "units/enemy/enemy_cntr.h"

namespace qv {
namespace {

using cue::effect;
using cue::pause;
using cue::shake;
using cue::sound;
using cue::times;

constexpr std::string_view kFront = "Princess_1", kMiddle = "Princess_2", kBack = "Princess_3";
constexpr std::string_view kGround = "Princess_Center_Down", kBeforeFront = "Princess_Effect_1";

Timeline hit(std::string_view key, float power) {
  return cue::act<Enemy_Cntr>([=](Enemy_Cntr& self) { self.AniEventPower(key, power); });
}

Timeline rumble(Shake strength) { return {sound("Weapon_Bomb"), sound("EarthQuake"), shake(strength)}; }
Timeline impact(Shake strength) { return {rumble(strength), hit("AttackAll", 0.5f)}; }

// Something that comes down on the team, that far to the right of a princess.
Timeline fall(Effect what, float right, float size, std::string_view point = kMiddle) {
  return effect(what, {point, {right, 0}}, {size, size});
}

Timeline single(std::string_view charge, float chargeTime, Effect what, float size, float fallTime) {
  return {sound(charge), pause(chargeTime), fall(what, 2, size), pause(fallTime), impact(Shake::Middle)};
}

Timeline threefold(std::string_view charge, float interval, Effect what, float first, float last, Shake strength) {
  // clang-format off
  return {times(3, interval, sound(charge)), pause(0.1f),
          fall(what, 0, first), pause(interval),
          fall(what, -2, 1), pause(interval),
          fall(what, 2, last), pause(0),
          times(3, interval, impact(strength))};
  // clang-format on
}

Timeline spear(float right, float size, std::string_view point = kMiddle) {
  return {fall(Effect::BloodSpear, right, size, point), impact(Shake::Short), pause(0.1f)};
}

Timeline parasite(std::string_view point) { return fall(Effect::Parasite, 1, 1, point); }

Timeline cut(float tilt) {
  return {effect(Effect::Slash, {Anchor::Body, {-10, 0}}, {-3, 3}, {0, 0, tilt}), sound("Weapon_Rotate_1"),
          hit("BleedingAll", 0.5f)};
}

Timeline bolt(std::string_view point, std::string_view key, const Timeline& clap = {}) {
  return {effect(Effect::Laser, {point}, {-2, 2}),
          effect(Effect::Mine, {point}, {-2, 2}),
          clap,
          sound("Weapon_Bomb"),
          shake(Shake::Middle),
          hit(key, 1.2f)};
}

Timeline shock(Effect what) {
  return {effect(what, {kBeforeFront}, {-1, 1}), sound("Weapon_Rotate_2"), sound("Ball_Hit"), shake(Shake::Short),
          hit("Push", 2)};
}

}  // namespace

const StringMap<Timeline>& enemyScripts() {
  // clang-format off
  static const StringMap<Timeline> kScripts = {
      {"Meteo",         single("Fire", 0.5f, Effect::Meteo, 2, 0.4f)},
      {"3Meteo",        threefold("Fire", 0.2f, Effect::Meteo, 1.5f, 2, Shake::Middle)},
      {"Blizard",       single("Ice", 0.3f, Effect::Blizard, 1, 0.3f)},
      {"3Blizard",      threefold("Ice", 0.1f, Effect::Blizard, 0.8f, 1.2f, Shake::Short)},
      {"BloodSpear",    single("Ice", 0.3f, Effect::BloodSpear, 1, 0.3f)},
      {"5BloodSpear",   {times(4, 0.1f, sound("Ice")), fall(Effect::BloodSpear, 0, 0.8f), pause(0.1f), sound("Ice"),
                         spear(-2, 1), spear(2, 1.2f, kBack), spear(2, 0.9f), spear(2, 1.5f), impact(Shake::Short)}},
      {"ParasiteFront", {sound("Parasite"), parasite(kFront), pause(0.2f), hit("BleedingFront", 1)}},
      {"ParasiteAll",   {sound("Parasite"), parasite(kFront), parasite(kMiddle), parasite(kBack), pause(0.2f),
                         hit("BleedingAll", 1)}},
      {"NeedleRain",    {sound("NeedleRain"), fall(Effect::NeedleRain, 0.5f, 2), times(5, 0.1f, hit("BleedingAll", 0.5f))}},
      {"BlackPoison",   {sound("BlackPoison"), fall(Effect::BlackPoison, 0, 3.5f, kGround), pause(0.3f), hit("PoisonAll", 1)}},
      {"Invincible",    {effect(Effect::Invincible_Red, {"Enemy_Center_Down", {0, -3}}, {5, 5}), sound("Invinsible"),
                         hit("InvincibleAll", 1)}},

      // The Reflections' own.
      {"Slash",         {cut(0), pause(0.1f), cut(15), pause(0.1f), cut(-15)}},
      {"Slash_2",       {effect(Effect::Slash_2, {"Enemy_Effect_1", {}, Anchor::Body}, {-3, -6}, {0, 0, -100}),
                         sound("Weapon_Rotate_2"), hit("BleedingAll", 1)}},
      {"Thunder",       {bolt(kFront, "AttackFront", sound("Thunder")), pause(0.1f), bolt(kMiddle, "AttackMiddle"),
                         pause(0.1f), bolt(kBack, "AttackBack")}},
      {"Shock",         shock(Effect::Shock)},
      {"Shock_Blue",    shock(Effect::Shock_Blue)},
      {"Cyclone",       {effect(Effect::Cyclone, {kFront}, {-2, 2}), sound("WindBig"), shake(Shake::Long),
                         times(5, 0.1f, {hit("AttackFront", 0.5f), hit("AttackMiddle", 1)})}},
      {"WindAttack",    {effect(Effect::WindAttack, {kGround}, {3, 3}), sound("WindSmall"),
                         times(2, 0.2f, {hit("AttackFront", 0.6f), hit("AttackMiddle", 0.6f)})}},
      {"EarthQuake",    {effect(Effect::EarthQuake, {kBeforeFront}, {-3, 3}), rumble(Shake::Middle), hit("StunAll", 0.8f)}},
      {"PowerShot",     {effect(Effect::PowerShot, {Anchor::Body, {-3.5f, -0.5f}}, {-1, 1}), shake(Shake::Middle),
                         hit("StunFront", 1), hit("AttackAll", 1)}},
      {"BloodShot",     {effect(Effect::BloodShot, {{}, {-5, 0}}, {-1, 1}, {44.5f, 0, 0}), hit("BleedingAll", 2)}},
      {"WindBlade",     {effect(Effect::WindBlade, {{}, {-5, 0}}, {-1, 1}, {180, 0, 0}), shake(Shake::Long),
                         times(10, 0.02f, {hit("AttackIn", 0.3f), sound("Weapon_Rotate_1")})}},
  };
  // clang-format on
  return kScripts;
}

}  // namespace qv
