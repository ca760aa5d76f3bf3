/*
 * Builds both sides from templates and saved data, and keeps the waves and the units that fight.
 * For a battle, planWaves must come before SetBattleEnemy, which reads the wave that battle_.Wave
 * points to. The muster methods then collect the placed units by tag, and the regeneration ticks
 * and boss work on those lists, so a new wave needs a new muster. Story scenes use the same
 * placing methods with a cast in place of the team and the waves.
 */
#include "battle/forces.h"

#include <algorithm>

#include "battle/warm_up.h"
#include "data/item.h"
#include "data/keys.h"
#include "data/looks.h"
#include "engine/gfx/camera.h"
#include "tables/enemy_manager_cntr.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// Low enough that the actors stand clear of the dialogue window, and their faces above the portrait.
constexpr float kStoryCameraY = -1.7f;

// The shown units of one side, with their bars reset.
template <class Side>
std::vector<Handle<Side>> muster(Scene& scene, std::string_view tag) {
  // Handles and not pointers, because a unit may be destroyed while the list still names it; tick
  // and boss pass over the empty ones.
  std::vector<Handle<Side>> units;
  for (Object* object : scene.tagged(tag)) units.emplace_back(object->require<Side>())->SliderSetting();
  return units;
}

template <class Side>
void tick(const std::vector<Handle<Side>>& units) {
  for (const Handle<Side>& unit : units) {
    if (!unit) continue;
    unit->StaminaRegen();
    unit->SliderUpdate();
  }
}

void dismiss(Scene& scene, std::string_view tag) {
  for (Object* unit : scene.tagged(tag)) unit->destroy();
}

}  // namespace

Princess_Cntr& Forces::placePrincess(PrincessType type, std::string_view point, std::string name) {
  auto& princess = place("Princess/Princess_" + nameOf(type), "Team", point, std::move(name)).require<Princess_Cntr>();
  princess.PrincessClass = Princess::getAllStat(owner_.prefs(), type);
  return princess;
}

Enemy_Cntr& Forces::placeEnemy(const std::string& code, std::string_view point, std::string name) {
  return place("Enemy/Enemy_" + code, "EnemyTeam", point, std::move(name)).require<Enemy_Cntr>();
}

Object& Forces::place(const std::string& unit, std::string_view team, std::string_view point, std::string name) {
  Scene& scene = owner_.scene();
  Object& made = scene.instantiate(unit, &scene[team]);
  made.name = std::move(name);
  // The unit hangs under its team's object but is put at a world position, so the team's own place
  // does not shift it.
  made.setWorldPosition(scene["PositionPoint"][point].position);
  return made;
}

void Forces::hidePanels() {
  for (const char* panel : {"Support", "Tager"}) owner_.scene()["CanvasPad"][panel].hide();
}

void Forces::SetBattlePrincess(WarmUp& warmUp) {
  hidePanels();
  const TeamType team = named<TeamType>(owner_.prefs().getString(keys::TeamType)).value_or(TeamType::A);
  for (const BattlePosition position : allOf<BattlePosition>()) {
    const auto type = named<PrincessType>(Item::stored(owner_.prefs(), keys::teamSlot(team, position)).Type2);
    // A place whose stored name is no princess type stays empty, and closeRanks deals with the gap
    // afterwards.
    if (!type) continue;
    enlist(*type, position);
    warmUp.ResourcePreLoad_Princess(*type);
  }
  closeRanks();
}

void Forces::enlist(PrincessType type, BattlePosition position) {
  // Numbers count from 1 while positions count from 0. The tag place has a point with a name of
  // its own, yet its princess is still called by number.
  const int number = static_cast<int>(indexOf(position)) + 1;
  const std::string point = position == BattlePosition::Tag ? "Tag" : std::to_string(number);
  Princess_Cntr& princess = placePrincess(type, "PositionPoint_Princess_" + point, fmt::format("Princess_{}", number));
  princess.Princess_No = number;
  princess.Princess_Position = position;
  if (position == BattlePosition::Support) princess.team().SetSupportPrincessActionMenu(type);
  if (PadPanel* panel = princess.team().panelAt(position)) panel->seat(type);
  princess.GetBattleStat();

  // Replaces the whole row, so figures not named here go back to their defaults.
  battle_.slot(number) = {.Type = type, .Level = princess.PrincessClass.LV};
  Caster& caster = battle_.casters[type];
  caster.unit = princess.object();
  // The levels are copied, so they can be read without going through the unit.
  std::copy_n(princess.PrincessClass.Skill_Level.begin(), kSkillSlots, caster.Skill_Level.begin());
}

void Forces::closeRanks() {
  using enum BattlePosition;
  TeamControl_Manager_Cntr& team = TeamControl_Manager_Cntr::in(owner_.scene());
  team.CheckPrincessPosition();
  // Two rounds, because filling the front can open the middle. With middle and back taken, the
  // first step does nothing, the second moves the middle one to the front and the third brings up
  // the back one. Positions are checked after each step so that the next one sees the move.
  for (const auto& [gap, behind] : {std::pair{Middle, Back}, {Front, Middle}, {Middle, Back}, {Front, Middle}}) {
    if (!team.at(gap) && team.at(behind)) team.princessAt(behind)->MoveRight();
    team.CheckPrincessPosition();
  }
}

bool Forces::planWaves() {
  Enemy_Manager_Cntr& enemies = Enemy_Manager_Cntr::in(owner_.scene());
  const std::vector<Wave> floor = wavesOf(enemies.GetFloorEnemyList());
  const int floors = battle_.sortie.dungeon == Dungeon::UNLIMITED ? 1 : battle_.sortie.multiplier;
  // A floor of three waves with a multiplier of 2 gives six. The waves are added to those already
  // held, so this is meant to run once for a battle.
  for (int n = 0; n < floors; ++n) waves_.insert(waves_.end(), floor.begin(), floor.end());
  battle_.TotalWaveCount = static_cast<int>(waves_.size());
  const auto isKnown = [&](const std::string& code) { return enemies.MakeEnemyClass(code) != nullptr; };
  // False when no wave is left from the current one on, which covers an empty floor, or when an
  // enemy code is unknown. One copy of the floor is enough to test, as the repeats are the same.
  return battle_.Wave < battle_.TotalWaveCount &&
         std::ranges::all_of(floor, [&](const Wave& wave) { return std::ranges::all_of(wave, isKnown); });
}

std::span<const Wave> Forces::comingWaves() const {
  constexpr size_t kMostWaves = 15;
  // The start is held to the size, since subspan may not begin past the end. Of 500 waves, wave
  // 490 gives the last ten and wave 100 gives fifteen. The span points into waves_, so it must not
  // be kept across planWaves.
  const auto rest = std::span(waves_).subspan(std::min(static_cast<size_t>(battle_.Wave), waves_.size()));
  return rest.first(std::min(rest.size(), kMostWaves));
}

void Forces::SetBattleEnemy() {
  if (battle_.Wave >= std::ssize(waves_)) return;
  Scene& scene = owner_.scene();
  TeamControl_Manager_Cntr::in(scene).InitAction();
  battle_.NextWave_YN = false;
  int number = 0;
  for (const std::string& code : waves_.at(static_cast<size_t>(battle_.Wave))) {
    // Taken before the count goes up, while the names below use it after: the first enemy has
    // position 0 and number 1.
    const auto position = static_cast<BattlePosition>(number++);
    Enemy_Cntr& enemy =
        placeEnemy(code, fmt::format("PositionPoint_Enemy_{}", number), fmt::format("Enemy_{}", number));
    if (enemy.standsApart()) enemy.object().setWorldPosition(standPoint(scene, enemy.apartAt()));
    enemy.Enemy_No = number;
    enemy.Enemy_Position = position;
    enemy.EnemyClass = Enemy_Manager_Cntr::in(scene).getStat_Enemy(code, battle_.Wave);
    enemy.GetBattleStat();
  }
  EnemyTeamControl_Manager_Cntr::in(scene).settle();
}

void Forces::musterPrincesses() { Princesses = muster<Princess_Cntr>(owner_.scene(), "Princess"); }

void Forces::musterEnemies() { Enemies = muster<Enemy_Cntr>(owner_.scene(), "Enemy"); }

void Forces::standBy() {
  TeamControl_Manager_Cntr::in(owner_.scene()).InitAction();
  EnemyTeamControl_Manager_Cntr::in(owner_.scene()).InitAction();
}

Enemy_Cntr* Forces::boss() const {
  const auto found = std::ranges::find_if(Enemies, [](const auto& enemy) { return enemy && enemy->isBoss(); });
  return found == Enemies.end() ? nullptr : found->get();
}

void Forces::cheer() { TeamControl_Manager_Cntr::in(owner_.scene()).cheer(); }

void Forces::CheckEnemyBabyCount() {
  battle_.EnemyBabyCount = 0;
  for (Object* object : owner_.scene().tagged("Enemy")) {
    const auto& enemy = object->require<Enemy_Cntr>();
    if (enemy.HP <= 0 || enemy.isBoss()) continue;
    ++battle_.EnemyBabyCount;
    // Ends as the last one counted. With a count of 0 it keeps its former value, so the count has
    // to be read first.
    battle_.EnemyLastBaby = object;
  }
}

void Forces::StaminaRegen_Princess() { tick(Princesses); }

void Forces::StaminaRegen_Enemy() { tick(Enemies); }

void Forces::SetStoryPrincess(const StoryCast& cast) {
  hidePanels();
  owner_.scene().camera()->object().position.y = kStoryCameraY;
  dismiss(owner_.scene(), "Princess");
  // A practice blow is for the first of those who stand across the field.
  const auto across = [](const StoryActor& actor) { return contains(actor.point, "Enemy"); };
  const auto partner = std::ranges::find_if(cast, across);
  for (const StoryActor& actor : cast) {
    // Unlike a team place, an unknown name is not skipped here: value() throws.
    const PrincessType type = named<PrincessType>(actor.type).value();
    Princess_Cntr& princess = placePrincess(type, actor.point, actorName(type));
    if (across(actor)) {
      princess.object().scale.x *= -1;
    } else if (partner != cast.end()) {
      // The mark lies kStrikingDistance short of the partner on the x axis. With nobody across the
      // field it is left as it was.
      princess.animator().mark = owner_.scene()["PositionPoint"][partner->point].position.x - kStrikingDistance;
    }
    princess.GetBattleStat();
    princess.canvas().hide();
  }
}

void Forces::SetStoryEnemy(const StoryCast& cast) {
  dismiss(owner_.scene(), "Enemy");
  for (const StoryActor& actor : cast) placeEnemy(actor.type, actor.point, "Enemy" + actor.type).canvas().hide();
}

}  // namespace qv
