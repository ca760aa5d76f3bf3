/*
 * Runs the course of a battle up to its result. onStart() places the princesses and the first
 * enemies behind a black cover and starts the opening story; BattleStart_Slow() then sets the
 * princesses ticking and leads to BattleStart(), which runs once for each wave. Units report
 * falls, and the manager decides from who is left whether to go on to NextWave() or to
 * BattleEnd(). BattleEnd_YN is the shared brake: once stopTheClock() has set it, delayed calls
 * that were already waiting start no further wave.
 */
#include "battle/battle_manager_cntr.h"

#include <algorithm>

#include "battle/boss_entrance.h"
#include "battle/timers.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "services/admob_manager_cntr.h"
#include "services/gpgs.h"
#include "shell/shell.h"
#include "story/chat_manager_cntr.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

constexpr float kTick = 0.1f;
constexpr float kCoverFade = 0.5f;

// The endless dungeon goes on from the best wave so far, rounded down to ten.
int firstEndlessWave(const Prefs& prefs) {
  // Integer division drops the last digit: a best of 37 gives 37 / 10 = 3, then wave 30. The clamp
  // keeps a negative value at 0 and the start below UNLIMITEDStage.
  return std::clamp(prefs.getInt(keys::bestClearCount(Dungeon::UNLIMITED)), 0, UNLIMITEDStage - 1) / 10 * 10;
}

}  // namespace

Battle_Manager_Cntr& Battle_Manager_Cntr::in(Scene& scene) {
  return scene["Battle_Manager"].require<Battle_Manager_Cntr>();
}

void Battle_Manager_Cntr::onCreate() {
  readSortie();
  potions_.emplace(scene()["CanvasPad/Buff"]);
  floors.bind(scene()["CanvasPad/Buff/FloorBuff"]);
  result_.bind(scene()["CanvasResult/DungeonResultWindow"]);
}

const Sortie& Battle_Manager_Cntr::readSortie() {
  sortie = Sortie::stored(prefs());
  // A stored multiplier of 0 counts as 1, and one above the limit as the limit. The returned
  // reference is to the member, so the next read overwrites what a caller holds.
  sortie.multiplier = std::clamp(sortie.multiplier, 1, Max_Multy_Count);
  return sortie;
}

// The princesses are placed before the check that looks for them by tag. If that check fails, the
// method leaves for the lobby with the cover still black, so the player sees no half-built field.
void Battle_Manager_Cntr::onStart() {
  prefs().setString(keys::TargetScene, "");
  setCover(scene(), 1);
  if (endless() && sortie.mode == 0) Wave = firstEndlessWave(prefs());
  forces_.SetBattlePrincess(warmUp_);
  // A damaged save may name a battle that nobody could win or lose.
  if (scene().tagged("Princess").empty() || !forces_.planWaves()) return GoToLobby();
  CloseBlack();
  SetBattleBackGround(dungeonName());

  forces_.SetBattleEnemy();
  warmUp_.ResourcePreLoad_Common(forces_.comingWaves());
  CheckPotionBuff();

  Chat_Manager_Cntr::in(scene()).Story(prefs().getInt(keys::Day), StoryMoment::Battle);
  showStageAndHints();
  RewardGoldOnOff();
}

void Battle_Manager_Cntr::RewardGoldOnOff() {
  const bool bonusGold = gold_.RewardGoldOnOff(readSortie(), random());
  result_.setGoldShown(bonusGold);
  // An advertisement is made ready only when there is bonus gold to offer with it.
  if (bonusGold) AdMob_Manager_Cntr::in(scene()).ReadyAdMob_Reward();
}

void Battle_Manager_Cntr::showStageAndHints() {
  // The floor being fought is one past those cleared, so a count of 0 shows as 1. The widening to
  // 64 bits keeps the addition from overflowing at the largest int.
  scene()["CanvasPad/Stage/Txt_Stage"].text().set(
      endless() ? "RANKING DUNGEON" : fmt::format("STAGE {} - {}", dungeonName(), int64_t{sortie.clearCount} + 1));
  if (prefs().getInt(keys::Day) != 1 || prefs().getInt(keys::Chapter) != 0) return;
  const std::vector<Object*> team = scene()["Team"].children();
  if (!team.empty() && team[0]->tag == "Princess") (*team[0])["CanvasUI/Txt_Click"].show();
  scene()["CanvasPad/Support/Txt_Click"].show();
}

void Battle_Manager_Cntr::SetBattleBackGround(std::string_view Type) {
  // A dungeon's letter, or a backdrop of the story's.
  const std::optional<Dungeon> dungeon = named<Dungeon>(Type);
  // A type that names no dungeon is a story backdrop; it takes the same path as a dungeon outside
  // the hall.
  const bool inTheHall = dungeon && rowOf(*dungeon).inTheHall;
  scene()[inTheHall ? "BG/Dungeon_B" : "BG/Dungeon_A"].hide();
  Object& backdrop = scene()[inTheHall ? "BG/Dungeon_A" : "BG/Dungeon_B"];
  backdrop.show();
  const std::string picture = fmt::format("Sprite/BG/BG_{}", inTheHall ? "Lobby" : Type);
  backdrop.each<Sprite>([&](Sprite& part) { part.setSprite(picture); });
  Object& air = scene()["BG/Air"];
  // Cleared first, so that a second call replaces the air instead of adding another layer.
  air.destroyChildren();
  scene().instantiate(fmt::format("Air/{}", inTheHall ? "Lobby" : Type), &air);
}

void Battle_Manager_Cntr::BattleStart_Slow(float SlowTime) {
  forces_.standBy();
  forces_.musterPrincesses();
  forces_.musterEnemies();
  restartTimer(*this, "StaminaRegen_Princess", kTick, kTick, [this] { StaminaRegen_Princess(); });
  after("BattleStart", SlowTime, [this] { BattleStart(); });
  // The key is taken here and not in BattleStart(), which runs again for each wave.
  if (KeyOnOff && prefs().getString(keys::TeamType) == "A") prefs().addInt(keys::Key, -1);
}

void Battle_Manager_Cntr::StaminaRegen_Princess() {
  forces_.StaminaRegen_Princess();
  floors.CheckFloorBuffMark();
}

// Starts the current wave. The timers are restarted under fixed names. A call may have been
// waiting when the battle ended, hence the test at the top.
void Battle_Manager_Cntr::BattleStart() {
  if (BattleEnd_YN) return;
  forces_.musterEnemies();
  // A boss on the last wave brings its own music through IE_BossAppear(). Otherwise the dungeon's
  // music starts only if no clip is set, so it plays on from wave to wave.
  if (lastWave() && forces_.boss()) {
    BossAppear();
  } else if (!musicSource(scene()).clip()) {
    changeMusic(scene(), "Dungeon_" + dungeonName());
  }
  CheckEnemyBabyCount();
  rank_.begin();
  restartTimer(*this, "StaminaRegen_Enemy", 1, kTick, [this] { forces_.StaminaRegen_Enemy(); });
  if (KeyOnOff) restartTimer(*this, "KeyTimeMinus", 1, 1, [this] { KeyTimeMinus(); });
  restartTimer(*this, "PotionBuffTimeMinus", 1, 1, [this] { PotionBuffTimeMinus(); });
  const std::string side = sortie.chapter == 0 ? "BATTLE" : "TEAM " + prefs().getString(keys::TeamType);
  System_Manager_Cntr::in(scene()).WaveMessage(fmt::format("{} {} / {}", side, Wave + 1, TotalWaveCount), 2);
}

Routine Battle_Manager_Cntr::IE_BossAppear() {
  play(tween::volume(musicSource(scene()), 0, 0.5f));
  co_await seconds(0.5f);
  playGameSound(scene(), "BossAppear");
  // Looked up after the wait, because the boss may be gone by then.
  if (Enemy_Cntr* boss = forces_.boss()) announce(*boss);
  co_await seconds(2.5f);
  changeMusic(scene(), "Blader_Loop");
}

void Battle_Manager_Cntr::princessFell(int number) {
  // Number 0 has no slot: slot() would turn it into an index far out of range, and at() would
  // throw.
  if (number != 0) slot(number).Die_YN = true;
}

void Battle_Manager_Cntr::princessGone() {
  // The support princess does not count, so the battle is lost even while she still stands.
  const auto fights = [](const Unit* each) { return each->number() != kSupportNo && !each->dead(); };
  if (std::ranges::none_of(TeamControl_Manager_Cntr::in(scene()).everyone(), fights) && !BattleEnd_YN) BattleEnd();
}

void Battle_Manager_Cntr::enemyFell() {
  CheckEnemyBabyCount();
  // Relies on the recount just above, which also finds the last one living.
  if (EnemyBabyCount == 1) EnemyLastBaby->require<Enemy_Cntr>().Angry();
}

void Battle_Manager_Cntr::enemyGone() {
  const std::vector<Unit*> enemies = EnemyTeamControl_Manager_Cntr::in(scene()).everyone();
  // Several enemies may report with all of them dead. The exchange lets the first report through
  // and stops the rest, so Wave rises once. An empty list also counts as cleared.
  if (std::ranges::all_of(enemies, &Unit::dead) && !std::exchange(NextWave_YN, true)) NextWave();
}

void Battle_Manager_Cntr::NextWave() {
  // Raised first, so from here Wave is the number of waves cleared. The endless record is stored
  // before the test for an ended battle, so a last wave cleared late still counts.
  ++Wave;
  const std::string best = keys::bestClearCount(Dungeon::UNLIMITED);
  if (endless() && Wave > prefs().getInt(best)) {
    prefs().setInt(best, Wave);
    GPGS::in(scene()).SendBoardScore({Wave, Board::Endless});
  }
  if (BattleEnd_YN || leaving_) return;
  if (Wave >= TotalWaveCount) {
    stopTheClock();
    // Instant kills can fell a timed crowd before its clock runs out, and the way back opens before that.
    rank_.takeRecord();
    forces_.cheer();
    return Chat_Manager_Cntr::in(scene()).Story(prefs().getInt(keys::Day), StoryMoment::BattleEnd);
  }
  OpenBlack();
  scene()["CanvasMain/WaveTurn"].show();
  // The cover takes 0.5 seconds to close, so at 0.6 the new enemies are placed unseen, and the
  // fight starts at 0.7. If the battle ends in between, no enemies come but the cover still lifts.
  after("SetBattleEnemy", 0.6f, [this] {
    if (!BattleEnd_YN) forces_.SetBattleEnemy();
    CloseBlack();
  });
  after("BattleStart", 0.7f, [this] { BattleStart(); });
}

void Battle_Manager_Cntr::CheckPotionBuff() {
  // A potion's bonus lasts as long as its type is stored.
  for (const Potion& potion : kPotions) {
    if (prefs().getInt(potion.timeKey) < 1) prefs().setString(potion.typeKey, "");
  }
  potions_.value().refresh(prefs());
}

void Battle_Manager_Cntr::PotionBuffTimeMinus() {
  for (const Potion& potion : kPotions) {
    // Stops at 0. A potion that goes from 1 to 0 loses its type in the check below, within the
    // same tick.
    if (prefs().getInt(potion.timeKey) >= 1) prefs().addInt(potion.timeKey, -1);
  }
  CheckPotionBuff();
}

void Battle_Manager_Cntr::OpenBlack() { play(fadeCover(scene(), 1, kCoverFade)); }

void Battle_Manager_Cntr::CloseBlack() {
  // A wave change may still be waiting when the player leaves; it must not uncover the scene
  // during the way out.
  if (!leaving_) play(fadeCover(scene(), 0, kCoverFade));
}

// Ends the fighting at once, while the result may come later. Potions stop running down here, so
// the result window costs the player none of their time.
void Battle_Manager_Cntr::stopTheClock() {
  BattleEnd_YN = true;
  BattleEndTime = game().device().now();
  cancel("PotionBuffTimeMinus");
}

void Battle_Manager_Cntr::BattleEnd() {
  stopTheClock();
  start("IE_ShowResult", IE_ShowResult("Lose"));
}

void Battle_Manager_Cntr::timeOut() {
  // Surviving until the time is up counts as a win. If the battle was decided first, its result
  // stands.
  if (BattleEnd_YN) return;
  stopTheClock();
  start("IE_ShowResult", IE_ShowResult("Win"));
}

}  // namespace qv
