// The nine floor effects: who lays each and what it is worth, which of them lie on the field, and their draining marks
// on the battle pad.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>

#include "data/princess_types.h"
#include "data/stats.h"
#include "engine/core/geometry.h"

namespace qv {

class Image;
class Object;

enum class Floor { Blood, Smoke, Energy, YellowSmoke, Ice, Black, Target, Heal, HurtBy };

// Whom a floor acts on.
enum class FloorOn {
  Team,     // raises numbers of each princess whom it reaches
  Enemies,  // lowers numbers of every enemy
  Taunt,    // its caster takes the blows meant for those whom it reaches, and holds out by more defence
};

// A floor is worth base + perLevel x its caster's level in that skill slot, even after she has fallen. A floor that
// reaches the whole field acts on everyone in the battle; the others only on the princesses who stand in the line.
struct FloorRow {
  std::string_view name;  // of its mark under "FloorBuff", and of the buff that lays it
  PrincessType caster;
  int slot;
  float base;
  float perLevel;
  bool wholeField;
  FloorOn on;
  // The stats that it changes, by its worth: none where it acts by a rule of its own.
  std::array<std::optional<Stat>, 2> stats = {};
  float most = std::numeric_limits<float>::infinity();  // that it raises a stat to

  // What it is worth at that level: onto + base + perLevel x level, summed in that order.
  constexpr float worth(int level, float onto = 0) const { return onto + base + perLevel * static_cast<float>(level); }
  constexpr bool changes(Stat stat) const { return std::ranges::find(stats, stat) != stats.end(); }
};

// clang-format off
inline constexpr FloorRow kFloors[] = {
    //                   caster            slot  base   per level  whole field  on
    {"BloodFloor",       PrincessType::I,  0,    10,    0.5f,      false,       FloorOn::Team,    {Stat::Blood_Percent, Stat::Bleeding_Percent}},
    {"SmokeFloor",       PrincessType::I,  1,    10,    0.5f,      false,       FloorOn::Team,    {Stat::Avoid_Percent}, 85},
    {"EnergyFloor",      PrincessType::I,  2,    10,    1,         false,       FloorOn::Team,    {Stat::Critical_Damage}},
    {"YellowSmokeFloor", PrincessType::I,  3,    0.1f,  0.01f,     false,       FloorOn::Team},     // the share of a blow that the sand stops
    {"IceFloor",         PrincessType::J,  3,    10,    2,         true,        FloorOn::Enemies},  // stamina, on each hit
    {"BlackFloor",       PrincessType::J,  4,    3,     0.1f,      true,        FloorOn::Team,    {Stat::Direct_Die_Percent}, 10},
    {"TargetFloor",      PrincessType::K,  4,    5,     0.5f,      true,        FloorOn::Enemies, {Stat::Avoid_Percent}},
    {"HealFloor",        PrincessType::I,  4,    5,     0.5f,      false,       FloorOn::Team},     // health, % every ten ticks
    {"HurtByFloor",      PrincessType::L,  4,    0.5f,  0.01f,     true,        FloorOn::Taunt},    // share of her defence
};
// clang-format on
constexpr const auto& rowsOf(Floor) { return kFloors; }

class Floors {
 public:
  // Takes the marks under "FloorBuff", whose places become the slots, and empties and hides them.
  void bind(const Object& floorBuff);
  void SettingFloorBuffMkar();

  bool on(Floor floor) const { return Floor_YN[floor]; }
  // Also fills its mark.
  void raise(Floor floor);
  void lower(Floor floor) { Floor_YN[floor] = false; }

  // One tick: drains the marks and packs those that are left.
  void CheckFloorBuffMark();

 private:
  EnumArray<Floor, bool> Floor_YN;
  EnumArray<Floor, Image*> marks_;
  std::array<Vec2, kCountOf<Floor>> arrFloorBuffMarkPosition{};
};

}  // namespace qv
