#include "battle/boss_entrance.h"
#include "support/battle.h"
#include "units/princess/skill_cut_in.h"

namespace qv {
namespace {

class Flow : public test::BattleTest {
 protected:
  // A day without a story, with that day's rewards rolled for both chapters.
  void SetUp() override { run("start Main\nset Day int 1000\nset Chapter int 1\nstart Main\nset DungeonType text A"); }

  void clearWave() {
    const int wave = battle().Wave;
    while (driver_.control("Skip")) driver_.press("Skip");
    run("until 5 shown Message_Wave = yes");
    fellEnemies();
    ASSERT_TRUE(driver_.until(20, [&] { return battle().Wave > wave; }));
    driver_.wait(0.8f);
  }
  void win() {
    while (!battle().battleEnded() && !HasFatalFailure()) clearWave();
    run("fight 20\nwait 0.5");
  }
  void lose() {
    run("wait 2");
    fell(princess(1));
    run("until 20 shown DungeonResultWindow = yes\nwait 0.5");
  }
};

TEST_F(Flow, TheTeamClosesRanksInItsOrder) {
  run("unset InvBatchPrincess_Battle_1");
  seat(2, PrincessType::B);
  seat(3, PrincessType::D);
  seat(5, PrincessType::E);
  run("set DungeonClearCount_A int 12\nstart Battle\nwait 1\nexpect text Txt_Stage = \"STAGE A - 13\"");
  EXPECT_EQ(princess(2).place(), BattlePosition::Front);
  EXPECT_EQ(princess(3).place(), BattlePosition::Middle);
  EXPECT_EQ(princess(5).place(), BattlePosition::Tag);
  EXPECT_FLOAT_EQ(princess(2).object().position.x, standPoint(scene(), "Princess_1").x);
}

// Her support menu has nothing on it; the player goes on with the others.
TEST_F(Flow, ThePlayerGoesOnPastAnEmptySupportMenu) {
  for (const auto& [slot, type] : {std::pair{2, PrincessType::C}, {3, PrincessType::D}, {4, PrincessType::B}}) {
    seat(slot, type);
  }
  run("start Battle\nfight 120\nexpect shown DungeonResultWindow = yes");
}

TEST_F(Flow, AWinPaysTheRolledRewardsTimesTheMultiplierAndMovesOn) {
  run(R"(set Multy_Count int 2
    set DungeonDifficulty_A int 2
    set InvRewardMeterial_1_A_2 text Code:SkillBook_Sword|Type1:SkillBook|
    set InvRewardMeterial_2_A_2 text Code:SkillBook_Sword|Type1:SkillBook|
    set InvRewardMeterial_3_A_2 text Code:Set07_material|SetNo:7|Type1:Material|
    set InvRewardMeterial_4_A_2 text Code:Set07_material|SetNo:0|Type1:Material|
    set SkillBook_Count_Sword int 0
    set Inv_2 text Code:Kept|
    start Battle)");
  const std::string first = prefs().getString("InvRewardItem_1_A_2"), second = prefs().getString("InvRewardItem_2_A_2");
  EXPECT_EQ(battle().TotalWaveCount, 2 * std::ssize(wavesOf(FloorEnemyList(Dungeon::A, TeamType::A, 0))));
  win();
  ASSERT_NE(first, "");
  EXPECT_EQ(prefs().getString("Inv_1"), first);
  EXPECT_EQ(prefs().getString("Inv_3"), second);
  // The window counts each slot as it was paid: books by the multiplier, stones by the difficulty too.
  const auto count = [&](std::string_view slot) {
    return driver_.iconOn(fmt::format("DungeonResultWindow/GetItem/{}", slot))["Txt_Count"].text().get();
  };
  EXPECT_EQ(count("InvRewardMeterial_2"), "2");
  EXPECT_EQ(count("InvRewardMeterial_3"), "6");
  run(R"(expect pref SkillBook_Count_Sword = 4
    expect pref Material_Count_7 = 6
    expect pref Material_Count_0 = 6
    expect pref Day = 1001
    expect pref DungeonClearCount_A_Max = 1
    expect shown Button_Restart = no
    send Battle_Manager IE_ShowResult Win
    wait 2
    expect pref Day = 1001
    press NextStage
    until 2 text Txt_Stage = "STAGE A - 2")");
}

TEST_F(Flow, TheLastFloorOnlyRepeatsAndAFullBagRefusesIt) {
  run("set DungeonClearCount_A int 49\nstart Battle");
  win();
  for (int slot = 1; slot < InvCommonSize; ++slot) prefs().setString(keys::bag(slot), "Code:Kept|");
  run(R"(expect pref DungeonClearCount_A = 49
    expect shown Button_NextStage = no
    press ReStart
    expect text CanvasSystem/Message/Txt_Message = @THERE_IS_NO_EMPTY_1
    wait 3
    press ButtonClick_GoToLobby
    until 3 scene = Main)");
}

TEST_F(Flow, ALossGoesOneFloorBackAndPaysNothing) {
  run("set DungeonClearCount_A int 7\nstart Battle\nwait 1");
  battle().BattleStartTime -= std::chrono::minutes(62);
  battle().slot(1).HurtAmount = 5;
  lose();
  // Two columns share the row's room after the name, the last standing in its right third, and no shares are shown.
  EXPECT_FALSE(shown("PrincessStatus/Princess_1/Share") || shown("PrincessStatus/Txt_Exp_Title"));
  const Object& row = object("PrincessStatus/Princess_1");
  EXPECT_GT(row["Txt_Hurt_Value"].position.x, row.size.x / 6);
  EXPECT_FLOAT_EQ(object("PrincessStatus/Txt_Hurt_Title").position.x, row["Txt_Hurt_Value"].position.x);
  // The window of a team of two draws in to its two rows, with its rewards and buttons still inside the frame.
  const Object& frame = object("DungeonResultWindow/Frame/Plate");
  const Rect inside = frame.screenTransform().bounds(frame.image().bounds());
  EXPECT_FLOAT_EQ(inside.size().y, 596 - 3 * 57);
  for (const char* part :
       {"PrincessStatus/Well", "GetItem/InvRewardItem_1", "Menu/Button_Back", "Result/Txt_Time_Title"}) {
    const Object& shown = object(fmt::format("DungeonResultWindow/{}", part));
    const Vec2 middle = shown.screenTransform().origin;
    EXPECT_TRUE(inside.contains(middle)) << part;
  }
  EXPECT_LT(object("DungeonResultWindow/GetItem").position.y - object("DungeonResultWindow/Menu").position.y, 100);
  run(R"(expect text Result/Txt_Title = @BATTLE_RESULT_FAIL
    expect text Txt_Time_Value ~ "62m "
    expect sprite PrincessStatus/Princess_1/Img_Portrait = Sprite/Item/Princess/Princess_A_Off
    expect pref Day = 1000
    expect pref Inv_1 = ""
    press ReStart
    until 2 text Txt_Stage = "STAGE A - 7")");
}

TEST_F(Flow, InChapterTwoOnlyTeamBsWinCounts) {
  seat(6, PrincessType::B);
  run("set DungeonType text J\nset DungeonChapter int 1\nstart Battle");
  win();
  run(R"(expect pref Day = 1000
    expect shown DungeonResultWindow/Menu/Button_Back = no
    press NextTeam
    until 4 text Message_Wave/Txt_Message ~ "TEAM B 1 / ")");
  EXPECT_EQ(princess(1).Princess_Type, PrincessType::B);
  win();
  run("expect pref Day = 1001\nexpect pref DungeonClearCount_J = 1\nexpect pref TeamType = A");
}

TEST_F(Flow, TheEndlessDungeonResumesAtTheLastTenAndKeepsItsBest) {
  run("set DungeonType text UNLIMITED");
  for (const auto& [best, firstWave] : {std::pair{9, 0}, {500, 490}, {-3, 0}, {37, 30}, {30, 30}}) {
    prefs().setInt(keys::bestClearCount(Dungeon::UNLIMITED), best);
    run("start Battle");
    EXPECT_EQ(battle().Wave, firstWave);
  }
  clearWave();
  run("expect pref DungeonClearCount_UNLIMITED_Max = 31");
}

TEST_F(Flow, LevelsBossKillsAndRecordsReachTheTitlesScreens) {
  run("set DungeonClearCount_A int 49\nstart Battle\nsend GPGS LogIn");
  princess(1).object().call("GetExp", 1000.0f);
  const int level = princess(1).PrincessClass.LV;
  win();
  run("set DungeonType text UNLIMITED\nstart Battle\nsend GPGS LogIn");
  princess(1).HP = princess(1).HP_MAX = 1e9f;
  clearWave();
  run("set Rank_Dungeon_Mode int 3\nstart Battle\nsend GPGS LogIn\nuntil 2 shown TimeLimit = yes");
  battle().slot(1).DealAmount = 4321;
  ASSERT_TRUE(driver_.until(90, [&] {
    princess(1).HP = princess(1).HP_MAX = 1e9f;
    return battle().battleEnded();
  }));

  run(R"(start Main
    press ShowLeaderBoard
    press ShowLeaderBoard
    expect text Endless/Txt_Score = 1
    expect text Damage_3/Txt_Score = 4,321
    send GPGS ShowAchievement
    expect text Boss_A/Txt_Name = "Defeat Old Thistlehorn ×1")");
  run("expect text Level_A/Txt_Score = " + std::to_string(level));
}

TEST_F(Flow, ATimedModeLastsItsTimeKeepsTheRecordAndStopsThePotions) {
  run(R"(set DungeonType text UNLIMITED
    set Rank_Dungeon_Mode int 1
    set ExpBuffType text p_1
    set ExpBuffTime int 100
    set BehaviorBuffType text p_6
    set BehaviorBuffTime int 5
    start Battle
    until 2 shown TimeLimit = yes)");
  const double began = scene().clock().now;
  battle().slot(1).DealAmount = 1234.2f;
  ASSERT_TRUE(driver_.until(90, [&] {
    princess(1).HP = princess(1).HP_MAX = 1e9f;
    return battle().battleEnded();
  }));
  EXPECT_NEAR(scene().clock().now - began, 30, 0.05);
  run(R"(wait 10
    expect text Result/Txt_Title = @BATTLE_RESULT_SUCCESS
    expect pref Max_Damage_Mode_1 = 1235
    expect pref ExpBuffTime >= 70
    expect pref ExpBuffTime <= 71
    expect pref BehaviorBuffType = ""
    expect pref Day = 1000)");
}

// Instant kills can fell a timed crowd early: its record is kept with the win, and the time-out only takes it again.
TEST_F(Flow, ATimedCrowdFelledEarlyKeepsItsRecordAtOnce) {
  seat(2, PrincessType::B);
  seat(3, PrincessType::D);
  run("set DungeonType text UNLIMITED\nset Rank_Dungeon_Mode int 3\nstart Battle\nuntil 2 shown TimeLimit = yes");
  for (const auto& [slot, dealt] : {std::pair{1, 77.0f}, {2, 23.0f}, {3, 0.0f}}) {
    battle().slot(slot).DealAmount = dealt;
    battle().slot(slot).HurtAmount = 0;
  }
  win();
  const DateTime ended = battle().BattleEndTime;
  // Damage is all that the rows tell, so each shows her share of it.
  run(R"(expect text Result/Txt_Title = @BATTLE_RESULT_SUCCESS
    expect pref Max_Damage_Mode_3 = 100
    expect shown PrincessStatus/Txt_Hurt_Title = no
    expect text PrincessStatus/Princess_1/Share/Txt_Share = 77%
    expect value PrincessStatus/Princess_2/Share/Bar = 0.23
    expect text PrincessStatus/Princess_3/Share/Txt_Share = 0%)");
  battle().slot(1).DealAmount = 78;
  run(R"(send DungeonResultWindow SetActive false
    wait 33
    expect pref Max_Damage_Mode_3 = 101
    expect shown DungeonResultWindow = no)");
  EXPECT_EQ(battle().BattleEndTime, ended);
}

TEST_F(Flow, AStoredTimedModeDoesNotRunInAnotherDungeon) {
  run(R"(set DungeonType text J
    set DungeonChapter int 1
    set Rank_Dungeon_Mode int 1
    start Battle
    wait 0.5
    press Skip
    until 3 shown Message_Wave = yes
    expect shown TimeLimit = no)");
}

// The ticks run on under the result, but the support's panel is put away with the rest of the pad, and no number of
// hers is left standing where it was.
TEST_F(Flow, NoNumberIsWrittenOnThePadOnceTheResultShows) {
  seat(kSupportNo, PrincessType::C);
  run("start Battle");
  win();
  ASSERT_TRUE(object("DungeonResultWindow").shown());
  ASSERT_FALSE(object("CanvasPad/Support").shown());
  Princess_Cntr& support = princess(kSupportNo);
  const float health = support.HP;
  support.Bleeding(30);
  const auto numberShows = [&] {
    return std::ranges::any_of(object("CanvasPad").children(), [](const Object* number) {
      return number->shown() && number->name.ends_with("_Damage_Value");
    });
  };
  EXPECT_FALSE(driver_.until(3, numberShows));
  EXPECT_LT(support.HP, health) << "her bleeding still runs its course";
}

TEST_F(Flow, NoWaveBeginsAfterTheBattleIsLost) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  fellEnemies();
  fell(princess(1));
  run("until 20 shown DungeonResultWindow = yes\nwait 3\nexpect children EnemyTeam = 0\npress ReStart");
}

// Her figure goes on moving as she dies: the collapse plays while she turns black, and is not frozen where the blow
// found her.
TEST_F(Flow, AFallenPrincessCollapsesWhileSheFades) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  Princess_Cntr& falling = princess(1);
  const Vec2 standing = falling.animator().travel();
  falling.Bleeding(50);
  falling.Poison(50);
  fell(falling);
  for (const char* effect : {"Ani_Bleeding", "Ani_Poison"}) {
    EXPECT_EQ(falling.object().child(effect), nullptr) << effect << " does not hang in the air over her as she falls";
  }
  EXPECT_TRUE(falling.marks.on(Mark::Bleeding)) << "her marks stay";
  const Object& skull = falling.marks.panel()["Die_Mark"];
  run("wait 0.1");
  EXPECT_FALSE(skull.active()) << "the skull waits until she is down, so that it never covers her face";
  run("wait 0.35");
  EXPECT_TRUE(skull.active());
  EXPECT_EQ(falling.animator().state(), "fallen");
  EXPECT_GT(std::abs(falling.animator().travel().x - standing.x), 0.2f);
  EXPECT_NE(falling.animator().speed, 0);
  run("wait 0.25");
  EXPECT_EQ(falling.animator().speed, 0) << "once she lies still, her animation freezes";
}

// A boss's name crosses the top of the field, where the princesses' menus open and numbers rise: once either comes,
// before it or while it shows, the name stands on a low plate by the pad instead.
TEST_F(Flow, ABossNameLeavesTheTopToAnOpenMenuOrARisingNumber) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  placeEnemies({"Boss_A"}, {});
  const auto openMenu = [&] { driver_.tap(princess(1).object()); };
  const auto raiseNumber = [&] { princess(1).showNumber(NumberKind::Exp, 5, 3); };
  const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
      {"the menu first", openMenu, [] {}},
      {"the name first", [] {}, openMenu},
      {"a number", [] {}, raiseNumber},
  };
  for (const auto& [name, before, during] : cases) {
    SCOPED_TRACE(name);
    before();
    announce(enemy());
    run("wait 0.3");
    Object& banner = object("BossBanner");
    during();
    run("wait 0.3");
    EXPECT_TRUE(banner["Low"].active());
    EXPECT_LT(banner["Banner"].alpha, 0.01f) << "the wide band has gone";
    run("wait 2");
    EXPECT_FALSE(banner.active());
    team().InitAction();
  }
  announce(enemy());
  run("wait 1");
  EXPECT_FALSE(object("BossBanner")["Low"].active()) << "with nothing in its way it stays across the top";
}

// A skill's name sweeps across the top with its portrait, where numbers rise and the menus open. A number that rises
// there, before it comes or while it shows, or a menu or a prompt that opens, sends the name to a plate at the foot of
// the field, long enough to be read, and nothing covers the number or the menu. While a boss's name crosses the top the
// portrait would lie across the team's faces under it, so the name stands low at once; a menu then sends the boss's
// name down to that plate, which it takes. Once the name is leaving, the portrait only goes.
TEST_F(Flow, ASkillsNameLeavesTheTopToARisingNumberOrAnOpenMenu) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  placeEnemies({"Boss_A"}, {});
  SkillCutIn& cutIn = scene()["CanvasSkillPortrait"].require<SkillCutIn>();
  Object& high = object("SkillPortrait");
  Object& low = object("SkillLow");
  const auto raiseNumber = [&] { enemy().showNumber(NumberKind::Normal, 820, 6); };
  const auto openMenu = [&] { driver_.tap(princess(1).object()); };
  const auto openSupportMenu = [&] { team().OpenPrincessActionMenu(kSupportNo); };
  const auto bossComes = [&] { announce(enemy()); };
  const auto none = [] {};
  struct Case {
    const char* name;
    std::function<void()> before, during;
    bool goes, standsLow;
    float at = 0.1f;  // of the cut-in's 0.6 s
  };
  const Case cases[] = {
      {"nothing", none, none, false, false},
      {"a number first", raiseNumber, none, true, true},
      {"the name first", none, raiseNumber, true, true},
      {"her menu", none, openMenu, true, true},
      {"the support's menu", none, openSupportMenu, true, true},
      {"a number as it leaves", none, raiseNumber, true, false, 0.35f},
      {"under a boss's name", bossComes, none, true, true},
      {"a menu under a boss's name", bossComes, openMenu, true, false},
  };
  for (const auto& [name, before, during, goes, standsLow, at] : cases) {
    SCOPED_TRACE(name);
    before();
    cutIn.show(PrincessType::A, 1, 0.3f);
    driver_.wait(at);
    during();
    run("wait 0.12");
    EXPECT_EQ(low.active(), standsLow);
    EXPECT_EQ(high.alpha < 0.01f, goes) << "the portrait goes with the top";
    if (standsLow) {
      EXPECT_EQ(low["Txt_Skill"].text().get(), high["Txt_Princess"].text().get());
    }
    run("wait 0.6");
    EXPECT_FALSE(high.active());
    EXPECT_EQ(low.active(), standsLow) << "the name stays long enough to be read";
    run("wait 0.4");
    EXPECT_FALSE(low.active());
    team().InitAction();
    run("wait 2");
  }
}

// The wave's count has been read by the time a skill sweeps in: it leaves the top of the field to the portrait, and the
// next wave's count shows whole.
TEST_F(Flow, TheWavesCountGivesWayToASkillsPortrait) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  Object& count = object("Message_Wave");
  scene()["CanvasSkillPortrait"].require<SkillCutIn>().show(PrincessType::A, 1, 0.3f);
  run("wait 0.2");
  EXPECT_FALSE(count.shown());
  const int wave = battle().Wave;
  fellEnemies();
  ASSERT_TRUE(driver_.until(20, [&] { return battle().Wave > wave && count.shown(); }));
  run("wait 0.3");
  EXPECT_EQ(count.alpha, 1);
}

// Her panel's numbers rise from her portrait across the panel's title, or stand on it: it fades while one is over it,
// without a blink as one rises across, and comes back once they have gone.
TEST_F(Flow, APanelsTitleGivesWayToTheNumbersOverIt) {
  seat(kSupportNo, PrincessType::C);
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  Object& title = object("CanvasPad/Support/Txt_Title");
  const auto seen = [](Object& shown) {
    Rect drawn = shown.text().lineRects().front();
    for (const Rect& line : shown.text().lineRects()) drawn = around(drawn, line);
    return shown.screenTransform().bounds(drawn);
  };
  const auto over = [&](Object& number) {
    const Rect both = overlap(seen(number), seen(title));
    return both.size().x > 0 && both.size().y > 0;
  };
  Princess_Cntr& support = princess(kSupportNo);
  support.EXP_MAX = 1e6f;
  support.GetExp(64);
  Object& rising = *object("CanvasPad").children().back();
  ASSERT_TRUE(rising.text().get().ends_with("Exp"));
  ASSERT_TRUE(over(rising)) << "it rises from her portrait across the title";
  while (over(rising)) driver_.frame();
  driver_.wait(0.1f);
  EXPECT_EQ(title.alpha, 0) << "it stays away while the number rises on";
  driver_.wait(0.5f);
  EXPECT_EQ(title.alpha, 1);

  DamageValue_Manager_Cntr& numbers = DamageValue_Manager_Cntr::in(scene());
  numbers.CallDamageValue({NumberKind::Stun_Support, 0, title.worldPosition(), 3, &object("CanvasPad"), "Stun"});
  driver_.wait(0.3f);
  EXPECT_EQ(title.alpha, 0) << "a number that stands on it keeps it away";
  driver_.wait(0.6f);
  EXPECT_EQ(title.alpha, 1);
}

// The dark between two waves carries a sign of the turn, and the sign is gone before the cover has lifted.
TEST_F(Flow, TheTurnToTheNextWaveShowsOnTheCover) {
  run("start Battle\nuntil 5 shown Message_Wave = yes");
  fellEnemies();
  ASSERT_TRUE(driver_.until(20, [&] { return battle().Wave > 0; }));
  const Object& cover = object("CanvasMain/Black");
  run("expect shown CanvasMain/WaveTurn = yes\nwait 0.5");
  EXPECT_GT(cover.image().color.a, 0.9f);
  EXPECT_GT(object("CanvasMain/WaveTurn").alpha, 0.9f) << "it shows while the screen is dark";
  run("wait 0.35\nexpect shown CanvasMain/WaveTurn = no");
  EXPECT_GT(cover.image().color.a, 0.2f);
}

TEST_F(Flow, ADamagedSortieStillFightsOrGoesHomeWithNothingChanged) {
  run("set Multy_Count int -4\nset Chapter int 7\nstart Battle\nuntil 3 shown Message_Wave = yes");
  for (const char* damage : {"set DungeonType text Nowhere", "set DungeonType text A\nset TeamType text B"}) {
    run(damage);
    run("set Chapter int 0\nset DungeonClearCount_A int 3\nstart Battle\nuntil 2 scene = Main\nexpect pref "
        "DungeonClearCount_A = 3");
  }
}

TEST_F(Flow, FloorMarksPackIntoTheFirstSlotsAndDrainInTenSeconds) {
  run("start Battle");
  const Vec2 firstSlot = object("FloorBuff/BloodFloor").position;
  battle().floors.raise(Floor::Heal);
  for (int tick = 0; tick < 99; ++tick) battle().floors.CheckFloorBuffMark();
  EXPECT_TRUE(object("FloorBuff/HealFloor").shown());
  EXPECT_EQ(object("FloorBuff/HealFloor").position, firstSlot);
  run("wait 0.2\nexpect shown FloorBuff/HealFloor = no");
}

TEST(BonusGoldRoll, GrowsWithTheDungeonAndIsPaidOnce) {
  EXPECT_EQ(bonusGoldChance({.dungeon = Dungeon::D, .difficulty = 3, .multiplier = 2}), 18);
  EXPECT_EQ(bonusGoldChance({.dungeon = Dungeon::UNLIMITED, .difficulty = 5, .multiplier = 3}), 0);
  Prefs prefs;
  Random random(1);
  for (int battle = 0; battle < 1010; ++battle) {
    BonusGold gold;
    gold.RewardGoldOnOff({.dungeon = Dungeon::S, .difficulty = 5, .multiplier = 3}, random);
    gold.ClickRewardGold(prefs);
    gold.ClickRewardGold(prefs);
  }
  EXPECT_NEAR(prefs.getInt(keys::Gold), 920, 30);
}

}  // namespace
}  // namespace qv
