#include <set>

#include "bake/bake.h"
#include "story/rehearsal.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Story : public test::Rehearsal {
 protected:
  // Stores the least that the episode asks for, and tells the story of that moment.
  void begin(const Episode& episode) {
    // Flags, counts and answers left by the previous episode could otherwise change which script
    // is chosen.
    prefs().eraseAll();
    prefs().setInt(keys::Chapter, episode.chapter);
    if (episode.team) prefs().setString(keys::TeamType, nameOf(*episode.team));
    if (episode.dungeon) {
      prefs().setString(keys::DungeonType, nameOf(*episode.dungeon));
      prefs().setInt(keys::clearCount(*episode.dungeon), episode.cleared);
    }
    // Compares addresses, so it must be this very episode. If the conditions of another one are
    // met first, that one is returned and this one could not be reached with these preferences.
    ASSERT_EQ(scenario().choose(prefs(), episode.day.value_or(1), episode.moment), &episode) << "is shadowed";
    chat().Story(episode.day.value_or(1), episode.moment);
  }

  void expectEndedOnce(const Episode& episode) {
    // Gives a second, late ending the time to show up in the notes.
    driver_.wait(5);
    const std::vector<std::string> calls = takeCalls();
    // The comparison counts as a number: exactly 1 call for an episode of this moment and 0 for
    // the others. A lobby episode must therefore make neither call.
    EXPECT_EQ(std::ranges::count(calls, "BattleStart_Slow 1"), episode.moment == StoryMoment::Battle);
    EXPECT_EQ(std::ranges::count(calls, "IE_ShowResult Win"), episode.moment == StoryMoment::BattleEnd);
    EXPECT_FALSE(playing() || shown("ChatWindow") || shown("SelectWindow") || shown("Chat_Sound"));
    EXPECT_FALSE(object("CanvasChat/Black").image().catches);
    EXPECT_FALSE(scene().camera()->blur);
    EXPECT_EQ(object("CanvasMain/Black").image().color.a, 0);
  }

  // Names the episode by its first spoken word, so it needs at least one row that has a word. Day
  // 0 stands for an episode without a day.
  static std::string titleOf(const Episode& episode) {
    const auto spoken = std::ranges::find_if(episode.rows, [](const auto& row) { return !row.word.empty(); });
    return fmt::format("{}, day {}", spoken->word, episode.day.value_or(0));
  }
};

TEST_F(Story, EveryScriptEndsOnceAndClearsTheScreenWhetherPlayedOrSkipped) {
  // A fixed count, because the loop below would also pass on a list that had lost some of its
  // scripts.
  ASSERT_EQ(scenario().episodes().size(), 86u);
  for (const Episode& episode : scenario().episodes()) {
    SCOPED_TRACE(titleOf(episode));
    begin(episode);
    playOut();
    // A script may stop at a question, which ends the first playing; the answer starts the rest.
    if (shown("SelectWindow")) {
      driver_.press("Answer", "2");
      playOut();
    }
    expectEndedOnce(episode);

    // In the dark between two scenes where the script has two, else during its first line.
    begin(episode);
    ASSERT_TRUE(driver_.until(10, [&] { return shown("ChatWindow"); }));
    if (std::ranges::count(episode.rows, "BlackOn", &Episode::Row::head) > 1) {
      ASSERT_TRUE(driver_.until(200, [&] { return object("CanvasMain/Black").image().color.a > 0.5f; }));
    }
    // Skipping must pass over a question as well, since the check that follows wants no selection
    // window.
    driver_.press("Skip");
    expectEndedOnce(episode);
  }
}

TEST_F(Story, EveryLineIsItsOwnAndFitsTheWindowInEveryLanguage) {
  Text& box = object("ChatWindow/Txt_Chat").text();
  for (const char* language : kLanguageColumns) {
    prefs().setString(keys::Lang, language);
    std::set<std::string> lines;
    for (const Episode& episode : scenario().episodes()) {
      for (const Episode::Row& row : episode.rows) {
        if (row.word.empty()) continue;
        box.set(driver_.game().words().text(row.word));
        EXPECT_FALSE(box.overflows()) << language << " " << row.word;
        lines.insert(box.get());
      }
    }
    // The set drops repeats, so a word used in two places, or two words with the same text, would
    // bring the number below 602.
    EXPECT_EQ(lines.size(), 602u) << language;
  }
}

TEST_F(Story, TheFirstScriptWhoseConditionsHoldIsChosen) {
  using enum StoryMoment;
  // A script is recognised by the last word spoken in it, and an empty lastWord means that none is
  // chosen. Neighbouring cases often differ in one condition: in chapter 1 on day 1, dungeon J
  // gives CHAT_1004 to team A and nothing to team B.
  const struct {
    int chapter, day;
    StoryMoment moment;
    Dungeon dungeon;
    int cleared;
    const char* team;
    const char* lastWord;
  } cases[] = {
      {0, 1, Battle, Dungeon::A, 0, "A", "CHAT_83"},
      {0, 1, Battle, Dungeon::Z, 0, "A", "CHAT_68"},
      {0, 36, Battle, Dungeon::Z, 10, "A", "CHAT_115"},
      {0, 5, Battle, Dungeon::A, 4, "A", ""},
      {0, 2, BattleEnd, Dungeon::Z, 4, "A", "CHAT_123"},
      {0, 2, BattleEnd, Dungeon::Z, 0, "A", "CHAT_192"},
      {0, 7, Lobby, Dungeon::A, 0, "A", ""},
      {1, 2, BattleEnd, Dungeon::Z, 49, "B", ""},
      {1, 1, Battle, Dungeon::J, 0, "A", "CHAT_1004"},
      {1, 1, Battle, Dungeon::J, 0, "B", ""},
      {1, 5, BattleEnd, Dungeon::J, 4, "A", ""},
      {1, 5, BattleEnd, Dungeon::J, 4, "B", "TEAM_7"},
      {1, 9, BattleEnd, Dungeon::L, 4, "B", ""},
      {1, 3, Lobby, Dungeon::J, 0, "A", ""},
  };
  for (const auto& one : cases) {
    prefs().setInt(keys::Chapter, one.chapter);
    prefs().setString(keys::DungeonType, nameOf(one.dungeon));
    // Counts of other dungeons stay as the earlier cases left them.
    prefs().setInt(keys::clearCount(one.dungeon), one.cleared);
    prefs().setString(keys::TeamType, one.team);
    std::string last;
    if (const Episode* chosen = scenario().choose(prefs(), one.day, one.moment)) {
      for (const Episode::Row& row : chosen->rows) last = row.word.empty() ? last : row.word;
    }
    // The pointer difference is the index of the case, counted from 0.
    EXPECT_EQ(last, one.lastWord) << "case " << &one - cases;
  }
}

TEST_F(Story, JoinsAndTheChapterSwitchHappenAsTheSceneStarts) {
  chat().Story(1, StoryMoment::BattleEnd);
  // Read without waiting, while the script has barely begun, so the call for the result is not in
  // the list yet.
  EXPECT_THAT(takeCalls(), ElementsAre("GetPrincess B", "SendAchievement Achievement_B_Get"));
  // With this flag already set, the join is noted but no achievement is sent.
  prefs().setFlag("Achievement_D_Get", true);
  chat().Story(5, StoryMoment::BattleEnd);
  EXPECT_THAT(takeCalls(), ElementsAre("GetPrincess D"));

  run("set DungeonType text Z\nset DungeonClearCount_Z int 49\nset Day int 276\nset DayPractice int 260");
  chat().Story(276, StoryMoment::BattleEnd);
  run("expect pref Chapter = 1\nexpect pref SelectedChapter = 1\nexpect pref Day = 0\nexpect pref DayPractice = 0");

  run("set DungeonType text M\nset DungeonClearCount_M int 9\nset TeamType text B");
  chat().Story(40, StoryMoment::BattleEnd);
  EXPECT_THAT(takeCalls(), ElementsAre("GetPrincess L"));
}

TEST_F(Story, ARatingIsAskedForOnceADayAndNeverAfterYes) {
  // Tells the lobby story of a day and returns whether the question came up. The answer is pressed
  // only if it did: "1" is yes and "2" is no.
  const auto asks = [&](int day, const char* answer) {
    chat().Story(day, StoryMoment::Lobby);
    playOut();
    if (!shown("SelectWindow")) return false;
    EXPECT_FALSE(shown("Select_3"));
    driver_.press("Answer", answer);
    playOut();
    return true;
  };
  EXPECT_TRUE(asks(50, "2"));
  EXPECT_FALSE(asks(50, "2"));
  // A no leaves the answer unstored, so the question may return on a later day.
  EXPECT_FALSE(prefs().has(keys::Review_YN));
  EXPECT_TRUE(asks(70, "1"));
  EXPECT_FALSE(asks(90, "1"));
  // Asked on day 50 and on day 70. The repeat on day 50 and the visit on day 90 do not count.
  EXPECT_EQ(prefs().getInt(keys::Review_Count), 2);
}

TEST_F(Story, PracticeLevelsTheChosenPrincessBeforeTheResultUnlessSkipped) {
  chat().Story(9, StoryMoment::BattleEnd);
  playOut();
  // The script waits at its question, so the result must not have been called yet.
  EXPECT_THAT(takeCalls(), IsEmpty());
  run("expect text Select_3/Text = @PRINCESS_NAME_D\ntap Select_3");
  playOut();
  EXPECT_THAT(takeCalls(), ElementsAre("StoryLevelUp Princess_D", "IE_ShowResult Win"));

  chat().Story(9, StoryMoment::BattleEnd);
  playOut();
  // The choice is made, but the skip comes during the lines that follow it, before the level is
  // raised.
  run("tap Select_1\nuntil 5 shown ChatWindow = yes\npress Skip\nwait 10");
  EXPECT_THAT(takeCalls(), ElementsAre("IE_ShowResult Win"));
}

TEST(SpokenWords, MayNotHoldAScriptsSeparators) {
  // Bakes one word, with the text in its JP column and harmless letters elsewhere, so a throw can
  // be traced to that column.
  const auto planWith = [](std::string_view head, std::string_view text) {
    const TemporaryFolder content;
    writeFile(content.path() / "words/a.xml",
              fmt::format(R"(<words><word {} EN="a" KO="a" JP="{}" CH1="a" CH2="a"/></words>)", head, text));
    bake::Plan plan(content.path(), content.path() / "baked");
    bake::planWords(plan);
  };
  // A script holds its words inside items such as "Text:...", where a colon or bar would cut them
  // short. A label may contain one; a word counts as spoken through its CHAT_ name or the spoken
  // attribute.
  EXPECT_NO_THROW(planWith("ID='LABEL'", "a:b"));
  EXPECT_THROW(planWith("ID='CHAT_1'", "a:b"), bake::ContentError);
  EXPECT_THROW(planWith("ID='REFUSAL' spoken='true'", "a|b"), bake::ContentError);
}

}  // namespace
}  // namespace qv
