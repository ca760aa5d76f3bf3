/*
 * Checks the totals that Princess::getAllStat forms from the stored record, the worn items, set
 * bonuses and owned skins. Everything is passed through the store, so a test first writes items
 * and skins and then calls total, which writes the record and reads the sum. The expected numbers
 * also fix the order of the steps, since attributes must be raised before stats are derived from
 * them and caps come last.
 */
#include "data/princess.h"
#include "data/rules_fixture.h"
#include "data/sets.h"

namespace qv {
namespace {

using enum PrincessType;
using enum Stat;

class TotalStats : public RulesTest {
 protected:
  // Replaces the record of that type but leaves her items and skins in place, so tests that need a
  // bare princess take another letter.
  Princess total(PrincessType type, std::string_view record = "LV:1") {
    prefs.setString(keys::princess(type), record);
    return Princess::getAllStat(prefs, type);
  }

  // Fills the first slots in the order of ItemSlotType, overwriting what they held. The pieces are
  // all of kind Ring, whatever the slot, because the code alone makes them count. There must be at
  // least as many slots as pieces.
  void wearSet(PrincessType type, int setNo, int pieces) {
    for (int piece = 0; piece < pieces; ++piece) {
      equip(type, ItemSlotType[piece], {.Code = setPieceCode(setNo, ItemKind::Ring)});
    }
  }
};

TEST_F(TotalStats, ABarePrincessHasOnlyHerBaseStats) {
  Stats expected;
  // Only the first element names its type, and the braced ones take it over.
  for (const auto& [stat, value] : {std::pair{Physics_Damage, 100.0f},
                                    {Total_Damage, 100},
                                    {Max_HP, 450},
                                    {Physics_Defence, 50},
                                    {ST_Regen, 13},
                                    {Max_Behavior, 6},
                                    {Start_Behavior, 4},
                                    {Blood_Damage, 10},
                                    {Bleeding_Damage, 10}}) {
    expected[stat] = value;
  }
  // Compares all values at once, so a stat not listed above has to be zero.
  EXPECT_EQ(total(E).stats.values, expected.values);
  expected[Max_Behavior] = 7;
  EXPECT_EQ(total(F).stats.values, expected.values);
}

TEST_F(TotalStats, EachTalentBeatsTheCommonRate) {
  // A talent adds a tenth to what the attribute gives, not to the base: CON 170 is worth 510
  // Max_HP on top of 450, and 561 for A. L has none of these talents and shows the common rate.
  const std::tuple<PrincessType, Stat, float, float> cases[] = {
      {A, Max_HP, 1011, 960},         {B, Critical_Percent, 22, 20}, {C, Critical_Damage, 7.7f, 7},
      {D, Blood_Damage, 32, 30},      {E, Stun_Reg, 18.7f, 17},      {F, Avoid_Percent, 22, 20},
      {G, Physics_Defence, 237, 220}, {H, Physics_Damage, 177, 170},
  };
  for (const auto& [type, stat, hers, common] : cases) {
    EXPECT_FLOAT_EQ(total(type, "STR:70|DEX:200|CON:170").stats[stat], hers) << nameOf(type);
    EXPECT_FLOAT_EQ(total(L, "STR:70|DEX:200|CON:170").stats[stat], common) << nameOf(stat);
  }
}

TEST_F(TotalStats, PairedWeaponsCountHalfAndShieldsDefend) {
  // Halving touches the value but not the upgrade: K gets 100 + 50 + 20 = 170, while C gets the
  // full 120. A shield adds its 120 to defence instead, and a box adds nothing.
  const std::tuple<PrincessType, ItemKind, float, float> cases[] = {
      {K, ItemKind::SniperGun, 170, 50}, {C, ItemKind::SniperGun, 220, 50}, {J, ItemKind::Sword, 170, 50},
      {G, ItemKind::Sword, 220, 50},     {H, ItemKind::Staff, 220, 50},     {L, ItemKind::Shield, 100, 170},
      {A, ItemKind::Box, 100, 50},
  };
  for (const auto& [type, kind, attack, defence] : cases) {
    equip(type, EquipSlot::SubWeapon, {.Type1 = kind, .Value = 100, .UpgradeValue = 20});
    EXPECT_EQ(total(type).stats[Physics_Damage], attack) << nameOf(type);
    EXPECT_EQ(total(type).stats[Physics_Defence], defence) << nameOf(type);
  }
}

TEST_F(TotalStats, OptionsRaiseStatsAndOnlyHerOwnSkills) {
  // STR takes whole points only, so 2.9 counts as 2, while Stun_Percent keeps its fraction. The
  // option for E's skill and the unknown x are passed over.
  const Item ring{.Options = {{{"STR", 2.9f}, {"Stun_Percent", 2.5f}, {"Skill_D_2", 3}, {"Skill_E_1", 3}, {"x", 9}}}};
  equip(D, EquipSlot::Ring, ring);
  const Princess princess = total(D, "Skill_2_Level:29");
  EXPECT_EQ(princess.stats[Physics_Damage], 102);
  EXPECT_EQ(princess.stats[Stun_Percent], 2.5f);
  // Equipment may lift a skill beyond its stored level: 29 + 3.
  EXPECT_EQ(princess.Skill_Level, (std::array<int, 10>{0, 0, 32}));
}

TEST_F(TotalStats, SetBonusesCompoundInSinglePrecision) {
  wearSet(B, 5, 6);
  const Princess princess = total(B, "STR:100|DEX:100|CON:100");
  EXPECT_EQ(std::tuple(princess.STR, princess.DEX, princess.CON), std::tuple(126, 110, 116));
  EXPECT_EQ(princess.stats[Physics_Damage], 226) << "derived from the raised attribute";

  wearSet(C, 2, 4);
  const Stats stats = total(C).stats;
  // A bare princess has 10 Bleeding_Damage and 6 Max_Behavior, so four pieces add one to each.
  EXPECT_EQ(std::tuple(stats[Boss_Add_Damage], stats[Bleeding_Damage], stats[Max_Behavior]), std::tuple(5, 11, 7));

  wearSet(D, 1, 1);
  equip(D, EquipSlot::Belt, {.Code = "Set1_belt", .SetNo = 1});
  EXPECT_EQ(total(D).stats[Physics_Damage], 100) << "only a two-digit code makes a set piece";
}

TEST_F(TotalStats, SkinsComeBeforeTheSecondSetStageAndCapsLast) {
  prefs.setFlag(keys::skinOwned(A, 1), true);
  prefs.setFlag(keys::skinOwned(A, 2), true);
  wearSet(A, 44, 4);
  equip(A, EquipSlot::Shoes, {.Options = {{{"ST_Regen", 18}}}});
  const Stats stats = total(A, "STR:901|DEX:1200|CON:900").stats;
  // 1001 is the base of 100 and STR 901. The half is taken of the sum with the skins, 1302.
  EXPECT_EQ(stats[Physics_Damage], 1953);  // (1001 + 301) and half again
  EXPECT_EQ(stats[Total_Damage], 1001);
  // DEX 1200 alone would give 120 for both Critical_Percent and Avoid_Percent, and ST_Regen would
  // be 13 + 18 = 31.
  EXPECT_EQ(std::tuple(stats[Critical_Percent], stats[ST_Regen], stats[Start_Behavior], stats[Avoid_Percent],
                       stats[Stun_Reg]),
            std::tuple(100, 30, 6, 85, 85));
}

TEST_F(TotalStats, SetTextsSayWhatTheBonusDoes) {
  knowWords(
      {"OPTION_NAME_DEX", "OPTION_NAME_Max_Behavior", "OPTION_NAME_Boss_Add_Damage", "OPTION_NAME_Critical_Damage"});
  EXPECT_EQ(GetSetApplyText(words, 18, 5), "[OPTION_NAME_DEX] + 35%");
  EXPECT_EQ(GetSetApplyText(words, 45, 3), "[OPTION_NAME_Critical_Damage] + 45%");
  EXPECT_EQ(GetSetApplyText(words, 2, 4), "[OPTION_NAME_Max_Behavior] + 1");
  EXPECT_EQ(GetSetApplyText(words, 15, 3), "[OPTION_NAME_Boss_Add_Damage] 25 %");
  // Counts the combinations that have a text at all, including set numbers and piece counts
  // outside the tables, so a lost or extra stage shows up here.
  int texts = 0;
  for (int setNo = -1; setNo < 50; ++setNo) {
    for (int pieces = 0; pieces <= 10; ++pieces) texts += !GetSetApplyText(words, setNo, pieces).empty();
  }
  EXPECT_EQ(texts, 178);
}

}  // namespace
}  // namespace qv
