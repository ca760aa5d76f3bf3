// A battle as its units see it: its flow, its floors and the deeds of each princess. Its course is the manager's: a
// unit reports a fall, and the manager decides whether a wave or the battle is over.
#pragma once

#include <optional>

#include "battle/floors.h"
#include "data/dungeons.h"
#include "data/princess_types.h"
#include "engine/core/device.h"
#include "engine/scene/object.h"

namespace qv {

// One row of the result window.
struct SlotStatistics {
  std::optional<PrincessType> Type;  // none for an empty slot
  int Level = 0;                     // when she was placed
  float DealAmount = 0;
  float HurtAmount = 0;
  float ExpAmount = 0;
  float LevelAmount = 0;
  bool Die_YN = false;
};

// A floor takes its strength from whoever can lay it, even after she has fallen.
struct Caster {
  Handle<Object> unit;
  std::array<int, kSkillSlots> Skill_Level{};
};

class BattleState {
 public:
  Sortie sortie;  // as stored; read when the battle begins and again for its result
  int Wave = 0;   // from 0
  int TotalWaveCount = 0;
  DateTime BattleStartTime, BattleEndTime;

  Floors floors;
  EnumArray<PrincessType, Caster> casters;
  std::array<SlotStatistics, kTeamSize> slots;

  // What a floor is worth now, at its caster's level.
  float floorEffect(Floor floor, float onto = 0) const {
    const FloorRow& row = rowOf(floor);
    return row.worth(casters[row.caster].Skill_Level.at(static_cast<size_t>(row.slot)), onto);
  }
  const Handle<Object>& casterOf(Floor floor) const { return casters[rowOf(floor).caster].unit; }
  // A stat of one on side `on` as the floors that `reach` her leave it: each floor that changes it raises it by its
  // worth, up to its most, or for an enemy lowers it by its worth, to no less than nothing.
  template <class Reach>
  float floored(FloorOn on, Stat stat, float own, Reach reach) const {
    for (const Floor floor : allOf<Floor>()) {
      const FloorRow& row = rowOf(floor);
      if (row.on != on || !row.changes(stat) || !reach(floor)) continue;
      own = on == FloorOn::Enemies ? std::max(0.0f, own - floorEffect(floor))
                                   : std::min(floorEffect(floor, own), row.most);
    }
    return own;
  }

  // By a princess's number, 1 to 5.
  SlotStatistics& slot(int number) { return slots.at(static_cast<size_t>(number - 1)); }
  bool lastWave() const { return Wave == TotalWaveCount - 1; }
  bool battleEnded() const { return BattleEnd_YN; }

 private:
  friend class Battle_Manager_Cntr;
  friend class Forces;

  bool NextWave_YN = false;   // this wave has been reported cleared
  bool BattleEnd_YN = false;  // never goes back
  int EnemyBabyCount = 0;     // living enemies that are no bosses, and the last of them
  Handle<Object> EnemyLastBaby;
};

}  // namespace qv
