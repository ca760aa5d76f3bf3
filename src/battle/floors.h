// The nine floor effects: which of them lie on the field, and their draining marks on the battle pad.
#pragma once

#include "data/enums.h"
#include "engine/core/geometry.h"

namespace qv {

class Image;
class Object;

enum class Floor { Blood, Smoke, Energy, YellowSmoke, Ice, Black, Target, Heal, HurtBy };
inline constexpr NameRow kFloors[] = {{"BloodFloor"},       {"SmokeFloor"}, {"EnergyFloor"},
                                      {"YellowSmokeFloor"}, {"IceFloor"},   {"BlackFloor"},
                                      {"TargetFloor"},      {"HealFloor"},  {"HurtByFloor"}};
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
