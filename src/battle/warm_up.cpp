#include "battle/warm_up.h"

#include <set>

#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "engine/core/lookup.h"

namespace qv {
namespace {

using enum Effect;

// What each princess needs warm, in the order of PrincessType.
struct PrincessWarmUp {
  std::vector<Effect> effects;
  bool padNumbers = false;  // the numbers that her pad panel shows
};

// clang-format off
const EnumArray<PrincessType, PrincessWarmUp> kPrincessWarmUps = {{{
    {{Laser, Mine, Attack_Up, CriticalUp_Blue}},
    {{Attack_Up_Red, Slash, Damage_Bounce, RedFlame}},
    {{PowerShot, Treatment, Weakness_Analysis}, true},
    {{Speed_Up, Speed_Up_Pink, Slash_2}},
    {{EarthQuake, FlameBall, Damage_Bounce_Pink}},
    {{Attack_Up_White, Cyclone, Recovery, Shock_Blue}},
    {{WindAttack, DefenceByShield, Orbital_No_Sound, Invincible}},
    {{Attack_Up_Black, CriticalUp_Black, ShockWave, Shock, PoisonSnake}},
    {{BloodFloor, SmokeFloor, EnergyFloor, YellowSmokeFloor, HealFloor, DefenceBySand}},
    {{IceFloor, BlackFloor, RemoveBuff, WindBlade}},
    {{RemoveBehavior, BloodShot, TargetFloor}},
    {{HurtByFloor, ColdWind, IceSpear}},
}}};

// Each effect with the enemies that use it.
constexpr std::pair<Effect, std::string_view> kEnemyEffects[] = {
    {Attack_Down,    "B AJ"},
    {Attack_Up,      "C E G L N W X Z AA AG AI Boss_H"},
    {Damage_Bounce,  "F M R S Boss_G"},
    {Speed_Up,       "H P Q W Y AH Boss_F"},
    {Treatment,      "I W AB AE Boss_B Boss_C Boss_E"},
    {Poison,         "I J Boss_H"},
    {RemoveBuff,     "AD"},
    {RemoveBehavior, "AM"},
    {Meteo,          "O AD"},
    {Blizard,        "S AM"},
    {Parasite,       "T"},
    {BloodSpear,     "U"},
    {NeedleRain,     "V AE"},
    {BlackPoison,    "AB"},
    {Invincible_Red, "AD AE AM"},
};
// clang-format on

constexpr Effect kCommonEffects[] = {Blood_1, Blood, Stun, Bleeding, Poison, Level_Up};

constexpr NumberKind kCommonNumbers[] = {NumberKind::Normal,      NumberKind::Heal,  NumberKind::Avoid,
                                         NumberKind::Stun_Resist, NumberKind::Stun,  NumberKind::Invincible,
                                         NumberKind::Bleeding,    NumberKind::Poison};

}  // namespace

void WarmUp::warm(std::span<const Effect> effects) {
  for (const Effect effect : effects) {
    if (!std::exchange(HT_LoadedEffect[effect], true)) Ani_Manager_Cntr::in(owner_.scene()).warmUp(effect);
  }
}

void WarmUp::ResourcePreLoad_Princess(PrincessType type) {
  warm(kPrincessWarmUps[type].effects);
  if (!kPrincessWarmUps[type].padNumbers) return;
  for (const NumberKind kind : kCommonNumbers) {
    if (kind != NumberKind::Invincible) DamageValue_Manager_Cntr::in(owner_.scene()).warmUp(onPanel(kind));
  }
}

void WarmUp::ResourcePreLoad_Enemy(std::string_view code) {
  for (const auto& [effect, users] : kEnemyEffects) {
    if (lists(splitWords(users), code)) warm({&effect, 1});
  }
}

void WarmUp::ResourcePreLoad_Common(std::span<const Wave> waves) {
  std::set<std::string_view> codes;
  for (const Wave& wave : waves) codes.insert(wave.begin(), wave.end());
  for (const std::string_view code : codes) {
    // The resources keep what making one has read, so the copy itself is not needed.
    Object& copy = owner_.scene().instantiate(fmt::format("Enemy/Enemy_{}", code), &owner_.scene()["FarAway"]);
    copy.hide();
    copy.destroy();
    ResourcePreLoad_Enemy(code);
  }
  warm(kCommonEffects);
  for (const NumberKind kind : kCommonNumbers) DamageValue_Manager_Cntr::in(owner_.scene()).warmUp(kind);
}

}  // namespace qv
