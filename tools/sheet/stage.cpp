/*
 * Puts a chosen team and chosen enemies into a battle and takes away what would set them going.
 * setTheStage has pickTheTeam write the team to the prefs before the Battle scene starts, then
 * cancels two timers and has lineUpEnemies replace the scene's enemies. Both sides go through
 * harden, and GetBattleStat follows once the stats are written.
 */
#include "sheet/stage.h"

#include "battle/battle_manager_cntr.h"
#include "data/item.h"
#include "data/keys.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::sheet {
namespace {

constexpr float kHealth = 90000, kAttack = 400, kPoints = 5;

// Wipes whatever the unit came with, so any other stat it needs, such as Max_Behavior, has to be
// set after this call.
void harden(Stats& stats) {
  stats = {};
  stats[Stat::Max_HP] = kHealth;
  stats[Stat::Physics_Damage] = kAttack;
  stats[Stat::Critical_Percent] = 25;
}

void lineUpEnemies(Scene& scene, const std::vector<std::string>& codes) {
  scene["EnemyTeam"].destroyChildren();
  for (int number = 1; const std::string& code : codes) {
    auto& enemy = scene.instantiate("Enemy/Enemy_" + code, &scene["EnemyTeam"]).require<Enemy_Cntr>();
    enemy.object().name = fmt::format("Enemy_{}", number);
    // The name has to be set first, since an enemy that does not stand apart finds its place by
    // it: the first stands at the point for "Enemy_1".
    enemy.object().position = standPoint(scene, enemy.standsApart() ? enemy.apartAt() : enemy.object().name);
    enemy.Enemy_Position = static_cast<BattlePosition>(number - 1);
    enemy.Enemy_No = number++;
    harden(enemy.EnemyClass.stats);
    enemy.GetBattleStat();
  }
  EnemyTeamControl_Manager_Cntr::in(scene).settle();
}

}  // namespace

void pickTheTeam(Prefs& prefs, std::string_view team, TeamType side) {
  if (team.size() < kTeamSize) throw std::runtime_error("a team has five slots");
  for (int slot = 0; slot < kTeamSize; ++slot) {
    const auto type = named<PrincessType>(team.substr(static_cast<size_t>(slot), 1));
    // An empty slot is written too, or the princess of an earlier team would stay in it.
    prefs.setString(keys::teamSlot(side, static_cast<BattlePosition>(slot)), type ? teamToken(*type) : "");
    if (!type) continue;
    prefs.setString(keys::princess(*type), freshPrincessRecord(*type, 1));
    // "ABDCE2" gives skin 2 to every princess of the team; without a number the skin is 0.
    prefs.setInt(keys::skin(*type), parseInt(team.substr(kTeamSize)).value_or(0));
  }
}

void setTheStage(playtest::Driver& driver, const Casting& casting) {
  if (!driver.running()) driver.run("start Main\nset Day int 1000\nset DungeonType text A");
  pickTheTeam(driver.prefs(), casting.team);
  driver.start("Battle");
  Scene& scene = driver.scene();
  Battle_Manager_Cntr& battle = Battle_Manager_Cntr::in(scene);
  // The start has to be pending before the next line can cancel it.
  driver.until(2, [&] { return battle.pending("BattleStart"); });
  for (const char* timer : {"BattleStart", "StaminaRegen_Princess"}) battle.cancel(timer);
  battle.SetBattleBackGround(casting.backdrop);
  for (Princess_Cntr* princess : TeamControl_Manager_Cntr::in(scene).princesses()) {
    Stats& stats = princess->PrincessClass.stats;
    harden(stats);
    stats[Stat::Max_Behavior] = stats[Stat::Start_Behavior] = kPoints;
    princess->GetBattleStat();
    princess->SliderUpdate();
  }
  TeamControl_Manager_Cntr::in(scene).TagTime = 0;
  lineUpEnemies(scene, casting.enemies);
  driver.wait(0.6f);
}

}  // namespace qv::sheet
