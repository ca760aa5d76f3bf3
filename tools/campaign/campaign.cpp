/*
 * Plays the game through the driver as a player would: strengthen the team in the lobby, go on a
 * sortie, fight floor after floor, go home. Each battle is summed up as an entry in the ledger,
 * and the ledger in turn decides what comes next: whether to train elsewhere, start a dungeon over
 * or give up. Progress itself is read afresh from the prefs. A battle that outlasts its time is
 * watched a little longer, to tell a slow one, which counts as not won, from one that stands
 * still, which throws.
 */
#include "campaign/campaign.h"

#include <algorithm>
#include <map>

#include "battle/battle_manager_cntr.h"
#include "campaign/growth.h"
#include "data/common.h"
#include "data/keys.h"
#include "engine/core/strings.h"
#include "tables/floors.h"
#include "units/enemy/enemy_cntr.h"
#include "units/enemy/enemy_team_control_manager_cntr.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv::campaign {
namespace {

constexpr float kLongestBattle = 900;
// She goes home when she has lost, and otherwise after that many floors; on the first days, after each.
constexpr int kFloorsPerSortie[TotalChapterCount] = {3, 10};
constexpr int kFirstDays = 6;
// After that many losses on one floor she makes a sortie to the dungeon before. If that does not help, she starts the
// dungeon over for more of its loot; those of chapter 2 are too long for that.
constexpr int kLossesBeforeTraining = 3;

float bloodshed(const BattleState& field) {
  float damage = 0;
  for (const SlotStatistics& slot : field.slots) damage += slot.DealAmount + slot.HurtAmount;
  return damage;
}

// Whether anyone acts: a blow lands, or somebody spends a point or changes her motion. Health that only grows back,
// and stamina that fills, go on in a battle that is stuck as well.
class Stir {
 public:
  // Takes over the driver's watcher and calls the former one first, so that both see each look.
  // The destructor puts it back, so nested watchers must end in reverse order. The lambda holds
  // `this`, which is why a Stir cannot be copied.
  Stir(Driver& driver, const BattleState& field)
      : driver_(driver), field_(field), bloodshed_(bloodshed(field)), outer_(std::exchange(driver.watcher, {})) {
    driver_.watcher = [this] {
      if (outer_) outer_();
      look();
    };
  }
  ~Stir() { driver_.watcher = std::move(outer_); }
  Stir(const Stir&) = delete;
  Stir& operator=(const Stir&) = delete;

  // Damage is compared as a total since construction, so blows need not be caught by a look.
  bool seen() const { return seen_ || bloodshed(field_) != bloodshed_; }

 private:
  struct Pose {
    float points;
    std::string motion;
  };

  void look() {
    // The watcher may be called while no battle is loaded, and then there are no teams to ask for.
    if (!driver_.running() || !driver_.scene().find("Battle_Manager")) return;
    std::map<const Unit*, Pose> now;
    const auto note = [&](const Unit& unit, std::string_view motion) {
      now[&unit] = {unit.Behavior, std::string(motion)};
    };
    for (const Princess_Cntr* princess : TeamControl_Manager_Cntr::in(driver_.scene()).princesses()) {
      note(*princess, princess->animator().state());
    }
    for (const Enemy_Cntr* enemy : EnemyTeamControl_Manager_Cntr::in(driver_.scene()).enemies()) {
      note(*enemy, enemy->object().animator().state());
    }
    for (const auto& [unit, pose] : now) {
      const auto before = poses_.find(unit);
      // A unit seen for the first time has nothing to be compared with and is no sign of action.
      if (before == poses_.end()) continue;
      // Only a fall in points counts: from 3.0 to 3.2 she merely gains, from 3.2 to 1.2 she has
      // spent some.
      seen_ |= pose.points < before->second.points || pose.motion != before->second.motion;
    }
    poses_ = std::move(now);
  }

  Driver& driver_;
  const BattleState& field_;
  float bloodshed_;
  std::function<void()> outer_;
  std::map<const Unit*, Pose> poses_;
  bool seen_ = false;
};

std::string describe(const Unit& unit, std::string_view name, std::string_view state) {
  std::string marks;
  for (const Mark mark : allOf<Mark>()) {
    if (unit.marks.on(mark)) marks += " " + nameOf(mark);
  }
  return fmt::format(
      "{} at {:.0f} of {:.0f} health, {:.0f} stamina (+{:.1f} a tick, {} ticks) and {:.1f} points, {} in "
      "\"{}\"{}{}",
      name, unit.HP, unit.HP_MAX, unit.ST, unit.stats[Stat::ST_Regen], unit.TicCount, unit.Behavior,
      nameOf(unit.Status), state, marks.empty() ? "" : ", marked", marks);
}

// Who stands where and does what, and who holds each side's lock: what a battle that stands still is stuck in.
std::string describeField(Scene& scene, const BattleState& field) {
  const TeamControl_Manager_Cntr& team = TeamControl_Manager_Cntr::in(scene);
  const EnemyTeamControl_Manager_Cntr& foes = EnemyTeamControl_Manager_Cntr::in(scene);
  // Waves count from 0 in the field and from 1 in the text.
  std::string text = fmt::format("time at x{}, wave {} of {}{}; the team's lock {} {}, the enemies' {} {}{}",
                                 scene.timeScale(), field.Wave + 1, field.TotalWaveCount,
                                 field.battleEnded() ? ", ended" : "", team.TeamAttack_Status ? "held by" : "free,",
                                 team.TeamAttack_No, foes.attacking() ? "held by" : "free,", foes.EnemyTeamAttack_No,
                                 foes.EnemyTeamEffect_Status ? " with a script running" : "");
  for (const Princess_Cntr* princess : team.princesses()) {
    text += fmt::format("\n  princess {}: {}, {}", princess->Princess_No,
                        describe(*princess, nameOf(princess->Princess_Type), princess->animator().state()),
                        princess->dead() ? "fallen" : "in the " + nameOf(princess->Princess_Position));
  }
  for (const Enemy_Cntr* enemy : foes.enemies()) {
    text += fmt::format("\n  enemy {}: {}", enemy->Enemy_No,
                        describe(*enemy, enemy->Enemy_Type, enemy->object().animator().state()));
  }
  return text;
}

}  // namespace

// Returns true on a result and false when the battle is merely long, and throws Failure when
// nobody has acted during the last look. A Failure from fight() is taken as time running out, so
// its own message is lost.
bool fightToAResult(Driver& driver, const BattleState& field, float reaction, const std::function<bool()>& enough) {
  constexpr float kLastLook = 60;
  const auto endsWithin = [&](float seconds) {
    try {
      fight(driver, seconds, reaction, enough);
      return true;
    } catch (const Failure&) {
      return false;
    }
  };
  if (endsWithin(kLongestBattle)) return true;
  // Made only after the long stretch, so that action early in the battle cannot hide that it is
  // stuck now.
  const Stir stir(driver, field);
  if (endsWithin(kLastLook)) return true;
  if (!stir.seen()) throw Failure("the battle stands still: " + describeField(driver.scene(), field));
  return false;
}

namespace {

// Keeps references to the driver, plan and ledger, so all three must outlive it.
class Campaign {
 public:
  Campaign(Driver& driver, const Plan& plan, Ledger& ledger) : driver_(driver), plan_(plan), ledger_(ledger) {}

  bool play() {
    driver_.start();
    arriveInLobby(driver_);
    // Starts from the chapters already over, so a game that resumes in a later chapter does not
    // report the earlier ones again. If several end at once, each is reported in turn.
    for (int ended = chaptersOver();; arriveInLobby(driver_)) {
      for (; ended < chaptersOver(); ++ended) {
        if (plan_.onChapterEnd) plan_.onChapterEnd(driver_, ended + 1);
      }
      if (done()) return true;
      // Asked only after done(), so a plan that is fulfilled succeeds whatever the losses.
      if (lossesOnLastFloor() >= kMostTries) return false;
      plan_.neglectful ? emptyBag(driver_) : strengthen(driver_);
      closeStatus(driver_);
      sortie();
      pressSoon(driver_, "ButtonClick_GoToLobby");
    }
  }

 private:
  const Prefs& prefs() const { return driver_.prefs(); }
  int chapter() const { return prefs().getInt(keys::Chapter); }
  int day() const { return prefs().getInt(keys::Day); }

  bool done() const {
    if (plan_.toTheEnd) {
      const Battle* last = ledger_.empty() ? nullptr : &ledger_.back();
      // Judged by the last battle alone: it must have cleared the bottom floor of S, not just one
      // of its waves of teams.
      return last && last->clearsFloor() && last->dungeon == Dungeon::S && last->floor == rowOf(Dungeon::S).floors;
    }
    if (std::ssize(roster(prefs())) == TotalPrincessCount || chapter() >= plan_.chapter) return true;
    // Chapters count from 0 here. With a plan of chapter 2 and day 10, play stops once chapter()
    // is 1 and the day is 10 or later, or as soon as chapter() reaches 2.
    return chapter() == plan_.chapter - 1 && plan_.day && day() >= *plan_.day;
  }

  int chaptersOver() const { return campaign::chaptersOver(prefs()); }

  int lossesOnLastFloor() const {
    // A win, even in another dungeon, resets this to 0, so training that succeeds is followed by a
    // fresh try at the frontier.
    if (ledger_.empty() || ledger_.back().won) return 0;
    return lossesSinceCleared(ledger_, ledger_.back().dungeon, ledger_.back().floor);
  }

  // The deepest that is open in the story's chapter.
  Dungeon frontier() const {
    Dungeon deepest = chapter() == 0 ? Dungeon::A : Dungeon::J;
    for (const Dungeon dungeon : kEveryDungeon) {
      // Climbs one step whenever the dungeon after the deepest so far is open. There is a single
      // pass, so kEveryDungeon has to list each dungeon later than the one it follows.
      if (rowOf(dungeon).after == deepest && Common::getDungeonOpenYN(prefs(), dungeon)) deepest = dungeon;
    }
    return deepest;
  }

  void sortie() {
    const Dungeon goal = frontier();
    const size_t company = roster(prefs()).size();
    // In chapter 0 that is one floor up to day 6 and three from day 7 on; in the next chapter it
    // is ten.
    const int floors = chapter() == 0 && day() <= kFirstDays ? 1 : kFloorsPerSortie[chapter()];
    const int losses = lossesOnLastFloor();
    const bool stuck = losses > 0 && losses % kLossesBeforeTraining == 0;
    const bool startsOver = stuck && losses > kLossesBeforeTraining && chapter() == 0;
    // With three losses she goes to the dungeon before. With six, she starts the goal over in
    // chapter 0, but trains again in the next chapter. Four or five losses mean a plain new try. A
    // goal with none before it is simply tried again.
    setOut(driver_, stuck && !startsOver ? rowOf(goal).after.value_or(goal) : goal, startsOver);
    for (int fought = 1; clearFloor() && fought < floors; ++fought) {
      // A newly opened dungeon or a new princess ends the sortie early, so that the next one can
      // make use of it.
      const bool news = frontier() != goal || roster(prefs()).size() != company;
      if (news || done() || !driver_.object("Button_NextStage").shown()) return;
      goOn("NextStage");
    }
  }

  bool clearFloor() {
    // A floor may hold several teams, each a battle of its own in the ledger. The loop ends at the
    // first loss or when the floor is cleared.
    for (;; goOn("NextTeam")) {
      const Battle& battle = ledger_.emplace_back(fightBattle(driver_, plan_.reaction));
      if (plan_.onBattle) plan_.onBattle(battle);
      if (!battle.won || battle.clearsFloor()) return battle.won;
    }
  }

  void goOn(std::string_view handler) {
    // The handle turns empty once the old battle's manager is gone. Without the wait,
    // fightBattle() could read the field of the battle just finished.
    const Handle<Object> oldScene = driver_.object("Battle_Manager");
    pressSoon(driver_, handler);
    if (!driver_.until(5, [&] { return !oldScene; })) throw Failure(fmt::format("{} began no battle", handler));
  }

  Driver& driver_;
  const Plan& plan_;
  Ledger& ledger_;
};

// What share of her health the boss still has, as her bar shows it.
float keptByTheBoss(Driver& driver) {
  float kept = 0;
  for (const Unit* enemy : TeamControl_Manager_Cntr::in(driver.scene()).enemies().everyone()) {
    if (static_cast<const Enemy_Cntr*>(enemy)->isBoss() && enemy->HP_MAX > 0) {
      // Health below zero counts as none, and of several bosses the healthiest one counts.
      kept = std::max(kept, std::max(enemy->HP, 0.0f) / enemy->HP_MAX);
    }
  }
  return kept;
}

}  // namespace

bool play(Driver& driver, const Plan& plan, Ledger& ledger) { return Campaign(driver, plan, ledger).play(); }

int chaptersOver(const Prefs& prefs) {
  // The comparison adds 1 when the roster is full, since the last chapter ends with that and not
  // with a higher number; the cap keeps the sum in range.
  return std::min(prefs.getInt(keys::Chapter) + (std::ssize(roster(prefs)) == TotalPrincessCount), TotalChapterCount);
}

Battle fightBattle(Driver& driver, float reaction) {
  // Lets the scene run a frame before the field is read.
  driver.frame();
  const Battle_Manager_Cntr& field = Battle_Manager_Cntr::in(driver.scene());
  Battle battle{.dungeon = field.sortie.dungeon.value(),
                .floor = field.sortie.clearCount + 1,
                .team = named<TeamType>(driver.prefs().getString(keys::TeamType)).value_or(TeamType::A),
                .day = driver.prefs().getInt(keys::Day)};
  // The list counts floors from 0, the ledger from 1.
  battle.boss = contains(FloorEnemyList(battle.dungeon, battle.team, battle.floor - 1), "Boss_");
  float health = 0;
  int members = 0;
  for (const SlotStatistics& slot : field.slots) {
    // Empty slots are skipped, so that they do not lower the average defence. The level is the
    // highest of the team, the health its sum.
    if (!slot.Type) continue;
    battle.level = std::max(battle.level, slot.Level);
    const Stats stats = Princess::getAllStat(driver.prefs(), *slot.Type).stats;
    health += stats[Stat::Max_HP];
    battle.defence += stats[Stat::Physics_Defence];
    ++members;
  }
  if (members > 0) battle.defence /= static_cast<float>(members);

  const auto began = driver.device().elapsed;
  const bool ended = fightToAResult(driver, field, reaction);
  // A battle still going has no result to leave from, so the options are opened before play()
  // presses for the lobby.
  if (!ended) pressSoon(driver, "ButtonClick_OpenOptionWindow");
  battle.seconds = std::chrono::duration<float>(driver.device().elapsed - began).count();
  // The title is read only if the battle ended. Any title but that of defeat, in the game's
  // current language, is a win.
  battle.won = ended && driver.object("DungeonResultWindow/Result/Txt_Title").text().get() !=
                            driver.game().words().text("BATTLE_RESULT_FAIL");
  for (const SlotStatistics& slot : field.slots) {
    battle.fallen += slot.Die_YN;
    // Damage as a share of the whole team's health: 300 and 500 out of 2000 make 0.4. With healing
    // it can pass 1.
    battle.wear += slot.HurtAmount / health;
  }
  battle.wave = field.Wave + 1;
  // Left unset when the team lost before the last wave.
  if (battle.boss && (battle.won || field.lastWave())) battle.bossKept = battle.won ? 0 : keptByTheBoss(driver);
  return battle;
}

}  // namespace qv::campaign
