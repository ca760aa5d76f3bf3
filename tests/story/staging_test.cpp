// The scenario in the real lobby and on the real battlefield.

#include "data/princess.h"
#include "shell/shell.h"
#include "story/chat_manager_cntr.h"
#include "support/battle.h"

namespace qv {
namespace {

// The parameter says how the scripts are run: true skips each one, false plays it to its end.
class Staging : public test::BattleTest, public testing::WithParamInterface<bool> {
 protected:
  bool playing() { return Chat_Manager_Cntr::in(scene()).running("IE_Say"); }
  int levelOf(PrincessType type) { return Princess::getStat_Princess(prefs(), type).LV; }
  void await(float seconds, const std::function<bool()>& holds) {
    // Throws instead of asserting, since a failed ASSERT would leave just this helper and the test
    // would go on from a state it never reached.
    if (!driver_.until(seconds, holds)) throw playtest::Failure("the scene is stuck");
  }

  // Stores what the episode asks for, and takes the game to its moment.
  void reach(const Episode& episode) {
    // Conditions that the episode leaves open get fixed values, here dungeon A, so that nothing
    // carries over from the episode before.
    const Dungeon dungeon = episode.dungeon.value_or(Dungeon::A);
    prefs().setInt(keys::Chapter, episode.chapter);
    prefs().setInt(keys::Day, episode.day.value_or(test::kQuietDay));
    prefs().setInt(keys::Review_Count, 0);
    prefs().setString(keys::DungeonType, nameOf(dungeon));
    prefs().setInt(keys::DungeonChapter, rowOf(dungeon).chapter);
    prefs().setInt(keys::clearCount(dungeon), episode.cleared);
    prefs().setString(keys::TeamType, nameOf(episode.team.value_or(TeamType::A)));
    prefs().setString(keys::TargetScene, kMainScene);
    for (const int slot : {1, 2}) prefs().erase(keys::bag(slot));
    driver_.start(episode.moment == StoryMoment::Lobby ? kMainScene : kBattleScene);
    if (episode.moment == StoryMoment::BattleEnd) win();
  }

  void win() {
    // The battle may open with a script of its own, which has to be out of the way before the
    // first wave appears.
    if (playing()) driver_.press("Skip");
    await(10, [&] { return shown("Message_Wave"); });
    // Moves the count to the end, so that felling the enemies now present wins the battle instead
    // of bringing the next wave. With 5 waves it is set to 4.
    battle().Wave = battle().TotalWaveCount - 1;
    fellEnemies();
  }

  // Returns who has practised, if anyone.
  std::optional<PrincessType> playOut(const Episode& episode) {
    await(600, [&] { return !playing(); });
    if (!shown("SelectWindow")) return std::nullopt;
    driver_.press("Answer", "2");
    await(20, [&] { return !playing(); });
    // A prompt trains nobody. Otherwise the last row's head names the pupil in the fourth of its
    // fields parted by colons.
    return episode.prompt ? std::nullopt : named<PrincessType>(split(episode.rows.back().head, ':')[3]);
  }
};

TEST_P(Staging, EveryScriptLeadsOnOnceAndLeavesTheScreenClear) {
  const bool skipping = GetParam();
  driver_.start(kMainScene);
  // Puts the princess of slot 1 at the front of team B too, so that episodes which ask for that
  // team find someone in it.
  prefs().setString(keys::teamSlot(TeamType::B, BattlePosition::Front), prefs().getString(keys::teamSlot(1)));

  // Loops over a copy, because reach() starts the driver again for each episode while the loop is
  // still running.
  for (const std::vector<Episode> episodes = Scenario::of(driver_.game().resources()).episodes();
       const Episode& episode : episodes) {
    SCOPED_TRACE(fmt::format("{} {}, day {}", nameOf(episode.moment), episode.cleared, episode.day.value_or(0)));
    reach(episode);
    await(20, [&] { return shown("ChatWindow"); });
    // Read once the script is on, not before: a script can change the day as it starts, as the
    // chapter switch does when it sets it to 0.
    const int day = prefs().getInt(keys::Day);
    EnumArray<PrincessType, int> levels;
    for (const PrincessType type : PrincessTypes) levels[type] = levelOf(type);

    if (skipping) {
      driver_.press("Skip");
    } else if (const auto pupil = playOut(episode)) {
      EXPECT_EQ(levelOf(*pupil), levels[*pupil] + 1);
    }
    if (episode.moment == StoryMoment::Battle) await(5, [&] { return shown("Message_Wave"); });
    if (episode.moment == StoryMoment::BattleEnd) await(10, [&] { return shown("DungeonResultWindow"); });
    driver_.wait(2);

    // The comparison adds 1 after a won battle and 0 otherwise, so the day must move on exactly
    // once, or not at all.
    EXPECT_EQ(prefs().getInt(keys::Day), day + (episode.moment == StoryMoment::BattleEnd));
    // Holds at once for an episode in which nobody joins; otherwise the princess must now be
    // owned, even if the script was skipped.
    EXPECT_TRUE(!episode.joins || prefs().getFlag(keys::owned(*episode.joins)));
    EXPECT_FALSE(shown("ChatWindow") || shown("SelectWindow"));
    EXPECT_EQ(darkCover(scene()).color.a, 0);
    EXPECT_EQ(driver_.missingCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(PlayedOrSkipped, Staging, testing::Bool());

}  // namespace
}  // namespace qv
