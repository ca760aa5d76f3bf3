#include "units/enemy/enemy_scripts.h"

#include <algorithm>

#include "engine/core/lookup.h"
#include "units/enemy/enemy_cntr.h"
#include "units/enemy/enemy_events.h"
#include "units/princess/skill_scripts.h"

namespace qv {
namespace {

using cue::effect;
using cue::pause;
using cue::shake;
using cue::sound;
using cue::times;

constexpr std::string_view kFront = "Princess_1", kMiddle = "Princess_2", kBack = "Princess_3";
constexpr std::string_view kGround = "Princess_Center_Down";

Timeline hit(std::string_view key, float power) {
  return cue::act<Enemy_Cntr>([=](Enemy_Cntr& self) { self.AniEventPower(key, power); });
}

// A blow of a skill that sweeps the line, though it lands on one princess after another.
Timeline sweep(std::string_view key, float power) {
  return cue::act<Enemy_Cntr>([=](Enemy_Cntr& self) {
    if (const EnemyEvent* event = enemyEvent(key)) event->fire(self, power, true);
  });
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

// The enemy key of the same reach as a princess's blow.
constexpr std::pair<SkillType, std::string_view> kKeys[] = {
    {SkillType::AttackFront, "AttackFront"}, {SkillType::AttackMiddle, "AttackMiddle"},
    {SkillType::AttackBack, "AttackBack"},   {SkillType::AttackAll, "AttackAll"},
    {SkillType::BleedingAll, "BleedingAll"}, {SkillType::StunAll, "StunAll"},
    {SkillType::StunTarget, "StunFront"},    {SkillType::PushFront, "Push"},
};

template <Timeline (*kLand)(std::string_view, float)>
Timeline reflected(const Blow& blow) {
  const auto* same = findRow(kKeys, blow.type, &std::pair<SkillType, std::string_view>::first);
  const std::string_view key = blow.reflectedKey.value_or(same ? same->second : "");
  return kLand(key, blow.reflectedPower.value_or(blow.power));
}

// The princesses' skills that the Reflections' clips play.
constexpr std::string_view kReflected[] = {"Slash",      "Slash_2",   "Thunder",    "Shock",
                                           "Shock_Blue", "Cyclone",   "WindAttack", "EarthQuake",
                                           "PowerShot",  "BloodShot", "WindBlade"};
// Those of them that sweep the line with blows on one princess after another: each blow sparks on her as a blow on the
// whole line does, small and low, so that the bolts or the wind pass over the team and white out no face.
constexpr std::string_view kSweepingTheLine[] = {"Thunder", "Cyclone", "WindAttack"};

}  // namespace

const StringMap<Timeline>& enemyScripts() {
  // clang-format off
  static const StringMap<Timeline> kScripts = [] {
    StringMap<Timeline> scripts = {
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
    };
    const SkillScripts turned = skillScripts({.turned = true, .strike = reflected<hit>});
    const SkillScripts sweeping = skillScripts({.turned = true, .strike = reflected<sweep>});
    for (const std::string_view name : kReflected) {
      scripts.emplace(name, (std::ranges::count(kSweepingTheLine, name) > 0 ? sweeping : turned).at(name));
    }
    return scripts;
  }();
  // clang-format on
  return kScripts;
}

}  // namespace qv
