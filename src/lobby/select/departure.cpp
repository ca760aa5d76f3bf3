/*
 * Checks whether the company may set out and plays the walk to the dungeon before the battle scene
 * is loaded. The checks go from the dungeon to the teams to the bag, and the first that fails is
 * spoken and ends the attempt. Once they pass, the lobby's windows are hidden, the screen darkens,
 * the music fades and the camera zooms in while a timer runs towards the change of scene.
 */
#include "lobby/select/departure.h"

#include <algorithm>

#include "data/common.h"
#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"
#include "shell/shell.h"
#include "shell/title_manager_cntr.h"
#include "story/chat_manager_cntr.h"

namespace qv {
namespace {

constexpr ZoomRequest kThroughTheDoor{.Position = {5, 0}, .InSize = 2, .InTime = 1};
constexpr float kMusicFade = 2;
// The longest of the three times, so the fade of 2 and the zoom of 1 are over before the scene
// changes.
constexpr float kWalkTime = 3;

}  // namespace

// True lets the caller go on. Otherwise the hall's speaker says two lines, and the caller has to
// stop.
bool askForRoomInBag(Scene& scene) {
  if (hasRoomForRewards(scene.game().prefs())) return true;
  const auto line = [&](std::string_view word) { return speakerEntry(kHallSpeaker, scene.game().words().text(word)); };
  Chat_Manager_Cntr::in(scene).Say({line("THERE_IS_NO_EMPTY_1"), line("THERE_IS_NO_EMPTY_2")});
  return false;
}

void Departure::expose(Operations<Departure>& ops) {
  ops.add("EnterDungeon", &Departure::EnterDungeon);
  ops.add("Invoke_EnterDungeon", &Departure::Invoke_EnterDungeon);
}

void Departure::EnterDungeon() {
  // While the timer of an earlier press is running, another press does nothing, so the walk cannot
  // start twice.
  if (!pending("Invoke_EnterDungeon") && checkReadiness()) depart();
}

bool Departure::checkReadiness() {
  const auto refuse = [this](const std::string& line) {
    speakText(scene(), spokeswoman(prefs()), line);
    return false;
  };
  const Sortie sortie = Sortie::stored(prefs());
  if (!sortie.dungeon || !Common::getDungeonOpenYN(prefs(), *sortie.dungeon)) {
    return refuse(words().text("SELECT_TARGET_DUNGEON"));
  }
  for (const TeamType team : allOf<TeamType>()) {
    // Chapter 1 asks for a fighter in each team, chapter 0 in team A alone; with other chapters
    // this loop refuses nothing.
    const bool fights = sortie.chapter == 1 || (sortie.chapter == 0 && team == TeamType::A);
    if (fights && !hasFighter(team)) return refuse(nameOf(team) + " - " + words().text("JUST_ONE_MELEE_NEED"));
  }
  // The bag can be reached from the formation, so it may have filled since the map was left.
  return askForRoomInBag(scene());
}

// One filled position is enough. An empty string in the store means that nobody stands there.
bool Departure::hasFighter(TeamType team) const {
  using enum BattlePosition;
  return std::ranges::any_of(std::array{Front, Middle, Back}, [&](BattlePosition position) {
    return !prefs().getString(keys::teamSlot(team, position)).empty();
  });
}

void Departure::depart() {
  darkCover(scene()).catches = true;
  if (KeyOnOff) Title_Manager_Cntr::in(scene()).CancelInvokeKeyTimeMinus();
  for (const char* name : {"InvCommon", "InvPrincess", "InvBatch"}) manager().panel(name).hide();
  for (const char* name : {"CanvasInv", "CanvasItemInfo"}) scene()[name].hide();
  manager().CheckBlur();

  Image& curtain = scene()["CanvasChat/Black"].image();
  curtain.catches = true;
  play(tween::color(curtain, kCoverColor, kWalkTime));
  play(tween::volume(musicSource(scene()), 0, kMusicFade));
  Camera_Cntr::in(scene()).LongOnlyZoom(kThroughTheDoor);
  playGameSound(scene(), "FootStep");
  // The name has to be the one that EnterDungeon looks for with pending(), or a second press would
  // no longer be held back.
  after("Invoke_EnterDungeon", kWalkTime, [this] { Invoke_EnterDungeon(); });
}

// Travels without any check of its own, also when it is called by name.
void Departure::Invoke_EnterDungeon() { travelTo(game(), kBattleScene); }

}  // namespace qv
