// The effect animations of a battle: how long each shows, and whether it follows what it is shown on.
#pragma once

#include <algorithm>
#include <array>

#include "battle/floors.h"
#include "data/enums.h"

namespace qv {

// Lists the effects, gives each a row of name, length and placement at the same index, and derives
// everything else from those two lists at compile time. An effect's number is therefore its row's
// place, and the floors' effects form one unbroken run that is turned into a Floor and back by
// subtracting or adding the run's start. The effects that pass in a moment are filtered out of the
// same rows, so a new effect joins them through its row alone.
enum class Effect {
  Blood_1,
  Weakness_Analysis,
  Attack_Up,
  Attack_Up_Black,
  Attack_Up_Red,
  Attack_Up_White,
  Attack_Down,
  Damage_Bounce,
  Damage_Bounce_Pink,
  Treatment,
  Speed_Up,
  Speed_Up_Pink,
  Transfer,
  Stun,
  Blood,
  Suck_Blood,
  Bleeding,
  Poison,
  Concentration,
  DefenceByShield,
  DefenceBySand,
  Slash,
  Slash_2,
  Laser,
  Mine,
  EarthQuake,
  PowerShot,
  Crash,
  Meteo,
  Blizard,
  BloodSpear,
  Shock,
  Shock_Blue,
  ShockWave,
  Parasite,
  NeedleRain,
  Orbital,
  // Has a row of its own but shares the pool of Orbital through pictureOf(), so a pool is looked
  // up by the picture and not by this value.
  Orbital_No_Sound,
  Cyclone,
  WindAttack,
  Invincible,
  Invincible_Red,
  RedFlame,
  FlameBall,
  Recovery,
  RemoveBuff,
  RemoveBehavior,
  BlackPoison,
  CriticalUp_Blue,
  CriticalUp_Black,
  Level_Up,
  PoisonSnake,
  // From here to HurtByFloor the order is that of Floor, with nothing between: effectOf() and
  // floorOf() only shift the index. An effect put inside this run would shift every floor after
  // it.
  BloodFloor,
  SmokeFloor,
  EnergyFloor,
  YellowSmokeFloor,
  IceFloor,
  BlackFloor,
  TargetFloor,
  HealFloor,
  HurtByFloor,
  WindBlade,
  BloodShot,
  ColdWind,
  IceSpear,
};

struct EffectRow {
  enum Placement { Free, Attached };
  // It shows until its owner gives it back.
  static constexpr float kLasting = 0;

  std::string_view name;
  // Zero is kept for kLasting, which passes() compares with exactly.
  float seconds;
  Placement placement;
};

// One row for each Effect, in the enum's order. A new effect goes in at the same place in both
// lists, or the rows after it describe their neighbours.
inline constexpr EffectRow kEffects[] = {
    {"Ani_Blood_1", 0.2f, EffectRow::Free},
    {"Ani_Weakness_Analysis", 0.5f, EffectRow::Attached},
    {"Ani_Attack_Up", 0.6f, EffectRow::Attached},
    {"Ani_Attack_Up_Black", 0.6f, EffectRow::Attached},
    {"Ani_Attack_Up_Red", 0.6f, EffectRow::Attached},
    {"Ani_Attack_Up_White", 0.6f, EffectRow::Attached},
    {"Ani_Attack_Down", 0.5f, EffectRow::Attached},
    {"Ani_Damage_Bounce", 1, EffectRow::Attached},
    {"Ani_Damage_Bounce_Pink", 1, EffectRow::Attached},
    {"Ani_Treatment", 0.6f, EffectRow::Attached},
    {"Ani_Speed_Up", 0.6f, EffectRow::Attached},
    {"Ani_Speed_Up_Pink", 0.6f, EffectRow::Attached},
    {"Ani_Transfer", 0.6f, EffectRow::Attached},
    {"Ani_Stun", 0.5f, EffectRow::Attached},
    {"Ani_Blood", 0.6f, EffectRow::Attached},
    {"Ani_Suck_Blood", 1, EffectRow::Attached},
    {"Ani_Bleeding", EffectRow::kLasting, EffectRow::Attached},
    {"Ani_Poison", EffectRow::kLasting, EffectRow::Attached},
    {"Ani_Concentration", 1, EffectRow::Attached},
    {"Ani_DefenceByShield", 0.2f, EffectRow::Attached},
    {"Ani_DefenceBySand", 0.2f, EffectRow::Attached},
    {"Ani_Slash", 0.2f, EffectRow::Free},
    {"Ani_Slash_2", 0.4f, EffectRow::Free},
    {"Ani_Laser", 0.6f, EffectRow::Free},
    {"Ani_Mine", 0.6f, EffectRow::Free},
    {"Ani_EarthQuake", 0.6f, EffectRow::Free},
    {"Ani_PowerShot", 0.3f, EffectRow::Free},
    {"Ani_Crash", 0.3f, EffectRow::Free},
    {"Ani_Meteo", 1, EffectRow::Free},
    {"Ani_Blizard", 0.4f, EffectRow::Free},
    {"Ani_BloodSpear", 0.4f, EffectRow::Free},
    {"Ani_Shock", 1, EffectRow::Free},
    {"Ani_Shock_Blue", 1, EffectRow::Free},
    {"Ani_ShockWave", 1, EffectRow::Free},
    {"Ani_Parasite", 1, EffectRow::Free},
    {"Ani_NeedleRain", 0.5f, EffectRow::Free},
    {"Ani_Orbital", 4, EffectRow::Free},
    {"Ani_Orbital_No_Sound", 4, EffectRow::Free},
    {"Ani_Cyclone", 0.8f, EffectRow::Free},
    {"Ani_WindAttack", 0.4f, EffectRow::Free},
    {"Ani_Invincible", 0.8f, EffectRow::Free},
    {"Ani_Invincible_Red", 0.8f, EffectRow::Free},
    {"Ani_RedFlame", 1.5f, EffectRow::Free},
    {"Ani_FlameBall", 1, EffectRow::Free},
    {"Ani_Recovery", 1, EffectRow::Free},
    {"Ani_RemoveBuff", 1, EffectRow::Free},
    {"Ani_RemoveBehavior", 1, EffectRow::Free},
    {"Ani_BlackPoison", 0.6f, EffectRow::Free},
    {"Ani_CriticalUp_Blue", 0.5f, EffectRow::Attached},
    {"Ani_CriticalUp_Black", 0.5f, EffectRow::Attached},
    {"Ani_Level_Up", 0.5f, EffectRow::Attached},
    {"Ani_PoisonSnake", 0.55f, EffectRow::Free},
    {"Ani_BloodFloor", 12, EffectRow::Attached},
    {"Ani_SmokeFloor", 12, EffectRow::Attached},
    {"Ani_EnergyFloor", 12, EffectRow::Attached},
    {"Ani_YellowSmokeFloor", 12, EffectRow::Attached},
    {"Ani_IceFloor", 12, EffectRow::Attached},
    {"Ani_BlackFloor", 12, EffectRow::Attached},
    {"Ani_TargetFloor", 12, EffectRow::Attached},
    {"Ani_HealFloor", 12, EffectRow::Attached},
    {"Ani_HurtByFloor", 10, EffectRow::Attached},
    {"Ani_WindBlade", 0.5f, EffectRow::Free},
    {"Ani_BloodShot", 1.4f, EffectRow::Free},
    {"Ani_ColdWind", 1, EffectRow::Attached},
    {"Ani_IceSpear", 1, EffectRow::Free},
};
// The argument is unnamed because only its type counts: it picks this table over that of another
// enum, such as NumberKind.
constexpr const auto& rowsOf(Effect) { return kEffects; }
// Catches a row left out or added at the end, but not two rows swapped in the middle, which leave
// the last name and the count as they were.
static_assert(rowOf(Effect::IceSpear).name == "Ani_IceSpear" && kCountOf<Effect> == indexOf(Effect::IceSpear) + 1);

// The effect whose template, object name and pool this one uses.
constexpr Effect pictureOf(Effect effect) { return effect == Effect::Orbital_No_Sound ? Effect::Orbital : effect; }

// The floors' effects stand in the floors' own order.
constexpr Effect effectOf(Floor floor) { return static_cast<Effect>(indexOf(Effect::BloodFloor) + indexOf(floor)); }
// With both ends of the run fixed, a floor added to only one of the enums stops the build.
static_assert(effectOf(Floor::HurtBy) == Effect::HurtByFloor);

constexpr std::optional<Floor> floorOf(Effect effect) {
  // Both ends belong to the run. IceFloor, at 56, lies 4 after BloodFloor, at 52, and so gives the
  // Floor with index 4; WindBlade, at 61, gives none.
  if (effect < Effect::BloodFloor || effect > Effect::HurtByFloor) return std::nullopt;
  return static_cast<Floor>(indexOf(effect) - indexOf(Effect::BloodFloor));
}

// Whether it shows for a moment and is gone, so that a last kill's slow motion would hold it over the fall; the floors
// keep their ground, and the orbital beam keeps pace with its blows.
constexpr bool passes(Effect effect) {
  // Going through pictureOf() leaves out the silent beam together with the one that sounds.
  return rowOf(effect).seconds != EffectRow::kLasting && !floorOf(effect) && pictureOf(effect) != Effect::Orbital;
}
// Worked out at compile time, since an array's size must be a constant: the first pass counts, the
// second fills. Both use the same test, so no element keeps its initial zero, which would read as
// Blood_1. Of 65 effects, 2 lasting, 9 floor and 2 orbital ones drop out, which leaves 52.
inline constexpr auto kPassingEffects = [] {
  constexpr auto every = allOf<Effect>();
  std::array<Effect, std::ranges::count_if(every, passes)> passing{};
  std::ranges::copy_if(every, passing.begin(), passes);
  return passing;
}();

}  // namespace qv
