#include "shell/repairs.h"

#include <span>

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"

namespace qv {
namespace {

using enum PrincessType;

// When each princess has joined, in the order in which they fill the bench.
struct JoinsOnDay {
  PrincessType type;
  int day;
};
constexpr JoinsOnDay kFirstChapter[] = {{A, 1}, {C, 1}, {B, 2}, {D, 6}, {E, 16}, {F, 36}, {G, 81}, {H, 151}};

struct JoinsOnFloor {
  PrincessType type;
  Dungeon dungeon;
  int floor;
};
constexpr JoinsOnFloor kSecondChapter[] = {
    {I, Dungeon::J, 5}, {J, Dungeon::K, 10}, {K, Dungeon::L, 10}, {L, Dungeon::M, 10}};

constexpr auto kWithGearCode = std::span(PrincessTypes).first(indexOf(L));

std::vector<PrincessType> rightfulRoster(const Prefs& prefs) {
  const int chapter = prefs.getInt(keys::Chapter);
  std::vector<PrincessType> roster;
  for (const auto& [type, day] : kFirstChapter) {
    if (chapter == 1 || (chapter == 0 && prefs.getInt(keys::Day) >= day)) roster.push_back(type);
  }
  for (const auto& [type, dungeon, floor] : kSecondChapter) {
    if (chapter == 1 && prefs.getInt(keys::bestClearCount(dungeon)) >= floor) roster.push_back(type);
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
  for (const PrincessType type : rightfulRoster(prefs)) scene.call("Item_Manager", "BugFixPrincess", nameOf(type));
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
