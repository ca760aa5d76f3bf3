/*
 * Plays the campaign with a simulated player and checks both the run and the figures drawn from
 * it. play takes the driver's store forward to the planned day and adds its battles to a Ledger;
 * the tests then read that ledger, through tally and the loss counters, beside the store itself.
 * The trials start from a store played that way and fight single modes. The ledger and aims tests
 * need no driver: they write battles and trials by hand, so that the counting rules and the
 * finished table can be checked number by number.
 */
#include "campaign/campaign.h"

#include "campaign/trials.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"
#include "engine/core/strings.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv::campaign {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Three seeds, so that one lucky run does not pass for the rule. Each begins with its own driver
// and ledger and stops on day 6, by when five floors must be cleared without a loss. The wear is
// read from the last battle in the ledger.
TEST(Campaign, TheFirstDungeonIsKindEvenToASlowHand) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Driver driver({.seed = seed});
    Ledger ledger;
    ASSERT_TRUE(play(driver, {.chapter = 1, .day = 6, .reaction = kSlowReaction}, ledger));
    EXPECT_EQ(tally(ledger).floors, 5);
    EXPECT_EQ(tally(ledger).losses, 0);
    EXPECT_GT(ledger.back().wear, 0.05f) << "the first boss should leave a mark";
  }
}

TEST(Campaign, ShePlaysIntoTheSecondDungeonAndUsesHerWinnings) {
  Driver driver;
  Ledger ledger;
  // In two sittings, as a save made by one run is taken up by the next.
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 12}, ledger));
  // Both calls fill the same ledger, so the tally below spans the two sittings. The day in a plan
  // is the day to reach, not a number of days to add: the store reads 41 afterwards, not 53.
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 41}, ledger));
  EXPECT_EQ(driver.missingCount(), 0);

  const Prefs& prefs = driver.prefs();
  EXPECT_EQ(prefs.getInt(keys::Day), 41);
  EXPECT_EQ(ledger.back().dungeon, Dungeon::B);
  EXPECT_EQ(roster(prefs).size(), 6);
  EXPECT_THAT(tally(ledger).usualSeconds, AllOf(Ge(30), Le(150)));
  EXPECT_LE(tally(ledger).losses, 4);

  // How she used her winnings is read from the store. An empty slot comes back as an item with an
  // empty Code, so worn counts the filled slots over all six princesses; more than 20 means over
  // three apiece on average.
  int worn = 0, upgrades = 0, skillUps = 0;
  for (const PrincessType type : roster(prefs)) {
    const Princess stored = Princess::getStat_Princess(prefs, type);
    EXPECT_GT(stored.STR, 0);
    for (const int level : stored.Skill_Level) skillUps += level;
    for (const EquipSlot slot : ItemSlotType) {
      const Item item = Item::stored(prefs, keys::equipment(type, slot));
      worn += !item.Code.empty();
      upgrades += item.UpgradeLevel;
    }
  }
  EXPECT_GT(worn, 20);
  EXPECT_GT(upgrades, 0);
  EXPECT_GT(skillUps, 5);
}

TEST(Campaign, WhoNeverEquipsOrSpendsIsStoppedBeforeTheFourthDungeon) {
  // On seed 2 at a tap a second she once cleared a floor that then beat her for ever after.
  for (const auto& [seed, reaction] : {std::pair<uint64_t, float>{1, playtest::kReaction}, {2, kSlowReaction}}) {
    SCOPED_TRACE(seed);
    Driver driver({.seed = seed});
    Ledger ledger;
    // The plan names no day, so the run has to end in another way: she gives up and play returns
    // false, or the callback below throws.
    Plan plan{.chapter = 1, .reaction = reaction, .neglectful = true};
    // Turns the two wrong endings into a Failure: reaching dungeon D, or a ledger of more than 600
    // battles. Without the second, a player who neither gets further nor gives up would keep the
    // test running.
    plan.onBattle = [&](const Battle& battle) {
      constexpr size_t kEndless = 600;
      if (battle.dungeon >= Dungeon::D) throw Failure("she has come through");
      if (ledger.size() > kEndless) throw Failure("she plays on without end");
    };
    EXPECT_FALSE(play(driver, plan, ledger));

    // She gives up at a boss, and her lines say how near she came.
    ASSERT_TRUE(ledger.back().boss);
    int met = 0;
    for (const Battle& battle : ledger) {
      if (!battle.boss || battle.won) continue;
      // A negative bossKept marks a loss before the boss was met, so the line names the wave
      // instead. Otherwise it is the share of health that the boss had left: above 0, since it
      // still stood, and 1 if it was not hurt at all.
      if (battle.bossKept < 0) {
        EXPECT_THAT(battle.line(), testing::EndsWith(fmt::format("lost in wave {}", battle.wave)));
        continue;
      }
      ++met;
      EXPECT_THAT(battle.bossKept, AllOf(testing::Gt(0), Le(1)));
      EXPECT_THAT(battle.line(), testing::HasSubstr("who kept"));
    }
    // Without this the loop could pass on losses in earlier waves alone, with no share ever looked
    // at.
    EXPECT_GT(met, 0);
  }
}

TEST(Trials, AFreshTeamTriesEveryModeOnACopyAndLeavesTheSaveAlone) {
  Driver driver;
  Ledger ledger;
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 2}, ledger));
  // A full copy from before the trials. Comparing the whole store afterwards also catches a write
  // to a key that no single check would name.
  const auto before = driver.prefs().all();
  const std::vector<Trial> trials = tryTheModes(driver, 1, 1, playtest::kReaction);
  EXPECT_TRUE(driver.prefs().all() == before) << "the trials wrote her save";
  EXPECT_EQ(driver.missingCount(), 0);

  // The list is indexed by mode: 0 is the endless dungeon, the rest are timed. The size is
  // asserted because the lines below reach into the list by mode number.
  ASSERT_EQ(trials.size(), Max_Rank_Dungeon_Mode + 1);
  for (const Trial& trial : trials) {
    SCOPED_TRACE(trial.mode);
    EXPECT_EQ(trial.chapter, 1);
    EXPECT_FALSE(trial.cutOff);
    if (trial.mode > 0) {
      EXPECT_GT(trial.result, 0) << "every timed mode leaves a record";
    }
  }
  EXPECT_LT(trials[0].result, 5) << "a team of the first day falls at once in the endless dungeon";
  // The clock decides a timed battle.
  for (const int mode : {1, 3}) EXPECT_THAT(trials[mode].seconds, AllOf(Ge(30), Le(40)));
  // Modes 1 and 3 run for 30 seconds, 2 and 4 for 60, and up to ten seconds more are allowed for.
  for (const int mode : {2, 4}) EXPECT_THAT(trials[mode].seconds, AllOf(Ge(60), Le(70)));
}

// A last princess with a healer behind her, against a Doctor Rook who heals his side whenever he is hurt: both go on
// acting, and neither can bring the other down. The endless run has no rest between waves, so such a wave once held
// the team for the whole of the four hours that a run is given. Here nobody's health can fall.
TEST(Trials, AnEndlessWaveThatNobodyCanWinIsLeftAsAStalemate) {
  Driver driver;
  Ledger ledger;
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 2}, ledger));
  // The hook may run when no battle is on, so it looks for the Battle_Manager before it asks for
  // the team. Each call fills both sides up to a billion points, so nobody falls and the wave has
  // no winner.
  driver.watcher = [&] {
    if (!driver.running() || !driver.scene().find("Battle_Manager")) return;
    const TeamControl_Manager_Cntr& team = TeamControl_Manager_Cntr::in(driver.scene());
    for (Unit* unit : team.princesses()) unit->HP = unit->HP_MAX = 1e9f;
    for (Unit* unit : team.enemies().everyone()) unit->HP = unit->HP_MAX = 1e9f;
  };
  const Trial trial = tryTheMode(driver, 1, 0, playtest::kReaction);
  driver.watcher = {};

  // A stalemate also counts as cut off, so both flags are set. The result stays 0 because not one
  // wave was won.
  EXPECT_TRUE(trial.stalemate);
  EXPECT_TRUE(trial.cutOff);
  EXPECT_EQ(trial.result, 0);
  EXPECT_THAT(trial.seconds, AllOf(Ge(900), Le(1200))) << "she should leave once the wave has outlasted any battle";
  EXPECT_THAT(trial.line(), testing::HasSubstr("a stalemate"));
}

// A wrong path has to be refused without being created, or a mistyped folder would become a new
// game and be measured as if it were hers.
TEST(Trials, ASaveThatIsNotThereIsSaidAndNoneIsMade) {
  const TemporaryFolder folder;
  const std::filesystem::path home = folder.path() / "nothing";
  EXPECT_THROW(tryTheSave({.home = home}, playtest::kReaction), Failure);
  EXPECT_FALSE(std::filesystem::exists(home));
  // Now the folder exists and its store holds some Gold. The driver that writes it is a temporary,
  // gone at the end of its statement, before the trial opens the same folder.
  std::filesystem::create_directory(home);
  { Driver({.home = home}).prefs().setInt(keys::Gold, 1); }
  EXPECT_THROW(tryTheSave({.home = home}, playtest::kReaction), Failure)
      << "a store that no game has played is no save";
}

TEST(Ledger, TriesEndWhenAFloorIsFirstClearedByBothTeams) {
  const auto battle = [](int floor, TeamType team, bool won, float seconds = 0) {
    return Battle{.dungeon = Dungeon::J, .floor = floor, .team = team, .won = won, .seconds = seconds};
  };
  using enum TeamType;
  // Floor 1 is cleared at the fifth battle, when B's win joins A's. The two battles on it after
  // that add no tries, which stay at 3, but the loss among them still counts toward the 4. Floor 2
  // lacks a win by B, so floors is 1. The usual length is the middle of the won battles' 10, 20,
  // 30, 40 and 50 seconds.
  const Tally sum = tally({battle(1, A, true, 10), battle(1, B, false, 99), battle(1, A, false, 99),
                           battle(1, A, true, 20), battle(1, B, true, 50), battle(2, A, true, 30), battle(2, B, false),
                           battle(1, A, false), battle(1, A, true, 40)});
  EXPECT_EQ(sum.floors, 1);
  EXPECT_EQ(sum.losses, 4);
  EXPECT_EQ(sum.mostTries, 3);
  EXPECT_EQ(sum.usualSeconds, 30);
}

TEST(Ledger, TheTriesTowardGivingUpCountFromTheLastClearOfTheFloor) {
  const auto battle = [](Dungeon dungeon, int floor, bool won, TeamType team = TeamType::A) {
    return Battle{.dungeon = dungeon, .floor = floor, .team = team, .won = won};
  };
  using enum Dungeon;
  // Cleared once, then lost again and again as she slides back and forth below the floor after it.
  const Ledger slide = {battle(A, 15, false), battle(A, 14, true),  battle(A, 15, true),  battle(A, 16, false),
                        battle(A, 15, false), battle(A, 14, true),  battle(A, 15, false), battle(A, 14, true),
                        battle(A, 15, false), battle(B, 15, false), battle(A, 14, true)};
  EXPECT_EQ(lossesOn(slide, A, 15), 1) << "the tries until the first clear";
  // Counted from the win in third place: the fifth, seventh and ninth battles are losses on this
  // floor, and the loss on floor 15 of dungeon B is not. Floor 16 was not cleared, so its count
  // runs from the start; floor 14 has no loss and gives 0.
  EXPECT_EQ(lossesSinceCleared(slide, A, 15), 3);
  EXPECT_EQ(lossesSinceCleared(slide, A, 16), 1);
  EXPECT_EQ(lossesSinceCleared(slide, A, 14), 0);

  // In chapter 2 only team B's win clears the floor.
  Ledger pair = {battle(J, 3, true), battle(J, 3, false, TeamType::B), battle(J, 3, false), battle(J, 3, true)};
  EXPECT_EQ(lossesSinceCleared(pair, J, 3), 2);
  // B's win starts the count afresh, so of the three losses just the one after it is left.
  // TeamType is written out because a bare B is a dungeon here.
  pair.push_back(battle(J, 3, true, TeamType::B));
  pair.push_back(battle(J, 3, false));
  EXPECT_EQ(lossesSinceCleared(pair, J, 3), 1);
}

// The cells of the aims table's row that begins with that title.
std::vector<std::string> cellsOf(const std::string& table, std::string_view title) {
  // A row with a title and two values splits into five cells, as the bars at both ends leave an
  // empty one outside them. So the title is cell 1, and the values run from cell 2 to the last but
  // one. An unknown title gives an empty list, which fails the comparison in the test.
  for (const std::string_view line : split(table, '\n')) {
    auto cells = split(line, '|');
    if (cells.size() < 3 || trim(cells[1]) != title) continue;
    std::vector<std::string> found;
    for (size_t column = 2; column + 1 < cells.size(); ++column) found.emplace_back(trim(cells[column]));
    return found;
  }
  return {};
}

TEST(Aims, EachRunHasItsColumnAndTheBossesTheirShare) {
  // Team B fights all of these, since its win is what clears a floor in chapter 2. The day is set
  // to the floor, which is why the table says day 6 for floor 6.
  const auto battle = [](Dungeon dungeon, int floor, bool won, bool boss = false) {
    return Battle{
        .dungeon = dungeon, .floor = floor, .team = TeamType::B, .day = floor, .won = won, .seconds = 40, .boss = boss};
  };
  // Eight battles in chapter 1: floors 1 to 5 with floor 3 lost and later won, then two losses at
  // the boss of floor 6. That makes 3 of 8 lost, 37.5 rounded to 38 %, with 2 of the 3 at bosses.
  Pace slow{.pace = "slow"};
  for (int floor = 1; floor <= 5; ++floor) slow.battles.push_back(battle(Dungeon::A, floor, floor != 3));
  slow.battles.push_back(battle(Dungeon::A, 3, true));
  slow.battles.push_back(battle(Dungeon::A, 6, false, true));
  slow.battles.push_back(battle(Dungeon::A, 6, false, true));
  // The last battle here gives the place where the neglectful player stops. The fast pace leaves
  // the list empty, which reads as nowhere.
  slow.neglected = {battle(Dungeon::A, 1, true), battle(Dungeon::A, 2, false)};
  slow.trials = {{.chapter = 1, .mode = 0, .result = 20}, {.chapter = 1, .mode = 2, .result = 1000}};

  Pace fast{.pace = "fast", .cameThrough = true};
  // One battle in chapter 1, then five in chapter 2, of which 4 are lost, 3 of them at bosses. J 1
  // was lost and then won, so it took 2 tries; the loss after that clear adds none.
  fast.battles = {battle(Dungeon::A, 1, true),          battle(Dungeon::J, 1, false, true),
                  battle(Dungeon::J, 2, false),         battle(Dungeon::J, 1, true, true),
                  battle(Dungeon::K, 199, false, true), battle(Dungeon::J, 1, false, true)};
  // A run that was cut off gives a lower bound, hence "at least". One wave won puts the stalemate
  // at wave 2, and 4 * 3600 seconds are shown as 4 h. The timed 2500 of chapter 2 is set against
  // the 1000 of chapter 1, giving x2.5.
  fast.trials = {{.chapter = 1, .mode = 0, .result = 1, .cutOff = true, .stalemate = true, .seconds = 960},
                 {.chapter = 1, .mode = 2, .result = 1000},
                 {.chapter = 2, .mode = 0, .result = 480, .cutOff = true, .seconds = 4 * 3600},
                 {.chapter = 2, .mode = 2, .result = 2500}};

  const std::string table = aims({slow, fast});
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> rows = {
      {"how far she came", {"gave up at A 6, day 6", "all twelve, by J 1, day 1"}},
      {"chapter 1: battles lost", {"3 of 8 (38 %)", "0 of 1 (0 %)"}},
      {"chapter 1: most tries at a floor", {"2", "1"}},
      {"chapter 1: first five floors without a loss", {"no, 1 lost", "not reached (0 lost)"}},
      {"chapter 1: losses at bosses", {"2 of 3 (67 %)", "0 of 0"}},
      {"chapter 2: battles lost", {"-", "4 of 5 (80 %)"}},
      {"chapter 2: losses at bosses", {"-", "3 of 4 (75 %)"}},
      {"chapter 2: tries at the bosses' floors", {"-", "J 1: 2, K 199: 1 lost, not cleared"}},
      {"who never equips or spends stops at", {"A 2, day 2", "nowhere"}},
      {"after chapter 1: endless dungeon, waves won", {"20", "at least 1 (a stalemate at wave 2)"}},
      {"after chapter 2: endless dungeon, waves won", {"-", "at least 480 (stopped after 4 h)"}},
      {"after chapter 1: timed, one boss, 60 s", {"1000", "1000"}},
      {"after chapter 2: timed, one boss, 60 s", {"-", "2500 (x2.5)"}},
  };
  for (const auto& [title, cells] : rows) EXPECT_EQ(cellsOf(table, title), cells) << title;
}

}  // namespace
}  // namespace qv::campaign
