/*
 * Finds the way through the lobby by pressing controls by their handler's name, and by dragging
 * cards between slots. Nearly everything goes through pressSoon, which waits for a control and
 * clears dialogue on the way. setOut runs a whole departure: map, dungeon, mode, teams, battle.
 * The store is the record of where things are: seats works out from it who should sit where,
 * formTeams moves the cards to match, and a move that the store does not confirm throws Failure.
 */
#include "campaign/lobby.h"

#include <algorithm>

#include "data/item.h"
#include "data/keys.h"
#include "engine/core/lookup.h"
#include "items/slot_cntr.h"
#include "lobby/inventory/inventory_manager_cntr.h"
#include "shell/scene_flow.h"

namespace qv::campaign {
namespace {

// The limit for a control to appear in pressSoon and for a scene to come in awaitScene.
constexpr float kPatience = 10;
// Both the step at which pressSoon looks again and its pause after a press.
constexpr float kGlance = 0.2f;

// By chapter and team slot: the first of those letters who has joined and has no seat yet. Beyond the sea the veterans
// are split between the teams.
constexpr std::string_view kSeating[TotalChapterCount][kTeamSlots] = {
    {"A", "B", "D", "C", "E"},
    {"A", "B", "KF", "C", "LF", "E", "JH", "D", "I", "G"},
};

std::string slotOf(const Prefs& prefs, PrincessType type) {
  for (int number = 1; number <= InvBatchSize; ++number) {
    for (const std::string& key : {keys::bench(number), keys::teamSlot(number)}) {
      if (Item::stored(prefs, key).princess() == type) return key;
    }
  }
  throw Failure(fmt::format("princess {} has no card", nameOf(type)));
}

void moveCard(Driver& driver, PrincessType type, const std::string& to) {
  const std::string from = slotOf(driver.prefs(), type);
  if (from == to) return;
  driver.drag(driver.iconOn(from), driver.object(to));
  // The store is asked again, because a drag that missed its target would otherwise go unnoticed.
  if (slotOf(driver.prefs(), type) != to) throw Failure(fmt::format("a card did not go from {} to {}", from, to));
}

// Goes through the slots in order, numbered from 1 while Seats counts from 0. A card in a slot
// that should be empty goes to the first free place on the bench.
void formTeams(Driver& driver, std::optional<int> seating) {
  const Seats wanted = seats(driver.prefs(), seating);
  for (int number = 1; number <= kTeamSlots; ++number) {
    const std::string key = keys::teamSlot(number);
    if (const auto& type = wanted[static_cast<size_t>(number - 1)]) {
      moveCard(driver, *type, key);
    } else if (const auto stray = Item::stored(driver.prefs(), key).princess()) {
      moveCard(driver, *stray, keys::bench(firstEmptyBenchSlot(driver.prefs())));
    }
  }
}

// The hall is wider than the screen.
void pressInHall(Driver& driver, std::string_view handler) {
  // Looks before each move and stops once the control is there; the wait gives the camera time to
  // arrive.
  for (const char* way : {"Center", "Left", "Left", "Center", "Right", "Right"}) {
    if (driver.control(handler)) break;
    pressSoon(driver, "LobbyCameraMoveSet", way);
    driver.wait(1);
  }
  pressSoon(driver, handler);
}

void awaitScene(Driver& driver, std::string_view name) {
  if (!driver.until(kPatience, [&] { return driver.scene().name() == name; })) {
    throw Failure(fmt::format("the scene {} did not come", name));
  }
}

// At that chapter's page.
void openMap(Driver& driver, int chapter) {
  pressInHall(driver, "OpenBattleDoor");
  if (const int page = driver.prefs().getInt(keys::SelectedChapter); page != chapter) {
    // One press turns one page, which is enough between two chapters.
    pressSoon(driver, page < chapter ? "NextChapter" : "PrevChapter");
  }
}

// No value means that the status screen is closed; showPrincess and closeStatus rely on that.
std::optional<PrincessType> shownPrincess(Driver& driver) {
  return driver.object("Inventory_Manager").require<Inventory_Manager_Cntr>().InvPrincessType;
}

}  // namespace

void pressSoon(Driver& driver, std::string_view handler, std::optional<std::string_view> argument) {
  // Dismissing dialogue uses up patience too, so a chain of dialogue cannot hold the loop forever.
  // After about 50 rounds (10 / 0.2) the press is made regardless, and it is for the driver to
  // deal with a missing control.
  for (float waited = 0; waited < kPatience && !driver.control(handler, argument); waited += kGlance) {
    if (!dismissDialogue(driver)) driver.wait(kGlance);
  }
  driver.press(handler, argument);
  driver.wait(kGlance);
}

void arriveInLobby(Driver& driver) {
  constexpr float kGateOpens = 6;
  awaitScene(driver, kMainScene);
  driver.wait(1);
  // Skipped when the title is not up.
  if (driver.object("CanvasMain/Title").shown()) {
    pressSoon(driver, "GameStart");
    driver.wait(kGateOpens);
  }
  // One dialogue can follow another, so it looks again after each until a look finds none.
  do driver.wait(1);
  while (dismissDialogue(driver));
}

// Turns one page at a time toward her, on the rule that pages follow the order of PrincessType:
// from C to F takes three presses. The last round of the loop only checks, so twelve rounds cover
// the eleven steps from one end to the other.
void showPrincess(Driver& driver, PrincessType type) {
  if (!shownPrincess(driver)) pressInHall(driver, "OpenPrincessStatus");
  for (int page = 0; page < TotalPrincessCount; ++page) {
    const auto shown = shownPrincess(driver);
    if (shown == type) return;
    pressSoon(driver, shown < type ? "OpenPrincessStatusNext" : "OpenPrincessStatusPrev");
  }
  throw Failure(fmt::format("no page shows princess {}", nameOf(type)));
}

void closeStatus(Driver& driver) {
  if (shownPrincess(driver)) pressSoon(driver, "ButtonClick_ClosePrincessStatus");
}

void setOut(Driver& driver, Dungeon dungeon, bool fromFirstFloor, int mode, std::optional<int> seating) {
  const int chapter = rowOf(dungeon).chapter;
  const auto choose = [&] {
    pressSoon(driver, chapter == 0 ? "ClickDungeon" : "ClickDungeon_Chapter_2", nameOf(dungeon));
  };
  openMap(driver, chapter);
  choose();
  // A dungeon with no clears is at its first floor already. After a reset it has to be chosen
  // again.
  if (fromFirstFloor && driver.prefs().getInt(keys::clearCount(dungeon)) > 0) {
    pressSoon(driver, "ResetDungeon_Step_1", nameOf(dungeon));
    pressSoon(driver, "ConfirmCommon", "Y");
    choose();
  }
  // The mode is reached by stepping, so it equals the number of presses from the one shown first.
  for (int step = 0; step < mode; ++step) pressSoon(driver, "GameModeChange", "Next");
  pressSoon(driver, "SelectDungeon");
  driver.wait(kGlance);
  formTeams(driver, seating);
  pressSoon(driver, "EnterDungeon");
  awaitScene(driver, kBattleScene);
}

// Takes the same way as setOut but stops before SelectDungeon, so no battle begins.
void openEndlessMode(Driver& driver, int mode) {
  openMap(driver, rowOf(Dungeon::UNLIMITED).chapter);
  pressSoon(driver, "ClickDungeon", nameOf(Dungeon::UNLIMITED));
  for (int step = 0; step < mode; ++step) pressSoon(driver, "GameModeChange", "Next");
}

std::vector<PrincessType> roster(const Prefs& prefs) {
  std::vector<PrincessType> all;
  for (const PrincessType type : PrincessTypes) {
    if (prefs.getFlag(keys::owned(type))) all.push_back(type);
  }
  return all;
}

Seats seats(const Prefs& prefs, std::optional<int> chapter) {
  Seats taken;
  for (size_t seat = 0; seat < taken.size(); ++seat) {
    // Without a chapter given, the saved one decides. "KF" in the third seat means K if she has
    // joined, else F. F is also listed in the fifth, so the check against `taken` keeps her from
    // sitting twice. A seat whose letters are all missing stays empty.
    for (const char letter : kSeating[chapter.value_or(prefs.getInt(keys::Chapter))][seat]) {
      const PrincessType type = named<PrincessType>({&letter, 1}).value();
      if (!taken[seat] && prefs.getFlag(keys::owned(type)) && !lists(taken, type)) taken[seat] = type;
    }
  }
  return taken;
}

}  // namespace qv::campaign
