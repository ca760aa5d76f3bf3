// A princess's numbers: what she deals and takes, her tick, her marks and her experience.
#include "units/princess/buff_kinds.h"
#include "units/princess/squad.h"

namespace qv::test {
namespace {

// Shared ground for the tests below. They write stats, levels and floors straight into the running
// battle, then compare exact figures, or means and counts where chance plays a part. In muster's
// letters a dash leaves a place empty, so in "A--C-" the support C is princess 4, not 2.
class PrincessRules : public Squad {
 protected:
  void lay(Floor floor, PrincessType caster, int level) {
    battle().floors.raise(floor);
    battle().casters[caster].Skill_Level.fill(level);
  }
  // The mean of many hits, so that their spread drops out.
  float meanLoss(int struck, int bearer = 0) {
    constexpr int kHits = 200;
    // With a bearer given, the blow is still aimed at `struck`, but the loss is read from the one
    // who takes it in her stead.
    Princess_Cntr& victim = princess(bearer ? bearer : struck);
    float lost = 0;
    for (int n = 0; n < kHits; ++n) {
      // Health is put back before each hit, so 200 blows cannot wear her down and each loss is
      // measured from the same start.
      victim.HP = kHealth;
      princess(struck).Hurt({.physical = 800, .attacker = 1});
      lost += kHealth - victim.HP;
    }
    return lost / kHits;
  }
};

TEST_F(PrincessRules, HerBonusesAddUpOnTheSkillsDamage) {
  muster("A--C-");
  const auto blow = [&](int number, HitKind kind = HitKind::Normal) {
    return getAttackArr(princess(number), kind, enemy(1), 10, 1.5f);
  };
  // The bonus against bosses is set from the start but must stay idle while the foe is a plain
  // one: the first blow is a bare 2000.
  for (Princess_Cntr* each : team().princesses()) each->stats[Stat::Boss_Add_Damage] = 40;
  EXPECT_FLOAT_EQ(blow(1).physical, 2000);

  // A chance above 100 makes each blow critical, which lets the test ask for exact figures.
  for (Princess_Cntr* each : team().princesses()) each->stats[Stat::Critical_Percent] = 101;
  princess(1).stats[Stat::Critical_Damage] = 50;
  EXPECT_FLOAT_EQ(blow(1).physical, 5000);
  enemy(1).marks.inflict(Mark::Concentration, 5);
  EXPECT_FLOAT_EQ(blow(1).physical, 5600);
  static_cast<Enemy_Cntr&>(enemy(1)).Enemy_Type = "Boss_A";
  lay(Floor::Energy, PrincessType::I, 20);
  // The shares are summed before they multiply: 2000 x (1 + 1 critical + 0.5 critical damage + 0.3
  // concentration + 0.4 boss + 0.3 floor) = 7000. The support has neither the extra critical
  // damage nor the floor, so hers is 2000 x 2.7 = 5400.
  EXPECT_FLOAT_EQ(blow(1).physical, 7000);
  EXPECT_FLOAT_EQ(blow(4).physical, 5400) << "the support stands off the floor";
  EXPECT_FLOAT_EQ(blow(1, HitKind::Poison).extra, 200);
  EXPECT_EQ(blow(4, HitKind::StunSkill).extra, -1);
}

TEST_F(PrincessRules, FloorsRaiseHerChances) {
  muster("A----");
  princess(1).stats[Stat::Direct_Die_Percent] = 9;
  lay(Floor::Black, PrincessType::J, 20);
  lay(Floor::Blood, PrincessType::I, 20);
  int deaths = 0, steals = 0, bleeds = 0;
  // At a chance of a tenth, 10000 draws spread by about 30, and at a fifth by about 40, so the
  // margins are some three spreads wide. Without the cap the deaths would come near 1400, from 9 +
  // 5 in a hundred.
  for (int n = 0; n < 10000; ++n) {
    const AttackList list = getAttackArr(princess(1), HitKind::Normal, enemy(1), 0, 1);
    deaths += list.directDeath, steals += list.lifeSteal, bleeds += list.bleeding;
  }
  EXPECT_NEAR(deaths, 1000, 90) << "capped at a tenth";
  EXPECT_NEAR(steals, 2000, 130);
  EXPECT_NEAR(bleeds, 2000, 130);
}

TEST_F(PrincessRules, FloorsRaiseTheStatsTheyNameUpToTheirMostForThoseTheyReach) {
  muster("A--C-");
  lay(Floor::Smoke, PrincessType::I, 20);
  lay(Floor::Black, PrincessType::J, 20);
  struct Case {
    int number;
    Stat stat;
    float own, floored;
  };
  // Smoke adds 20 to evasion up to 85, so 80 gives 85 and not 100, and it passes the support by.
  // Black adds 5 to sudden death up to 10 and does reach her. Stats that neither floor names come
  // back as they were.
  const Case cases[] = {
      {1, Stat::Avoid_Percent, 50, 70},    {1, Stat::Avoid_Percent, 80, 85},     {4, Stat::Avoid_Percent, 50, 50},
      {4, Stat::Direct_Die_Percent, 1, 6}, {1, Stat::Direct_Die_Percent, 9, 10}, {1, Stat::Max_HP, 50, 50},
      {1, Stat::Critical_Damage, 0, 0},
  };
  for (const auto& [number, stat, own, floored] : cases) {
    EXPECT_FLOAT_EQ(princess(number).floored(stat, own), floored) << number << " " << nameOf(stat) << " " << own;
  }
}

TEST_F(PrincessRules, GuardSandDefenceAndTheTankEachTakeTheirShare) {
  muster("GL-C-");
  princess(1).PrincessClass.Skill_Level[1] = 10;
  princess(1).Skill("defensive_start");
  EXPECT_NEAR(meanLoss(1), 480, 8);
  // The guard and the floor multiply: 800 x 0.6 = 480, then x 0.8 = 384. The support, whom this
  // floor does not reach, still loses the full 800.
  lay(Floor::YellowSmoke, PrincessType::I, 10);
  EXPECT_NEAR(meanLoss(1), 384, 8);
  EXPECT_NEAR(meanLoss(4), 800, 12);
  // The floor is still up here, so the limit holds for guard and floor together: 800 x 0.3 = 240.
  princess(1).PrincessClass.Skill_Level[1] = 60;
  EXPECT_NEAR(meanLoss(1), 240, 5) << "three tenths always get through";
  battle().floors.lower(Floor::YellowSmoke);

  Princess& tank = princess(2).PrincessClass;
  tank.stats[Stat::Physics_Defence] = 2000;
  tank.Skill_Level[4] = 20;
  // Defence was written to her class's stats, and the tick carries it into the stats she fights
  // with; without it the blows would meet her old defence.
  tick(2);
  EXPECT_NEAR(meanLoss(2), 500, 8);
  battle().floors.raise(Floor::HurtBy);
  // The earlier blows left the support hurt, and meanLoss restores only the bearer, so she is made
  // whole here for the check that nothing of these blows reaches her.
  princess(4).HP = kHealth;
  EXPECT_NEAR(meanLoss(4, 2), 290, 6);
  EXPECT_EQ(princess(4).HP, kHealth);
  tank.stats[Stat::Physics_Defence] = 100000;
  tick(2);
  EXPECT_NEAR(meanLoss(2), 160, 4) << "defence stops four fifths at most";
}

TEST_F(PrincessRules, InvincibilityCountsItsHitsAndTheStunnedCannotEvade) {
  muster("G----");
  Princess_Cntr& galdra = princess(1);
  galdra.Buff("Invincible");
  driver_.wait(1);
  tick(1);
  // Two hits are swallowed and the third goes through.
  for (int hit = 1; hit <= 3; ++hit) {
    galdra.Hurt({.physical = 10});
    EXPECT_EQ(galdra.HP < kHealth, hit == 3);
  }

  galdra.stats[Stat::Avoid_Percent] = 100;
  EXPECT_EQ(meanLoss(1), 0);
  galdra.Stun();
  galdra.Hurt({.physical = 10});
  EXPECT_LT(galdra.HP, kHealth);
  // The hit taken while stunned counts as one run, so 49 ticks bring the count to 50 and she is
  // still stunned; the next tick is the 51st.
  tick(1, 49);
  EXPECT_EQ(galdra.Status, UnitStatus::Stun);
  tick(1);
  EXPECT_EQ(galdra.Status, UnitStatus::Idle) << "the hit was one of the 51 runs";
}

// A blow flashes her red; one close on the last, or a sweep over the whole line, only flushes her, so that a run of
// bolts does not blink her red over and over. After a pause a blow is red again.
TEST_F(PrincessRules, ARunOfBlowsFlashesHerRedOnceAndThenOnlyFlushesHer) {
  muster("AB---");
  const auto struck = [&](int number, bool sweeping = false) {
    princess(number).Hurt({.physical = 1, .sweeping = sweeping});
    return princess(number).body().sprite().color;
  };
  const Color red{1, 0, 0, 1};
  EXPECT_EQ(struck(1), red);
  driver_.wait(0.2f);
  // Princess 2 has not been struck before, so her softer colour can come only from the sweep, not
  // from a blow close before it.
  const Color again = struck(1), swept = struck(2, true);
  for (const Color& flush : {again, swept}) {
    EXPECT_EQ(flush.r, 1);
    EXPECT_GT(flush.g, 0.4f);
    EXPECT_LT(flush.g, 0.8f) << "it still reads as a blow";
  }
  driver_.wait(0.6f);
  EXPECT_EQ(struck(1), red);
}

// Stunned, she falls with her stars: neither their ring nor their burst circles over her collapse. One stunned and
// left standing keeps hers.
TEST_F(PrincessRules, SheFallsStunnedAndTakesHerStarsWithHer) {
  muster("AB---");
  princess(1).Stun();
  princess(2).Stun();
  ASSERT_EQ(starsOver(princess(1)), 2) << "the burst and the ring";
  princess(1).Hurt({.physical = 2 * kHealth});
  ASSERT_TRUE(princess(1).dead());
  EXPECT_EQ(starsOver(princess(1)), 0);
  driver_.wait(0.3f);
  EXPECT_EQ(starsOver(princess(1)), 0);
  EXPECT_EQ(starsOver(princess(2)), 2);
}

TEST_F(PrincessRules, StaminaBecomesPointsAndFillsTheButtons) {
  muster("G----");
  Princess_Cntr& galdra = princess(1);
  galdra.Behavior = 1;
  galdra.stats[Stat::ST_Regen] = galdra.PrincessClass.stats[Stat::ST_Regen] = 50;
  tick(1, 20);
  EXPECT_EQ(galdra.Behavior, 1);
  // The figures fit a point for 1000 stamina: 20 ticks of 50 fill it, the 21st only turns it into
  // a point, and ten more leave 500.
  tick(1, 11);
  EXPECT_EQ(galdra.Behavior, 2);
  EXPECT_EQ(galdra.ST, 500);
  const float fills[] = {1, 1, 1, 0.825f, 0.5f};
  for (int slot = 0; slot < kSkillSlots; ++slot) EXPECT_FLOAT_EQ(galdra.menu().button(slot).fill(), fills[slot]);

  galdra.Skill("defensive_start");
  tick(1);
  // Guarding slows the gain to seven tenths: 50 x 0.7 = 35. With her points full, the next tick
  // adds nothing.
  EXPECT_FLOAT_EQ(galdra.ST, 535);
  galdra.Behavior = kPoints;
  tick(1);
  EXPECT_FLOAT_EQ(galdra.ST, 535);
  EXPECT_EQ(galdra.canvas()["Img_Behavior"].image().spritePath(), "Sprite/Item/Material/material_01_Full");
}

TEST_F(PrincessRules, MarksRebuildHerStatsUntilTheyRunOutOrAreTaken) {
  muster("A----");
  Princess_Cntr& avren = princess(1);
  avren.PrincessClass.stats[Stat::ST_Regen] = 10;
  prefs().setString(keys::BehaviorBuffType, "p_3");
  avren.marks.put(Mark::PhygicsDamageUp, 10);
  avren.marks.put(Mark::ATKUp, 5);
  avren.marks.put(Mark::CriticalUp2, 3);
  avren.marks.put(Mark::StaminaRegenUp, 0);
  avren.ATKDown(0);
  tick(1);
  EXPECT_FLOAT_EQ(avren.stats[Stat::Physics_Damage], 1550);
  EXPECT_FLOAT_EQ(avren.stats[Stat::Critical_Percent], 33);
  EXPECT_FLOAT_EQ(avren.stats[Stat::ST_Regen], 17);
  // The lowered attack is not counted among the good marks.
  EXPECT_EQ(avren.GoodMarkCount, 4);
  avren.RemoveBuff();
  // RemoveBuff takes the good marks and leaves the bad one, so 1000 falls to 800. It still holds
  // on the 304th tick since it was laid, counting the one before the removal, and is gone on the
  // 305th.
  tick(1, 303);
  EXPECT_FLOAT_EQ(avren.stats[Stat::Physics_Damage], 800);
  tick(1);
  EXPECT_FLOAT_EQ(avren.stats[Stat::Physics_Damage], 1000);
}

TEST_F(PrincessRules, BleedingStrikesFiveTimesAndNeitherKillsNorRevives) {
  muster("ABD--");
  princess(1).Bleeding(30);
  EXPECT_TRUE(princess(1).object().child("Ani_Bleeding"));
  tick(1, 150);
  EXPECT_EQ(princess(1).HP, kHealth - 150);
  EXPECT_EQ(battle().slot(1).HurtAmount, 150);
  EXPECT_FALSE(princess(1).object().child("Ani_Bleeding"));

  // The poison is far stronger than her health, yet it stops at 1 and is then used up.
  princess(2).Poison(5000);
  tick(2, 21);
  EXPECT_EQ(princess(2).HP, 1);
  EXPECT_EQ(princess(2).Poison_Amount, 0);

  // Death and bleeding come in one hit. A bleed that merely held health at 1 or more would bring
  // her back to life here.
  princess(3).Hurt({.directDeath = true, .bleeding = true, .bleedingDamage = 30});
  tick(3, 20);
  EXPECT_EQ(princess(3).HP, 0);
}

TEST_F(PrincessRules, ACureEndsEveryAilmentAndHeals) {
  muster("A----");
  Princess_Cntr& avren = princess(1);
  avren.HP = 100;
  avren.Stun();
  avren.Bleeding(30);
  avren.Poison(30);
  avren.BuffApply("TargetRecovery", 5);
  tick(1, 20);
  EXPECT_EQ(avren.Status, UnitStatus::Idle);
  // The exact sum also shows that no bleed or poison bit during the twenty ticks.
  EXPECT_FLOAT_EQ(avren.HP, 450);
  run("expect children Team/Princess_1/CanvasUI/Status_Mark = 0");
}

TEST_F(PrincessRules, TheHealFloorReachesOnlyTheLine) {
  muster("A--I-");
  lay(Floor::Heal, PrincessType::I, 3);
  for (const int number : {1, 4}) {
    princess(number).HP = 500;
    tick(number, 10);
    EXPECT_FLOAT_EQ(princess(number).HP, number == 1 ? 570 : 500);
  }
}

TEST_F(PrincessRules, EachGainRaisesOneLevelAtMostAndIsSavedAtOnce) {
  muster("A----");
  Princess_Cntr& avren = princess(1);
  const auto stored = [&] {
    const Princess record = Princess::getStat_Princess(prefs(), PrincessType::A);
    return std::pair{record.LV, record.EXP};
  };
  avren.GetExp(22.5f);
  EXPECT_EQ(stored(), std::pair(1, 22));
  avren.HP = 1;
  prefs().setString(keys::ExpBuffType, "p_1");
  // The gain leaves 430, enough for another level, but only one is granted. The next call, even
  // with nothing gained, takes it: 430 - 125 = 305.
  avren.GetExp(305);
  EXPECT_EQ(stored(), std::pair(2, 430));
  EXPECT_EQ(avren.HP, kHealth);
  avren.GetExp(0);
  EXPECT_EQ(stored(), std::pair(3, 305));
  EXPECT_EQ(battle().slot(1).LevelAmount, 2);

  // At the top level a huge gain raises nothing, and the experience kept stops at 250.
  avren.PrincessClass.LV = MaxPrincessLevel;
  avren.GetExp(1e6f);
  EXPECT_EQ(stored(), std::pair(MaxPrincessLevel, 250));
  avren.StoryLevelUp();
  avren.StoryLevelUp();
  EXPECT_EQ(stored().first, MaxPrincessLevel + 1) << "one practice a day, without a cap";
}

// A floor is as strong as the skill that lays it, so its row and its cast must name the same slot.
TEST(FloorRows, TakeTheLevelOfTheSkillThatLaysThem) {
  for (const Floor floor : allOf<Floor>()) {
    const BuffKind* cast = buffKind(rowOf(floor).name);
    // The assertion ends the test on a missing cast, before the next line reads through the
    // pointer.
    ASSERT_NE(cast, nullptr) << nameOf(floor);
    EXPECT_EQ(cast->slot, rowOf(floor).slot) << nameOf(floor);
  }
}

// A button of the support menu does what her own button in that slot does, and so costs what that slot costs.
TEST(SupportMenus, AskForTheSlotOfTheirButton) {
  for (const PrincessType type : PrincessTypes) {
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      SCOPED_TRACE(nameOf(type) + std::to_string(slot));
      const std::string_view action = rowOf(type).skills.at(static_cast<size_t>(slot)).supportAction;
      // The kind of menu decides what the action's name is looked up as: nothing, a command or a
      // buff.
      switch (rowOf(type).support) {
        case SupportMenu::None: EXPECT_EQ(action, ""); break;
        case SupportMenu::Aims: EXPECT_EQ(rowOf(named<Command>(action).value()).slot, slot); break;
        case SupportMenu::Casts: EXPECT_EQ(buffKind(action)->slot, slot); break;
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
