/*
 * Fills the preferences of a running game with a late save, then starts the game again on it. The
 * first start must come before Hoard is built, because Hoard takes its item catalogue from the
 * scene. Its steps share the driver's random source, so their order decides which items come out.
 * Worn pieces and bag items alike are rolled from catalogue entries and stored as text records.
 */
#include "screens/rich_save.h"

#include "data/common.h"
#include "data/constants.h"
#include "data/keys.h"
#include "data/princess.h"
#include "data/sets.h"
#include "items/grants.h"
#include "items/item_manager_cntr.h"
#include "items/item_roll.h"

namespace qv::screens {
namespace {

// Room is left for the rewards of a few battles.
constexpr int kItemsInBag = 92;

class Hoard {
 public:
  explicit Hoard(playtest::Driver& driver)
      : prefs_(driver.prefs()), random_(driver.random()), catalog_(Item_Manager_Cntr::in(driver.scene()).catalog()) {}

  // Each princess stands a little below the one before, so the screens show differing numbers. The
  // first is at MaxPrincessLevel - 1 and number 11 at MaxPrincessLevel - 78. LV must be set first,
  // since the stats and EXP are worked out from it.
  void raise(PrincessType type) {
    const int number = static_cast<int>(indexOf(type));
    GetPrincess(prefs_, type);
    Princess princess = Princess::getStat_Princess(prefs_, type);
    princess.LV = MaxPrincessLevel - 1 - 7 * number;
    princess.STR = princess.DEX = princess.CON = princess.LV / 2;
    princess.EXP = Common::getExpMaxValue(princess.LV) / 3;
    princess.Skill_Level.fill(8 + number);
    princess.SavePrincessStat(prefs_);
    // Halves with each princess: 1234, 617, 308, down to 0 for number 11.
    prefs_.setInt(keys::skillBooks(type), 1234 >> number);
    for (const EquipSlot slot : allOf<EquipSlot>()) {
      if (const ItemKind kind = kindWorn(type, slot); kind != ItemKind::None)
        prefs_.setString(keys::equipment(type, slot),
                         withoutNewMark(piece(kind, SetCount - number).GetItemInfoByString()));
    }
  }

  // The list is the seating order: the first kTeamSlots go to the team and the rest to the bench,
  // counted from 1 again. All bench places are erased first, so no earlier entry stays beside the
  // new ones.
  void formTeams() {
    using enum PrincessType;
    constexpr PrincessType kSeated[] = {A, G, H, C, B, D, L, J, I, K, E, F};
    for (int n = 1; n <= TotalPrincessCount; ++n) prefs_.erase(keys::bench(n));
    for (int n = 1; const PrincessType type : kSeated) {
      prefs_.setString(n <= kTeamSlots ? keys::teamSlot(n) : keys::bench(n - kTeamSlots), teamToken(type));
      ++n;
    }
    for (const auto& [type, skin] : {std::pair{A, 1}, {G, 1}, {H, 2}, {D, 2}}) {
      prefs_.setString(keys::skinOwned(type, skin), "Y");
      // A owns her skin but is not dressed in it, which leaves one owned skin unworn.
      if (type != A) prefs_.setInt(keys::skin(type), skin);
    }
  }

  Item itemInBag(int slot) {
    if (slot == 1) return piece(ItemKind::GreatSword, 30);
    if (slot == 2) return piece(ItemKind::Ring, 38);
    return rolled(*ItemCatalog::draw(catalog_.HS_ItemList, random_, [](const Item&) { return true; }));
  }

  // The first slots hold what the tour picks up: a weapon for A, a locked ring and a box.
  void fillBag() {
    for (int n = 1; n <= kItemsInBag; ++n) {
      Item item = itemInBag(n);
      // Slots 1, 4, 7 and so on are upgraded to half of what they can take, the rest not at all.
      // Each level adds a tenth of Value, rounded up: a Value of 40 at level 3 gives 12.
      item.UpgradeLevel = n % 3 == 1 ? item.UpgradeCanCount / 2 : 0;
      item.UpgradeValue = static_cast<float>(item.UpgradeLevel) * std::ceil(item.Value / 10);
      // Locks slots 2, 7, 12 and so on, while slots 5, 20, 35 and so on keep their new mark. No
      // slot has both.
      const std::string record = withLock(item.GetItemInfoByString(), n % 5 == 2);
      prefs_.setString(keys::bag(n), n % 15 == 5 ? record : withoutNewMark(record));
    }
    // Must follow the loop, which writes a drawn item to slot 3 as well.
    prefs_.setString(keys::bag(3), boxRecord(Grade::Legend));
    // Whole-number division: set 1 gets 0 stones, set 2 gets 2 and set 10 gets 250.
    for (int setNo = 1; setNo <= SetCount; ++setNo) prefs_.setInt(keys::stones(setNo), setNo * setNo * setNo / 4);
  }

  void clearDungeons() {
    for (const Dungeon dungeon : kEveryDungeon) {
      // Relies on kEveryDungeon being in rising order: the first one past P ends the loop.
      if (dungeon > Dungeon::P) break;
      const int floors = rowOf(dungeon).floors;
      prefs_.setInt(keys::bestClearCount(dungeon), dungeon == Dungeon::P ? 12 : floors);
      prefs_.setInt(keys::clearCount(dungeon), dungeon == Dungeon::P ? 12 : floors * 2 / 3);
      prefs_.setInt(keys::difficulty(dungeon), static_cast<int>(indexOf(dungeon)) % kDifficulties);
    }
    // Mode 4 gives 1,950,617,284, which still fits a 32-bit int. A fifth mode would overflow.
    for (int mode = 1; mode <= 4; ++mode) prefs_.setInt(keys::bestDamage(mode), 487'654'321 * mode);
  }

 private:
  Item rolled(const Item& entry) { return rollItem(entry, {90, 101}, random_); }

  // Of that set, or of the nearest below it that has the kind.
  Item piece(ItemKind kind, int setNo) {
    while (!catalog_.MakeItemByCode(setPieceCode(setNo, kind))) setNo = setNo > 1 ? setNo - 1 : SetCount;
    // The loop above ends only at a set that has the kind, going from set 1 round to SetCount if
    // need be, so there is an entry to roll here.
    return rolled(*catalog_.MakeItemByCode(setPieceCode(setNo, kind)));
  }

  Prefs& prefs_;
  Random& random_;
  const ItemCatalog& catalog_;
};

}  // namespace

void makeRichSave(playtest::Driver& driver) {
  driver.run(R"(start Main
    set Day int 1234
    set Chapter int 1
    set Gold int 98765
    set Review_YN text Y
    set ExpBuffType text p_5
    set ExpBuffTime int 35999
    set BehaviorBuffType text p_10
    set BehaviorBuffTime int 7259)");
  Hoard hoard(driver);
  for (const PrincessType type : PrincessTypes) hoard.raise(type);
  hoard.formTeams();
  hoard.fillBag();
  hoard.clearDungeons();
  // Started again so that the title comes up with the finished save. The Hoard is not used after
  // this, as its catalogue came from the earlier scene.
  driver.start("Main");
}

}  // namespace qv::screens
