#include "shell/repairs.h"

#include <span>

#include "data/joinings.h"
#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

using enum PrincessType;

constexpr auto kWithGearCode = std::span(PrincessTypes).first(indexOf(L));

// Those who start in the team join at the end of the day before the first.
constexpr Joining kFromTheStart{.who = kFirstLeader, .day = 0};

// Its chapter is over, or it is that chapter and the day, or the count of cleared floors, has gone by. A chapter that
// the game does not have has passed none.
bool isPast(const Prefs& prefs, const Joining& joining) {
  const int now = prefs.getInt(keys::Chapter);
  if (now < 0 || now >= TotalChapterCount) return false;
  if (joining.chapter != now) return joining.chapter < now;
  if (joining.day) return prefs.getInt(keys::Day) > *joining.day;
  return pastHerFloor(prefs, joining);
}

// Those who start in the team, then those whom the story has brought in, in its order.
std::vector<PrincessType> rightfulRoster(Resources& resources, const Prefs& prefs) {
  std::vector<PrincessType> roster;
  for (const PrincessType type : PrincessTypes) {
    if (rowOf(type).fromTheStart && isPast(prefs, kFromTheStart)) roster.push_back(type);
  }
  for (const Joining& joining : joiningsIn(resources.document(kStoryPath))) {
    if (isPast(prefs, joining) && !lists(roster, joining.who)) roster.push_back(joining.who);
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
