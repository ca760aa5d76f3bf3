// The real scene "Battle", and both sides of it.
#pragma once

#include "battle/battle_manager_cntr.h"
#include "battle/effects/ani_manager_cntr.h"
#include "data/item.h"
#include "shell/scene_flow.h"
#include "support/game.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::test {

class BattleTest : public GameTest {
 protected:
  Battle_Manager_Cntr& battle() { return Battle_Manager_Cntr::in(scene()); }
  TeamControl_Manager_Cntr& team() { return TeamControl_Manager_Cntr::in(scene()); }
  EnemyTeamControl_Manager_Cntr& enemyTeam() { return EnemyTeamControl_Manager_Cntr::in(scene()); }
  // Both throw Missing for one who is gone.
  Princess_Cntr& princess(int number) { return *Handle<Princess_Cntr>(team().princess(number)); }
  Enemy_Cntr& enemy(int number = 1) { return *Handle<Enemy_Cntr>(enemyTeam().enemy(number)); }

  void seat(int slot, PrincessType type) { prefs().setString(keys::teamSlot(slot), teamToken(type)); }

  // On the next floor of dungeon A, without a story.
  void startBattle() {
    prefs().setInt(keys::Day, kQuietDay);
    prefs().setString(keys::DungeonType, nameOf(Dungeon::A));
    driver_.start(kBattleScene);
  }

  // Takes the place of the wave, front first.
  void placeEnemies(std::initializer_list<std::string_view> codes, const Stats& stats) {
    Object& parent = object("EnemyTeam");
    parent.destroyChildren();
    for (int number = 1; const std::string_view code : codes) {
      Object& made = scene().instantiate(fmt::format("Enemy/Enemy_{}", code), &parent);
      made.name = fmt::format("Enemy_{}", number);
      made.position = standPoint(scene(), made.name);
      auto& unit = made.require<Enemy_Cntr>();
      unit.Enemy_Position = static_cast<BattlePosition>(number - 1);
      unit.Enemy_No = number++;
      unit.EnemyClass.stats = stats;
      unit.GetBattleStat();
    }
    // As a wave does when it appears: everyone where they rest.
    enemyTeam().settle();
  }

  template <class Side>
  static void fell(Side& unit) {
    unit.HP = 0;
    unit.Die();
  }
  void fellEnemies() {
    for (Enemy_Cntr* each : enemyTeam().enemies()) fell(*each);
  }
  // The stun's stars over a unit: their ring, and their burst if it still hangs on it.
  int starsOver(Unit& unit) {
    int shown = unit.canvas()["Status_Mark/Ani_Confusion"].shown() ? 1 : 0;
    for (Object* effect : scene().tagged(kEffectTag)) {
      if (effect->name == "Ani_Stun" && effect->shown() && effect->parent() == &unit.object()) ++shown;
    }
    return shown;
  }
};

}  // namespace qv::test
