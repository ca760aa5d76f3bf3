// What the battle and the roster count on in every look of every princess.
#include <fmt/core.h>

#include "engine/anim/clip.h"
#include "support/content.h"

namespace qv {
namespace {

using PrincessLooks = test::ContentTest;

std::vector<int> looksOf(char letter) {
  if (letter <= 'H') return {0, 1, 2};
  // The braces make a list of one element that is 0; round brackets would make an empty vector,
  // and L would never be looked at.
  return letter == 'L' ? std::vector{0} : std::vector{0, 2};
}

std::string folderOf(char letter, int look) {
  return fmt::format("Sprite/Princess/Motion/Princess_{}/Skin_{}", letter, look);
}

// One row of expectations: for each letter in `letters`, `trigger` must lead out of Standing to a
// state with exactly `times` blows, each carrying `key` and `power`.
struct Move {
  std::string_view letters, trigger, key;
  int times = 1;
  float power = 0;      // none for a scripted effect
  float deadline = 99;  // when the team's orders take her target or her turn away
};

// A row is tried in every look of its letters: K's Attack runs for looks 0 and 2, and each must
// hold four blows of 0.2. A row that stops after the key expects one blow of power 0.
constexpr Move kMoves[] = {
    {"ABDEFGHJL", "Attack", "AttackFront", 1, 1},
    {"K", "Attack", "AttackFront", 4, 0.2f},
    {"C", "Attack", "AttackTarget", 1, 1, 0.4f},
    {"C", "skill_1", "AttackTarget_PrincessC_Skill_3", 3, 0.8f, 0.8f},
    {"C", "skill_2", "PowerShot", 1, 0, 0.4f},
    {"D", "skill_2", "AttackFront_PrincessD_Skill_4", 5, 1, 0.7f},
    {"K", "skill_1", "AttackRandom_PrincessK_Skill_1", 12, 0.2f},
    {"A", "skill_1", "Thunder"},
    {"A", "skill_2", "Crash"},
    {"B", "skill_1", "Slash"},
    {"D", "skill_1", "Slash_2"},
    {"E", "skill_1", "EarthQuake"},
    {"F", "skill_1", "Shock_Blue"},
    {"F", "skill_2", "Cyclone"},
    {"G", "skill_1", "WindAttack"},
    {"H", "skill_1", "Shock"},
    {"J", "skill_1", "WindBlade"},
    {"K", "skill_2", "BloodShot"},
    {"L", "skill_1", "ColdWind"},
};

void expectMove(const Controller& controller, const Move& move) {
  const AnimationState* standing = controller.find("Standing");
  ASSERT_TRUE(standing);
  const AnimationState* state = controller.follow(*standing, move.trigger);
  ASSERT_TRUE(state);
  // `next` is an index into `states`, so the pointer to Standing is turned into one by
  // subtraction. That works only while `find` returns a pointer into that same array.
  EXPECT_EQ(state->next, standing - controller.states.data());
  int blows = 0;
  for (const AnimationEvent& event : state->events) {
    if (event.operation != "AniEvent_Param" && event.operation != "AniEffect") continue;
    ++blows;
    EXPECT_EQ(event.text, move.key);
    EXPECT_FLOAT_EQ(event.number, move.power);
    // A blow must fall strictly before the earlier limit. With a deadline of 0.4 and a clip of 0.6
    // seconds, a blow at 0.4 fails; the default of 99 leaves the clip's length to decide.
    EXPECT_LT(event.time, std::min(move.deadline, state->clip->length));
  }
  // Needed besides the checks in the loop, which would pass unnoticed if the state had no blows.
  EXPECT_EQ(blows, move.times);
  // The comparison counts as 1 or 0: a skill shows its portrait exactly once, a plain attack not
  // at all.
  EXPECT_EQ(std::ranges::count(state->events, "SkillPortrait", &AnimationEvent::operation), move.trigger != "Attack");
}

TEST_F(PrincessLooks, EveryMoveDealsItsBlowsInTimeAndReturnsToRest) {
  for (const Move& move : kMoves) {
    for (const char letter : move.letters) {
      for (const int look : looksOf(letter)) {
        const std::string path = fmt::format("{}/Princess_{}", folderOf(letter, look), letter);
        SCOPED_TRACE(fmt::format("{} {}", path, move.trigger));
        const Controller* controller = Controller::load(resources(), path);
        ASSERT_TRUE(controller);
        // A failed ASSERT inside returns from `expectMove` only, so the remaining looks and moves
        // are still checked.
        expectMove(*controller, move);
      }
    }
  }
}

TEST_F(PrincessLooks, EveryPathThatTheGameComposesExists) {
  ArtLibrary art(resources().folder());
  for (char letter = 'A'; letter <= 'L'; ++letter) {
    std::vector<std::string> sprites;
    for (const char* face : {"Idle", "Basic", "Angry", "Happy", "Sad", "Shy", "Skill"}) {
      sprites.push_back(fmt::format("Sprite/Princess/Portrait/Princess_{}_{}", letter, face));
    }
    for (const int look : looksOf(letter)) {
      // Look 0 has no suffix here, though `folderOf` does write Skin_0 for it; look 2 gives
      // "_Skin_2".
      const std::string skin = look > 0 ? fmt::format("_Skin_{}", look) : "";
      sprites.push_back(folderOf(letter, look) + "/Buff");
      for (const char* off : {"", "_Off"}) {
        sprites.push_back(fmt::format("Sprite/Item/Princess/Princess_{}{}{}", letter, off, skin));
      }
      for (const std::string& path :
           {folderOf(letter, look) + "/Skin", fmt::format("Controller/Pad/Ani_Princess_{}{}", letter, skin)}) {
        EXPECT_TRUE(Controller::load(resources(), path)) << path;
      }
    }
    // Seven faces per letter and three sprites per look: 16 for B with its three looks, 10 for L
    // with one.
    for (const std::string& path : sprites) EXPECT_TRUE(art.sprite(path)) << path;
  }
}

}  // namespace
}  // namespace qv
