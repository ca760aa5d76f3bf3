#include "shell/repairs.h"

#include <span>

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

using enum PrincessType;

// The story's scripts, of which those that bring a princess in name her under "joins".
constexpr std::string_view kStory = "Story/Scenario";

constexpr auto kWithGearCode = std::span(PrincessTypes).first(indexOf(L));

// A princess joins at the end of a battle: on a day of chapter 1, or on a count of cleared floors of a dungeon.
struct Joining {
  int chapter = 0;
  std::optional<int> day;
  std::optional<Dungeon> dungeon;
  int cleared = 0;
};

// Those who start in the team join at the end of the day before the first.
constexpr Joining kFromTheStart{.day = 0};

// As the story's script that brings her in tells it.
Joining joiningIn(pugi::xml_node script) {
  const pugi::xml_attribute day = script.attribute("day");
  return {script.attribute("chapter").as_int(), day ? std::optional(day.as_int()) : std::nullopt,
          named<Dungeon>(script.attribute("dungeon").as_string()), script.attribute("cleared").as_int()};
}

// Its chapter is over, or it is that chapter and the day, or the count of cleared floors, has gone by. A chapter that
// the game does not have has passed none.
bool isPast(const Prefs& prefs, const Joining& joining) {
  const int now = prefs.getInt(keys::Chapter);
  if (now < 0 || now >= TotalChapterCount) return false;
  if (joining.chapter != now) return joining.chapter < now;
  if (joining.day) return prefs.getInt(keys::Day) > *joining.day;
  return joining.dungeon && prefs.getInt(keys::bestClearCount(*joining.dungeon)) > joining.cleared;
}

// Those who start in the team, then those whom the story has brought in, in its order.
std::vector<PrincessType> rightfulRoster(Resources& resources, const Prefs& prefs) {
  std::vector<PrincessType> roster;
  for (const PrincessType type : PrincessTypes) {
    if (rowOf(type).fromTheStart && isPast(prefs, kFromTheStart)) roster.push_back(type);
  }
  for (const pugi::xml_node script : resources.document(kStory).children("script")) {
    const std::optional<PrincessType> joins = named<PrincessType>(script.attribute("joins").as_string());
    if (joins && isPast(prefs, joiningIn(script)) && !lists(roster, *joins)) roster.push_back(*joins);
  }
  // She may have joined in a battle whose day never ended.
  for (const PrincessType type : PrincessTypes) {
    if (prefs.getFlag(keys::owned(type)) && !lists(roster, type)) roster.push_back(type);
  }
  return roster;
}

void rebuildRoster(Scene& scene) {
  Prefs& prefs = scene.game().prefs();
  if (Object* formation = scene.locate("CanvasInv/InvBatch")) formation->hide();
  for (int slot = 1; slot <= kTeamSlots; ++slot) prefs.setString(keys::teamSlot(slot), "");
  for (int slot = 1; slot <= InvBatchSize; ++slot) prefs.setString(keys::bench(slot), "");
  for (const PrincessType type : rightfulRoster(scene.game().resources(), prefs)) {
    scene.call("Item_Manager", "BugFixPrincess", nameOf(type));
  }
}

void eraseGear(Prefs& prefs, PrincessType type) {
  for (const EquipSlot slot : allOf<EquipSlot>()) prefs.erase(keys::equipment(type, slot));
}

void eraseBag(Prefs& prefs) {
  for (int slot = 1; slot <= InvCommonSize; ++slot) prefs.erase(keys::bag(slot));
}

}  // namespace

bool runRepair(Scene& scene, std::string_view code) {
  Prefs& prefs = scene.game().prefs();
  StringMap<std::function<void()>> repairs = {
      {"Roster", [&] { rebuildRoster(scene); }},
      {"Save", [&] { prefs.eraseAll(); }},
      {"Bag", [&] { eraseBag(prefs); }},
  };
  for (const PrincessType type : kWithGearCode) repairs["Gear_" + nameOf(type)] = [&, type] { eraseGear(prefs, type); };

  const auto* asked = findIf(repairs, [&](const auto& repair) {
    return !code.empty() && code == scene.game().resources().setting("RepairCode_" + repair.first);
  });
  if (asked) asked->second();
  return asked != nullptr;
}

}  // namespace qv
