/*
 * Pins the enemy lists that FloorEnemyList gives for a dungeon, a team and an index from zero, and
 * the index that chooseFloor picks from a player's progress. Known floors are compared as literal
 * text, while the long lists are checked by splitting them with wavesOf and counting waves and
 * enemy codes. Replayed floors are checked against the floor they come from.
 */
#include "tables/floors.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace qv {
namespace {

using enum Dungeon;

std::string teamA(Dungeon dungeon, int index) { return FloorEnemyList(dungeon, TeamType::A, index); }
std::string teamB(Dungeon dungeon, int index) { return FloorEnemyList(dungeon, TeamType::B, index); }

TEST(Floors, FirstChapterIsThePatternWithItsVariations) {
  // A star parts the waves of a floor and a colon the enemies within a wave. An index outside the
  // list, negative ones included, gives an empty string.
  const std::tuple<Dungeon, int, const char*> cases[] = {
      {A, 0, "A*B*C"},
      {A, 9, "C:B*C:C:A*D:Boss_A"},
      {A, 10, "C:E*E:A:C*D:E*A:C:E"},
      {A, 30, "C:E*E:A:C*A:D:E*A:C:E"},
      {B, 5, "G:I*G:H:H*G:H:D*I:I:D"},
      {C, 30, "H:G*J:I:K*K:G:I*G:J:K*G:I:K"},
      {C, 44, "J:AA*L:AB:I*K:I:G*K:G:Boss_C"},
      {D, 15, "L:J*L:K:O*M:K:L*K:K:L"},
      {D, 26, "J:O*K:O:M*K:M:L*N:N:L*O:O:N"},
      {H, 4, "Y:AA*Y:Y:Z*Boss_H"},
      {I, 49, "B:X*AA:AA:T*V:S:AA*A:O:W*W:AB:Boss_I"},
      {Z, 34, "T:Y:Y*U:U:L*O:P:X*H:I:M*Boss_G"},
      {Z, 49, "G:L:E*D:M:E*X:K:Q*N:O:U*Boss_Z"},
      {UNLIMITED, 2, "Boss_H"},
      {UNLIMITED, 5, ""},
      {A, 50, ""},
      {S, 1000, ""},
      {J, -1, ""},
  };
  for (const auto& [dungeon, index, floor] : cases) EXPECT_EQ(teamB(dungeon, index), floor);
}

TEST(Floors, TheEndlessRunHasFiveHundredWaves) {
  const std::string run = teamA(UNLIMITED, 0);
  EXPECT_THAT(run, testing::StartsWith("F:E:H*AA:AB:T*S:Y:H*K:Q:C*B:H:Y*T:Y:C"));
  EXPECT_THAT(run, testing::EndsWith("T:A:R*G:L:E*D:M:E*X:K:Q*N:O:U*Boss_Z"));
  const auto waves = wavesOf(run);
  ASSERT_EQ(waves.size(), 500u);
  // These numbers count waves from one, hence the step back by one. Each named wave must hold the
  // boss alone.
  for (const auto& [number, boss] : {std::pair{23, "Boss_A"}, {248, "Boss_Z"}, {272, "Boss_A"}, {472, "Boss_I"}}) {
    EXPECT_EQ(waves[number - 1], Wave{boss});
  }
}

TEST(Floors, SecondChapterHas4200DifferentFloorsOfFiveFullWaves) {
  std::set<std::string> different;
  for (const Dungeon dungeon : BossTypes_Chapter_2) {
    for (const TeamType team : allOf<TeamType>()) {
      std::set<std::string> codes;
      const int floors = rowOf(dungeon).floors;
      for (int index = 0; index < floors; ++index) {
        const std::string floor = FloorEnemyList(dungeon, team, index);
        // Only team B meets bosses, on its last two floors, or on just the last one in S.
        const bool boss = team == TeamType::B && index >= floors - (dungeon == S ? 1 : 2);
        ASSERT_EQ(contains(floor, "*Boss_P"), boss) << nameOf(dungeon) << index;
        // The boss is cut off so that the five ordinary waves are compared alone. Without a boss,
        // find gives npos and substr keeps the whole floor.
        const std::string plain = floor.substr(0, floor.find("*Boss"));
        const auto waves = wavesOf(plain);
        ASSERT_THAT(waves, testing::AllOf(testing::SizeIs(5), testing::Each(testing::SizeIs(3))));
        for (const Wave& wave : waves) codes.insert(wave.begin(), wave.end());
        // One set serves both teams and all dungeons of the chapter, so a floor that replays an
        // earlier one adds nothing to the count.
        different.insert(plain);
      }
      const bool noPenguins = dungeon == P && team == TeamType::A;
      EXPECT_EQ(codes.size(), noPenguins ? 38u : 39u);
      EXPECT_EQ(codes.contains("S"), !noPenguins);
    }
  }
  EXPECT_EQ(different.size(), 4200u);
  // The counts above would still hold if the floors were shuffled or drawn differently; this
  // literal one would not.
  EXPECT_EQ(teamA(J, 0), "Z:W:E*AD:Y:C*C:L:J*P:AA:O*C:AJ:A") << "the floors are the same on every machine";
}

TEST(Floors, LongListsReplayEarlierFloors) {
  // A replay can cross dungeons and teams: teamB(R, 1) comes from team A's list in Q. Where a boss
  // is due, it is appended to the replayed floor as a further wave.
  const std::pair<std::string, std::string> cases[] = {
      {teamA(M, 200), teamA(M, 0)},   {teamB(M, 398), teamB(M, 198) + "*Boss_PD"},
      {teamA(R, 16), teamA(Q, 0)},    {teamA(R, 476), teamA(Q, 100)},
      {teamA(R, 899), teamA(Q, 799)}, {teamA(S, 100), teamA(Q, 29)},
      {teamA(S, 999), teamA(R, 898)}, {teamB(R, 1), teamA(Q, 30)},
      {teamB(R, 188), teamB(Q, 67)},  {teamB(R, 899), teamB(Q, 399) + "*Boss_PK"},
      {teamB(S, 100), teamB(R, 568)}, {teamB(S, 999), teamB(R, 498) + "*Boss_PJ"},
  };
  for (const auto& [floor, source] : cases) EXPECT_EQ(floor, source);
}

TEST(Floors, ACountPastTheEndDrawsOneOfTheLastFive) {
  Random random(1);
  // A count that is still a valid index is used as it stands. In UNLIMITED the mode decides
  // instead, so 700 clears with mode 3 give 3.
  EXPECT_EQ(chooseFloor({.dungeon = C, .clearCount = 49}, random), 49);
  EXPECT_EQ(chooseFloor({.dungeon = UNLIMITED, .clearCount = 700, .mode = 3}, random), 3);
  std::set<int> drawn;
  // Index 999 is the last in S, so a count of 1000 must draw from 995 to 999. The fixed seed makes
  // the 200 draws repeatable, and they are plenty to meet all five.
  for (int round = 0; round < 200; ++round) drawn.insert(chooseFloor({.dungeon = S, .clearCount = 1000}, random));
  EXPECT_EQ(drawn, (std::set{995, 996, 997, 998, 999}));
}

}  // namespace
}  // namespace qv
