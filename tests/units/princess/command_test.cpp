// The command queue, the line-up and the reserve.
#include <map>

#include "units/princess/squad.h"

namespace qv::test {
namespace {

// A princess keeps the number she was mustered with wherever she moves, while line() spells the
// places from the front: three in line, the support, the reserve, with a dash for an empty one.
// After "AKDC-" becomes "DAKC-", princess(3) is still D.
class Commands : public Squad {
 protected:
  bool locked() { return team().TeamAttack_Status; }
  void kill(int number) { princess(number).Hurt({.directDeath = true}); }
  // The cool-down is cleared first, since the button refuses a swap while it runs.
  void swapOut(int number) {
    team().TagTime = 0;
    pressButton(number, "Button_Tag");
  }
};

TEST_F(Commands, AnAttackerStepsUpAndNobodyElseActsUntilSheStandsAgain) {
  muster("AKDC-");
  pressButton(3, 0);
  EXPECT_EQ(line(), "DAKC-");
  // These taps come while D's attack still holds the lock, so neither the princess in line nor the
  // support may open her menu.
  driver_.tap(princess(1).object());
  driver_.tap(team().Support.object());
  EXPECT_FALSE(menuOf(1).shown() || menuOf(4).shown());
  ASSERT_TRUE(driver_.until(2, [&] { return !locked(); }));
  EXPECT_EQ(princess(3).object().position.x, team().standX(BattlePosition::Front));

  pressButton(2, 0);
  EXPECT_EQ(line(), "DAKC-") << "K shoots from where she stands";
}

// The skins are set before the muster. Only D's controller path is compared; J has to get through
// a whole attack in whatever she wears.
TEST_F(Commands, SheFightsInHerSkinOrInHerOwnDressIfThatWasNeverMade) {
  prefs().setInt(keys::skin(PrincessType::D), 2);
  prefs().setInt(keys::skin(PrincessType::J), 1);
  prefs().setInt(keys::skin(PrincessType::C), 7);
  muster("DJ-C-");
  EXPECT_EQ(princess(1).animator().controllerPath(), "Sprite/Princess/Motion/Princess_D/Skin_2/Princess_D");
  pressButton(2, 0);
  EXPECT_TRUE(driver_.until(2, [&] { return !locked(); }));
}

TEST_F(Commands, WhatSheCannotPayLeavesHerMenuOpen) {
  muster("K----");
  // One point is less than K's cheapest button, which costs two, so all five slots must be
  // refused. The menu stays open after each refusal, which lets the loop press the next.
  princess(1).Behavior = 1;
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    pressButton(1, slot);
    EXPECT_TRUE(menuOf(1).shown() && !locked() && princess(1).Behavior == 1) << slot;
  }
}

TEST_F(Commands, StrayTargetsRefusedCastsAndCancellingNeverKeepTheLock) {
  muster("EA-C-");
  // The messages are sent straight to the manager with no action chosen, and must not take the
  // lock.
  run("send TeamControl_Manager SelectTargetEnemy\nsend TeamControl_Manager SelectedByTeam 1");
  EXPECT_FALSE(locked());

  pressButton(1, 1);
  // Her points vanish between choosing the skill and tapping its target, so the price has to be
  // checked again at the cast, and the count must stay at zero and not go below.
  princess(1).Behavior = 0;
  driver_.tap(targetMark(enemy(1)));
  EXPECT_FALSE(locked());
  EXPECT_EQ(princess(1).Behavior, 0);

  // Both casters' first skills aim at an ally, which is why princess 1 carries the target mark.
  // Cancelling has to hide it, forget the chosen action and charge nothing.
  for (const int number : {2, kSupportNo}) {
    pressButton(number, 1);
    ASSERT_TRUE(targetMark(princess(1)).shown());
    driver_.press("CancelTarget");
    EXPECT_FALSE(targetMark(princess(1)).shown() || team().Selected_Princess_Action);
    EXPECT_EQ(princess(number).Behavior, kPoints);
  }

  pressButton(kSupportNo, 0);
  driver_.tap(targetMark(enemy(1)));
  princess(kSupportNo).Stun();
  driver_.wait(1);
  EXPECT_FALSE(locked());
  EXPECT_EQ(damageTo(1), 0) << "the stun calls the shot off";
}

TEST_F(Commands, ThePanelsTakeTheTapForTheirPrincesses) {
  muster("A--CB");
  // The support and the reserve are chosen through their panels, and the buff must show both in
  // the princess's own marks and in those of her panel.
  for (const auto& [panel, number] : {std::pair{&team().Support, 4}, {&team().Tager, 5}}) {
    pressButton(1, 1);
    driver_.tap(panel->targetMark());
    driver_.wait(1);
    tick(number);
    EXPECT_TRUE(princess(number).marks.on(Mark::PhygicsDamageUp) && panel->marks.on(Mark::PhygicsDamageUp));
  }
}

TEST_F(Commands, OverlappingCastsEachReachTheirOwnTargets) {
  muster("AB-I-");
  princess(4).Buff("HealFloor");
  princess(2).Buff("ATKUp");
  driver_.wait(0.1f);
  // The target's number is shared by the team and is set just before the one cast that aims by it.
  // Other casts are under way around it, and princess 1 starts a second before her first is done.
  team().targetPrincessNo = 2;
  princess(1).Buff("BuffTargetPhygicsDamageUp");
  princess(1).Buff("CriticalUp");
  driver_.wait(1);
  EXPECT_TRUE(battle().floors.on(Floor::Heal));
  for (const Mark mark : {Mark::ATKUp, Mark::PhygicsDamageUp, Mark::CriticalUp}) {
    // A fill of exactly one means that the mark was given and has not begun to run down.
    EXPECT_EQ(princess(2).marks.fill(mark), 1) << nameOf(mark);
  }
  EXPECT_FALSE(princess(1).body().order || princess(1).animator().paused);
}

TEST_F(Commands, ACastWhoseTargetIsGoneStillEnds) {
  muster("EA---");
  // The order of the cases matters: E casts in the first and is herself the target destroyed in
  // the second.
  for (const auto& [caster, target] : {std::pair<int, Unit*>{1, &enemy(2)}, {2, &princess(1)}}) {
    pressButton(caster, 1);
    driver_.tap(targetMark(*target));
    target->object().destroy();
    driver_.wait(1);
    EXPECT_FALSE(locked() || princess(caster).animator().paused) << caster;
  }
}

// Each is drawn behind the one ahead of her, the support too, so that a rifle held out from the back lies behind the
// line. As two trade places, the one going back passes behind, higher up the field and smaller with her shadow, while
// the other comes past her a little down the field and larger; both are back where they rest when the slide is over,
// however the trades overlap. She is well up the field at once, since the other's clip may carry her past early in the
// slide.
TEST_F(Commands, WhoGoesBackPassesBehindTheOneWhoComesForward) {
  muster("AKDC-");
  // A princess without a drawing order counts as zero; the higher number is drawn in front.
  const auto order = [&](int number) { return princess(number).object().order.value_or(0); };
  EXPECT_GT(order(1), order(2));
  EXPECT_GT(order(2), order(3));
  EXPECT_GT(order(3), order(4));
  struct Rest {
    Vec2 body, scale, shadow;
  };
  // Kept by princess and not by place, and taken before anyone moves: wherever the trades leave
  // her, she must return to the same body position, scale and shadow.
  std::map<int, Rest> rests;
  for (const int number : {1, 2, 3}) {
    const Princess_Cntr& each = princess(number);
    rests[number] = {each.body().position, each.body().scale, each.object()["Shadow"].position};
  }
  pressButton(3, 0);
  ASSERT_EQ(line(), "DAKC-");
  driver_.wait(0.1f);
  for (const int number : {1, 2}) {
    const Princess_Cntr& back = princess(number);
    EXPECT_LT(back.body().scale.x, rests[number].scale.x * 0.9f) << number;
    EXPECT_GT(back.body().position.y, rests[number].body.y + 0.6f) << number;
    EXPECT_GT(back.object()["Shadow"].position.y, rests[number].shadow.y + 0.6f) << number;
    EXPECT_GT(order(3), order(number));
  }
  EXPECT_LT(princess(3).body().position.y, rests[3].body.y - 0.05f) << "she comes down the field";
  EXPECT_GT(princess(3).body().scale.x, rests[3].scale.x);

  ASSERT_TRUE(driver_.until(2, [&] { return !locked(); }));
  team().SetSelectedPrincessNo(3);
  team().MoveLeft();
  // The second move begins a tenth of a second into the first, and a trade the other way follows
  // before things have settled, so slides are cut short by new ones.
  driver_.wait(0.1f);
  team().MoveLeft();
  driver_.wait(0.2f);
  team().SetSelectedPrincessNo(2);
  team().MoveRight();
  driver_.wait(1);
  for (const int number : {1, 2, 3}) {
    const Princess_Cntr& each = princess(number);
    EXPECT_EQ(each.body().position, rests[number].body) << number;
    EXPECT_EQ(each.body().scale, rests[number].scale) << number;
    EXPECT_EQ(each.object()["Shadow"].position, rests[number].shadow) << number;
  }
}

// A won battle's cheer is one team's: nobody starts while another still finishes her blow, and then they join one after
// another from the front, close enough to read as one.
TEST_F(Commands, TheTeamCheersTogetherOnceTheLastBlowIsDone) {
  muster("AKDC-");
  pressButton(3, 0);
  ASSERT_EQ(line(), "DAKC-");
  // The cheer is called while D's attack is still running, which is the case that has to wait.
  team().cheer();
  std::map<int, float> began;
  // Stays below zero until the first frame on which D is no longer in her attack.
  float attackEnded = -1;
  for (float time = 0; time < 2; time += 1 / 60.0f) {
    driver_.frame();
    if (attackEnded < 0 && princess(3).animator().state() != "Attack") attackEnded = time;
    for (const int number : {1, 2, 3, 4}) {
      if (!began.contains(number) && princess(number).animator().state() == "cheer") began[number] = time;
    }
  }
  // This has to hold before the lookups below, since began[number] would quietly add a zero for a
  // princess who never cheered.
  ASSERT_EQ(began.size(), 4u);
  for (const auto& [number, time] : began)
    EXPECT_GE(time + 0.02f, attackEnded) << number << " cheers while D still strikes";
  float last = -1;
  // The numbers follow the line "DAKC-" from the front. The comparison is strict, so no two may
  // begin on the same frame.
  for (const int number : {3, 1, 2, 4}) {
    EXPECT_GT(began[number], last) << number << " joins after the one before her";
    last = began[number];
  }
  EXPECT_LT(began[4] - began[3], 0.3f) << "and all within a moment";
}

// Her lunge carries her body into an ordinary foe's drawing with her blow; a great one, or a Reflection a head taller
// than she is, she strikes from its edge, so that her body stays off its beard, its fists, its bell or its blades as it
// flinches.
TEST_F(Commands, HerBlowStopsAtTheEdgeOfAGreatBody) {
  muster("AEDC-");
  // How far the foe's drawing at her height lies before her drawn feet as her blow lands on it.
  const auto roomAtTheBlow = [&](std::string_view code, int number) {
    Stats stats;
    stats[Stat::Max_HP] = kEnemyHealth;
    placeEnemies({code}, stats);
    enemyTeam().takeLock(-1);
    driver_.wait(0.6f);
    const Enemy_Cntr& foe = enemy(1);
    // She strikes once for each foe and pays each time, so her points are filled up before every
    // blow.
    princess(number).Behavior = kPoints;
    pressButton(number, 0);
    // The first loss of health marks the moment of the blow, and the distance is measured right
    // there, before she goes back to her place.
    EXPECT_TRUE(driver_.until(2, [&] { return foe.HP < kEnemyHealth; })) << code;
    const Object& body = princess(number).body();
    // The clip's own travel is added to the body's position, scaled as the body is, because the
    // lunge is partly in the clip.
    const float feet = body.worldPosition().x + princess(number).animator().travel().x * body.scale.x;
    float edge = 1e9f;
    for (const Rect& part : foe.shape) {
      // Parts that begin above her height are left out, as her body cannot touch them.
      if (part.min.y < kFigureHeight) edge = std::min(edge, part.min.x);
    }
    EXPECT_TRUE(driver_.until(3, [&] { return !locked(); })) << code;
    return foe.object().position.x + edge - feet;
  };
  for (const int number : {1, 2}) {
    // Each princess is her own measure: against a great body she must keep at least 0.6 more room
    // than she keeps from an ordinary foe.
    const float ordinary = roomAtTheBlow("E", number);
    EXPECT_GT(ordinary, 0) << number << " walks through an ordinary foe";
    for (const std::string_view boss : {"Boss_A", "Boss_B", "Boss_E", "Boss_G", "Boss_H", "Boss_PE", "Boss_PJ"}) {
      EXPECT_GT(roomAtTheBlow(boss, number), ordinary + 0.6f) << number << " stands inside " << boss;
    }
  }
}

TEST_F(Commands, TheSupportTakesOrdersOnTheFieldButNeverSwaps) {
  muster("A--CB");
  // With no cool-down left, a swap that fails to happen can only have been refused because she is
  // the support.
  team().TagTime = 0;
  run(R"(tap Team/Princess_4
expect shown Team/Princess_4/CanvasUI/Menu/Button_Tag = no
send Team/Princess_4 CallTagPrincess
tap Team/Princess_4/CanvasUI/Menu/Button_Attack
expect shown Team/Princess_4/CanvasUI/Menu = no)");
  driver_.tap(targetMark(enemy(3)));
  driver_.wait(2);
  EXPECT_GT(damageTo(3), 0);
  EXPECT_EQ(line(), "A--CB");
}

TEST_F(Commands, ACasterWhoFallsGivesTheLockBack) {
  // A stays in line, so the battle goes on after G falls and the lock has to be freed by the cast
  // itself. No damage may land afterwards either.
  for (const float delay : {0.0f, 0.6f}) {  // before her hits begin, and while the laser charges
    muster("GA---");
    princess(1).Buff("Orbital");
    driver_.wait(delay);
    kill(1);
    driver_.wait(3);
    EXPECT_FALSE(locked()) << delay;
    EXPECT_EQ(damageTo(1), 0) << delay;
  }
}

TEST_F(Commands, TheGuardEndsByItsButtonAnActionOrAPush) {
  muster("GA---");
  // The same button again, another action, and a push from outside. Each ending gets a guard
  // raised anew, which costs G no points.
  const std::function<void()> endings[] = {[&] { pressButton(1, 1); }, [&] { pressButton(1, 0); },
                                           [&] { princess(1).Push(); }};
  for (const auto& end : endings) {
    pressButton(1, 1);
    EXPECT_EQ(princess(1).menu().button(1).spritePath(), "Sprite/Item/Skill/DefenceEnd");
    end();
    driver_.wait(2);
    EXPECT_TRUE(!princess(1).Status_Guard && princess(1).animator().isIn("Standing"));
    EXPECT_EQ(princess(1).menu().button(1).spritePath(), "Sprite/Item/Skill/DefenceStart");
  }
}

// Lowered before it was ever raised, the shield is never shown; raised, it is lowered with its own motion.
TEST_F(Commands, TheGuardPoseEndsOnlyWhereItWasTaken) {
  muster("L----");
  princess(1).Skill("defensive_start");
  // No frame runs between the two calls, so the guard is withdrawn before its pose could start.
  princess(1).DefensiveEnd();
  driver_.frame();
  EXPECT_TRUE(princess(1).animator().isIn("Standing")) << princess(1).animator().state();

  pressButton(1, 1);
  driver_.wait(0.5f);
  ASSERT_EQ(princess(1).animator().state(), "defensive");
  princess(1).DefensiveEnd();
  driver_.frame();
  EXPECT_EQ(princess(1).animator().state(), "defensive_end");
}

// Her strip is chosen at the price of her first skill, but the cast charges that of her third.
TEST_F(Commands, TheStripIsChosenAtOnePriceAndCastAtAnother) {
  muster("J----");
  // One point is enough to choose the target but not to cast, so nothing is charged; 2.5 pays the
  // two and leaves 0.5.
  for (const float points : {1.0f, 2.5f}) {
    princess(1).Behavior = points;
    pressButton(1, 1);
    ASSERT_TRUE(targetMark(enemy(1)).shown()) << points;
    driver_.tap(targetMark(enemy(1)));
    driver_.wait(1);
    EXPECT_FALSE(locked()) << points;
    EXPECT_EQ(princess(1).Behavior, points < 2 ? points : points - 2);
  }
}

TEST_F(Commands, ASwapWaitsForItsCoolDownAndHandsOverThePanel) {
  muster("ABDCE");
  // Right after the muster the cool-down still runs, so the press is refused and the menu stays
  // open.
  pressButton(1, "Button_Tag");
  EXPECT_TRUE(menuOf(1).shown());
  ASSERT_TRUE(driver_.until(6, [&] { return team().TagTime <= 0; }));

  const Object& fill = team().Tager.object()["Slider_HP/Fill Area/Fill"];
  // The panel's position is noted before the swap, because it has to be back there once the swap
  // is over.
  const Vec2 resting = team().Tager.object().position;
  princess(1).HP = 100;
  tick(1);
  tick(5);
  pressButton(1, "Button_Tag");
  driver_.wait(2);
  // A leaves the front for the reserve, B and D close up, and E comes in at the back rather than
  // in A's place.
  EXPECT_EQ(line(), "BDECA");
  EXPECT_GT(team().TagTime, 2);
  EXPECT_EQ(team().Tager.object().position, resting);
  EXPECT_TRUE(team().Tager.portrait().image().spritePath().starts_with("Sprite/Item/Princess/Princess_A"));
  tick(1);
  EXPECT_TRUE(driver_.until(1, [&] { return fill.image().color.a < 0.9f; })) << "her danger shows on the panel";
}

TEST_F(Commands, ASwapLosesNobodyWhateverHappensMeanwhile) {
  const struct {
    std::function<void()> meanwhile;
    std::string_view ending;
  } cases[] = {
      {[&] { princess(1).Pull(); }, "BDECA"},
      {[&] { kill(5); }, "BDAC-"},
      {[&] { kill(1); }, "BDEC-"},
      {[&] { kill(2); }, "DEAC-"},
  };
  for (const auto& [meanwhile, ending] : cases) {
    muster("ABDCE");
    swapOut(1);
    // The event falls 0.3 seconds into the swap, while it is still under way.
    driver_.wait(0.3f);
    meanwhile();
    driver_.wait(3);
    EXPECT_EQ(line(), ending);
  }

  muster("A---E");
  kill(5);
  swapOut(1);
  driver_.wait(3);
  EXPECT_EQ(line(), "A----") << "a dying reserve is refused";
}

TEST_F(Commands, TheLineClosesOverTheFallenAndTheLastFighterLosesTheBattle) {
  muster("ABDCE");
  driver_.tap(princess(1).object());
  kill(1);
  EXPECT_FALSE(menuOf(1).shown());
  driver_.wait(2);
  // The reserve comes in by herself when one in line falls, which leaves her panel out of reach of
  // taps.
  EXPECT_EQ(line(), "BDEC-");
  EXPECT_TRUE(battle().slot(1).Die_YN);
  EXPECT_FALSE(playtest::Driver::reach(team().Tager.object()));

  kill(2);
  kill(3);
  driver_.wait(2);
  EXPECT_EQ(line(), "E--C-");
  // One fighter in line keeps the battle going. When E falls too it is lost, although C still
  // stands, since the support does not count as a fighter.
  EXPECT_FALSE(battle().battleEnded());
  kill(5);
  run("until 10 shown DungeonResultWindow = yes");
}

TEST_F(Commands, TheSkillWindowStopsTheBattleUntilItIsClosed) {
  muster("A--C-");
  for (const int number : {1, kSupportNo}) {
    pressButton(number, "Button_SkillWindow");
    run("expect timescale = 0\nwait 0.3\npress CloseSkillWindow\nexpect timescale = 1");
  }
}

TEST_F(Commands, NoStormOfTapsAndBlowsJamsTheQueueOrLosesAPrincess) {
  Random& dice = driver_.random();
  // Taps a random control among those now shown that catch taps. The skill window's button is left
  // out because its window stops time until it is closed, and a control that cannot be reached
  // gets no tap.
  const auto tapAnything = [&] {
    std::vector<Object*> controls;
    for (const char* holder : {"Team", "EnemyTeam", "CanvasPad/Support", "CanvasPad/Tager"}) {
      object(holder).each<Graphic>([&](Graphic& each) {
        if (each.catches && each.object().shown() && each.object().name != "Button_SkillWindow") {
          controls.push_back(&each.object());
        }
      });
    }
    const auto point =
        playtest::Driver::reach(*controls[static_cast<size_t>(dice.draw(0, static_cast<int>(controls.size())))]);
    if (point) driver_.tapAt(*point);
  };
  const char* teams[] = {"ABDCE", "FGHIJ", "KLGCH", "DEBIL"};
  for (int round = 0; round < 40; ++round) {
    muster(teams[round % 4]);
    for (int step = 0; step < 200 && team().everyone().size() > 2; ++step) {
      const std::vector<Princess_Cntr*> all = team().princesses();
      Princess_Cntr& someone = *all[static_cast<size_t>(dice.draw(0, static_cast<int>(all.size())))];
      const int roll = dice.draw(0, 100);
      // About one step in eight brings a blow of a random kind, and a roll of 0, about one in a
      // hundred, kills outright.
      if (roll < 12) someone.Hurt({.directDeath = roll == 0, .kind = static_cast<HitKind>(dice.draw(0, 4))});
      // From none to eight points, so that both refused and paid actions come up.
      someone.Behavior = static_cast<float>(dice.draw(0, 9));
      tick(someone.Princess_No, 10);
      // The enemies are healed at each step, so that the storm is not cut short by a victory.
      for (Unit* each : team().enemies().everyone()) each->HP = kEnemyHealth;
      tapAnything();
      driver_.wait(dice.between(0, 0.2f));
    }
    driver_.wait(5);
    ASSERT_FALSE(locked()) << round;
    ASSERT_EQ(scene().timeScale(), 1) << round;
    for (Princess_Cntr* each : team().princesses()) {
      // Her own idea of her place and the team's must agree, or she has been lost or doubled.
      ASSERT_EQ(team().princessAt(each->place()), each) << round << " " << line();
      if (!inLine(each->place())) continue;
      ASSERT_FLOAT_EQ(each->object().position.x, team().standX(each->place())) << round;
    }
    // The three places in line may have no gap before a princess: "A--" passes and "A-B" does not.
    // In a full line the search starts past the end and finds nothing.
    ASSERT_TRUE(line().substr(0, 3).find_first_not_of('-', line().find('-')) == std::string::npos) << line();
  }
}

}  // namespace
}  // namespace qv::test
