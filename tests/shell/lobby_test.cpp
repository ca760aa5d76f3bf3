/*
 * Plays the lobby by pressing named buttons, waiting, and then reading positions, colours and
 * prefs. It also steps the key timer on bare prefs, measures texts in each language column, and
 * runs repair codes that rebuild the roster or wipe slots. Tests that need the lobby's own buttons
 * call enterLobby first, because the gate holds them back after GameStart.
 */
#include "data/item.h"
#include "items/grants.h"
#include "shell/loading_manager_cntr.h"
#include "shell/repairs.h"
#include "shell/title_manager_cntr.h"
#include "support/main_scene.h"

namespace qv {
namespace {

using Lobby = test::MainScene;
using Repairs = test::MainScene;
using enum PrincessType;

TEST_F(Lobby, NothingCanBeTappedWhileTheGateOpens) {
  driver_.press("GameStart");
  EXPECT_FALSE(driver_.control("ButtonClick_OpenOptionWindow"));
  // The door must still be out of reach after this long, not just in the first frame.
  driver_.wait(5.8f);
  EXPECT_FALSE(driver_.control("OpenBattleDoor"));
}

TEST_F(Lobby, ThePrincessesFillThePlacesInLetterOrder) {
  GetPrincess(prefs(), F);
  enterLobby();
  EXPECT_FALSE(object("Team/Princess_B").shown());
  EXPECT_EQ(object("Team/Princess_C").order, 40);
  // F is the sixth letter but takes the third place: places go to those present, and none is held
  // for the absent B.
  EXPECT_EQ(object("Team/Princess_F").order, 60);
  EXPECT_EQ(object("Team/Princess_F").position, object("PrincessPosition_3").position);
}

TEST_F(Lobby, NobodyStandsInTheWayOfATapInAFullHall) {
  for (const PrincessType type : PrincessTypes) GetPrincess(prefs(), type);
  enterLobby();
  std::vector<Object*> targets = object("Team").children();
  for (const char* name : {"Bag", "Merchant", "DungeonDoor"}) targets.push_back(&object("Menu/MenuObject")[name]);
  for (Object* target : targets) {
    // Ten units is as far as panning goes, so each target is tried from a view a player can reach.
    object("MainCamera").position.x = std::clamp(target->position.x, -10.0f, 10.0f);
    EXPECT_TRUE(playtest::Driver::reach(*target)) << target->name;
  }
}

TEST_F(Lobby, TheDoorSwingsOnceAndThenOpensTheMapAtOnce) {
  enterLobby();
  const test::Listener& map = replace("Select_Manager");
  driver_.press("OpenBattleDoor");
  // The two waits bracket the call: not yet made at 1.4 seconds, made by 1.6. The second press
  // calls with no wait at all.
  driver_.wait(1.4f);
  EXPECT_EQ(map.calls, 0);
  driver_.wait(0.2f);
  EXPECT_EQ(map.calls, 1);
  driver_.press("OpenBattleDoor");
  EXPECT_EQ(map.calls, 2);
}

TEST_F(Lobby, PanningStopsAtTheWalls) {
  enterLobby();
  const float& x = object("MainCamera").position.x;
  const auto pan = [&](const char* way) {
    driver_.press("LobbyCameraMoveSet", way);
    driver_.wait(0.5f);
  };
  for (int taps = 1; taps <= 11; ++taps) {
    pan("Left");
    // Each tap moves one unit, so the tenth ends at -10 and the eleventh changes nothing.
    EXPECT_FLOAT_EQ(x, static_cast<float>(-std::min(taps, 10)));
  }
  pan("Center");
  EXPECT_EQ(x, 0);
  for (int taps = 1; taps <= 11; ++taps) pan("Right");
  EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(Lobby, ALonePotionTakesTheFirstPlace) {
  // Read before CheckPotionBuff can move the icons, as these are the places to compare with.
  const Vec2 first = object("Buff/ExpBuff").position, second = object("Buff/BehaviorBuff").position;
  prefs().setString(keys::ExpBuffType, "p_5");
  prefs().setString(keys::BehaviorBuffType, "p_10");
  prefs().setInt(keys::BehaviorBuffTime, 1);
  // ExpBuffType stays p_5 in both rounds, so the time left, not the type, decides whether that
  // potion holds a place.
  for (const int experienceLeft : {0, 60}) {
    prefs().setInt(keys::ExpBuffTime, experienceLeft);
    Title_Manager_Cntr::in(scene()).CheckPotionBuff();
    EXPECT_EQ(object("Buff/BehaviorBuff").position, experienceLeft > 0 ? second : first);
  }
}

TEST_F(Lobby, ShowBlackDarkensAndClears) {
  scene().call("Title_Manager", "ShowBlack", 4);
  driver_.wait(2);
  EXPECT_GT(darkCover(scene()).color.a, 0.9f);
  driver_.wait(2.1f);
  EXPECT_EQ(darkCover(scene()).color.a, 0);
}

TEST(KeyTimer, AKeyComesOnTheStepAfterZeroUpToTheMost) {
  Prefs prefs;
  prefs.setInt(keys::Key, 9);
  prefs.setInt(keys::KeyTime, 1);
  // The count reaches 0 with the keys still at 9, the next step adds the key and sets 300, and at
  // 10 keys the timer stays at 300.
  for (const auto& expected : {std::pair{9, 0}, {10, 300}, {10, 300}}) {
    stepKeyTimer(prefs);
    EXPECT_EQ(std::pair(prefs.getInt(keys::Key), prefs.getInt(keys::KeyTime)), expected);
  }
}

TEST_F(Lobby, EveryTipFitsBesideAPortraitInEveryLanguage) {
  travelTo(driver_.game(), kMainScene);
  driver_.frame();
  ASSERT_EQ(scene().name(), kLoadingScene);
  EXPECT_EQ(std::ranges::count_if(object("CanvasMain/Princess").children(), &Object::shown), 1);
  Text& tip = object("Txt_Tip").text();
  EXPECT_NE(tip.get(), "");
  for (const char* language : kLanguageColumns) {
    prefs().setString(keys::Lang, language);
    // Goes through every tip, not just the one on show. No frame runs in the loop, so the loading
    // scene cannot give way meanwhile.
    for (int n = 0; n < Loading_Manager_Cntr::kTips; ++n) {
      tip.setWord(fmt::format("LOADING_TIP_{}", n));
      EXPECT_FALSE(tip.overflows()) << language << " " << n;
    }
  }
}

TEST_F(Lobby, EveryLabelAndQuestionFitsInEveryLanguage) {
  for (const char* language : kLanguageColumns) {
    prefs().setString(keys::Lang, language);
    for (const char* group : {"CanvasMain", "CanvasOption", "CanvasSystem", "Menu", "Team"}) {
      object(group).each<Text>(
          [&](Text& text) { EXPECT_FALSE(text.overflows()) << language << " " << text.object().path(); });
    }
    for (const Confirmation type : allOf<Confirmation>()) {
      askToConfirm(scene(), type);
      EXPECT_FALSE(object("Confirm_Common/Txt_Confirm").text().overflows()) << language << " " << nameOf(type);
    }
  }
}

TEST_F(Repairs, TheRosterIsRebuiltFromProgressAndFromWhoIsOwned) {
  struct Case {
    int chapter, day, floorsOfJ;
    PrincessType owned;
    std::string bench;
  };
  const Case cases[] = {{0, 20, 0, A, "ACBDE"},     {0, 1, 0, B, "ACB"},      {0, 150, 0, A, "ACBDEFG"},
                        {0, 151, 0, A, "ACBDEFGH"}, {1, 1, 4, A, "ACBDEFGH"}, {1, 1, 5, K, "ACBDEFGHIK"},
                        {0, 0, 0, A, "A"},          {2, 20, 9, A, "A"}};
  for (const Case& given : cases) {
    prefs().eraseAll();
    prefs().setInt(keys::Chapter, given.chapter);
    prefs().setInt(keys::Day, given.day);
    prefs().setInt(keys::bestClearCount(Dungeon::J), given.floorsOfJ);
    GetPrincess(prefs(), given.owned);
    // Junk in the last slot shows whether the repair also clears what it does not fill.
    prefs().setString(keys::bench(InvBatchSize), "rubbish");

    ASSERT_TRUE(runRepair(scene(), "mendrostercardsp486"));
    for (int slot = 1; slot <= kTeamSlots; ++slot) EXPECT_EQ(prefs().getString(keys::teamSlot(slot)), "");
    for (size_t n = 0; n < InvBatchSize; ++n) {
      const std::string token = n < given.bench.size() ? teamToken(*named<PrincessType>(given.bench.substr(n, 1))) : "";
      EXPECT_EQ(prefs().getString(keys::bench(static_cast<int>(n) + 1)), token) << given.bench;
    }
  }
}

TEST_F(Repairs, AWipeTouchesOnlyItsOwnSlots) {
  const std::string slots[] = {keys::equipment(K, EquipSlot::SubWeapon), keys::equipment(A, EquipSlot::Weapon),
                               keys::bag(InvCommonSize)};
  for (const std::string& slot : slots) prefs().setString(slot, "item");
  // Slots are not put back between calls, so a '-' carries over to the later codes and the order
  // of the checks matters.
  const auto leftAfter = [&](const char* code) {
    runRepair(scene(), code);
    std::string left;
    for (const std::string& slot : slots) left += prefs().has(slot) ? 'x' : '-';
    return left;
  };
  EXPECT_EQ(leftAfter(""), "xxx");
  // The same letters in capitals do nothing, so codes are matched by exact case.
  EXPECT_EQ(leftAfter("WIPEGEARSKP930"), "xxx");
  EXPECT_EQ(leftAfter("wipegearskp930"), "-xx");
  EXPECT_EQ(leftAfter("wipegearsbagallp581"), "-x-");
}

}  // namespace
}  // namespace qv
