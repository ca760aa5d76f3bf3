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

// Whether the player is past the end of the story's script that brings a princess in: its chapter is over, or it
// is her chapter and its day, or its count of cleared floors, has gone by.
bool pastTheJoining(const Prefs& prefs, pugi::xml_node script) {
  const int chapter = script.attribute("chapter").as_int();
  if (chapter != prefs.getInt(keys::Chapter)) return chapter < prefs.getInt(keys::Chapter);
  if (const pugi::xml_attribute day = script.attribute("day")) return prefs.getInt(keys::Day) > day.as_int();
  const std::optional<Dungeon> dungeon = named<Dungeon>(script.attribute("dungeon").as_string());
  return dungeon && prefs.getInt(keys::bestClearCount(*dungeon)) > script.attribute("cleared").as_int();
}

// Those who start in the team, then those whom the story has brought in, in its order.
std::vector<PrincessType> rightfulRoster(Resources& resources, const Prefs& prefs) {
  std::vector<PrincessType> roster;
  for (const PrincessType type : PrincessTypes) {
    if (rowOf(type).fromTheStart) roster.push_back(type);
  }
  for (const pugi::xml_node script : resources.document(kStory).children("script")) {
    const std::optional<PrincessType> joins = named<PrincessType>(script.attribute("joins").as_string());
    if (joins && pastTheJoining(prefs, script) && !lists(roster, *joins)) roster.push_back(*joins);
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
  for (const PrincessType type : rightfulRoster(scene.game().resources(), prefs))
    scene.call("Item_Manager", "BugFixPrincess", nameOf(type));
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
