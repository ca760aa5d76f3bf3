/*
 * Spends what the store holds on the princesses by taps and drags. Each step reads the store,
 * decides what is worth doing, acts through the driver and, for most purchases, reads the store
 * again to see that it took. strengthen sets the order: points, books and clothes for one princess
 * after another, then the bag is emptied, then stones go into what is worn. Choices of clothing
 * and the order of need both rest on prowess, which is computed from totalled stats and never
 * stored.
 */
#include "campaign/growth.h"

#include <algorithm>
#include <cmath>

#include "data/common.h"
#include "data/item.h"
#include "data/keys.h"
#include "engine/core/lookup.h"
#include "lobby/inventory/item_upgrade.h"

namespace qv::campaign {
namespace {

// Of every seven points.
constexpr std::pair<Stat, float> kAttributeShares[] = {{Stat::STR, 4}, {Stat::CON, 2}, {Stat::DEX, 1}};

// The skill that she lives by comes first.
// clang-format off
constexpr EnumArray<PrincessType, std::array<int, kSkillSlots>> kSkillOrder = {{{
    /* A */ {2, 4, 0, 3, 1}, /* B */ {2, 4, 3, 0, 1}, /* C */ {3, 1, 4, 0, 2}, /* D */ {4, 2, 3, 0, 1},
    /* E */ {4, 2, 3, 0, 1}, /* F */ {4, 3, 2, 1, 0}, /* G */ {4, 2, 3, 1, 0}, /* H */ {3, 4, 2, 1, 0},
    /* I */ {4, 0, 3, 2, 1}, /* J */ {2, 4, 0, 3, 1}, /* K */ {1, 2, 0, 4, 3}, /* L */ {3, 2, 4, 1, 0},
}}};
// clang-format on

// Nobody changes clothes for less.
constexpr float kWorthWearing = 1.005f;

// The number of points is read once and counted down, but the record is read afresh for each
// point, so nextAttribute sees where the last one went.
void spendPoints(Driver& driver, PrincessType type) {
  const auto stored = [&] { return Princess::getStat_Princess(driver.prefs(), type); };
  for (int left = stored().getPrincessLeftStat(); left > 0; --left) {
    showPrincess(driver, type);
    driver.press("PlusStat", nameOf(nextAttribute(stored())));
  }
}

// The skill is chosen anew in each round, so one skill climbs to its cap before the next in
// kSkillOrder gets a book. It ends when all are at the cap or the books fall short of the next
// price.
void readBooks(Driver& driver, PrincessType type) {
  for (;;) {
    const int books = driver.prefs().getInt(keys::skillBooks(type));
    const auto slot = nextSkill(Princess::getStat_Princess(driver.prefs(), type));
    if (!slot || books < Common::getSkillBookCount(type, *slot)) return;
    showPrincess(driver, type);
    pressSoon(driver, "ButtonClick_OpenSkillWindow");
    pressSoon(driver, "ButtonClick_OpenConfirmSkillUp", std::to_string(*slot));
    pressSoon(driver, "SkillUp");
    // The loop ends only by using up books or skills, so a press without effect would otherwise
    // repeat forever.
    if (driver.prefs().getInt(keys::skillBooks(type)) >= books) throw Failure("a skill-up spent no books");
    pressSoon(driver, "CloseConfirmSkillUp");
    pressSoon(driver, "ButtonClick_CloseSkillWindow");
  }
}

// Her record and her equipment in a store of their own, to try things on in thought.
class FittingRoom {
 public:
  // Copies the record and what is worn in each slot, so that trying things on leaves the game's
  // own store untouched.
  FittingRoom(const Prefs& prefs, PrincessType type) : type_(type) {
    copy_.setString(keys::princess(type), prefs.getString(keys::princess(type)));
    for (const EquipSlot slot : ItemSlotType) wear(slot, prefs.getString(keys::equipment(type, slot)));
  }

  float prowessNow() const { return prowess(Princess::getAllStat(copy_, type_)); }

  // Puts the worn item back after measuring, so each candidate is compared with the same outfit,
  // whatever was tried before it.
  float prowessWith(EquipSlot slot, const std::string& record) {
    const std::string worn = copy_.getString(keys::equipment(type_, slot));
    wear(slot, record);
    const float result = prowessNow();
    wear(slot, worn);
    return result;
  }

 private:
  void wear(EquipSlot slot, const std::string& record) { copy_.setString(keys::equipment(type_, slot), record); }

  PrincessType type_;
  Prefs copy_;
};

// The bag slot whose item would serve her best there, if any beats what she wears.
std::optional<std::string> bestInBag(const Prefs& prefs, PrincessType type, EquipSlot slot) {
  const ItemKind kind = kindWorn(type, slot);
  if (kind == ItemKind::None) return std::nullopt;
  FittingRoom room(prefs, type);
  // The margin applies only against what she wears now; after that each find has to beat the last
  // one outright, and a tie stays with the lower bag number. With a prowess of 200 the bar is
  // about 201: an item giving 200.8 is passed over, one giving 202 is taken, and a later 203
  // replaces it.
  float toBeat = room.prowessNow() * kWorthWearing;
  std::optional<std::string> best;
  for (int number = 1; number <= InvCommonSize; ++number) {
    const std::string key = keys::bag(number), record = prefs.getString(key);
    if (record.empty() || Item::fromRecord(record).Type1 != kind) continue;
    if (const float with = room.prowessWith(slot, record); with > toBeat) {
      toBeat = with;
      best = key;
    }
  }
  return best;
}

void dress(Driver& driver, PrincessType type) {
  for (const EquipSlot slot : ItemSlotType) {
    // The bag is searched again for each slot, with the clothes just put on already counted in her
    // prowess.
    const auto key = bestInBag(driver.prefs(), type, slot);
    if (!key) continue;
    // Noted before the drag, because afterwards the bag slot no longer tells what was moved.
    const std::string code = Item::stored(driver.prefs(), *key).Code;
    showPrincess(driver, type);
    driver.drag(driver.iconOn(*key), driver.object(nameOf(slot)));
    if (Item::stored(driver.prefs(), keys::equipment(type, slot)).Code != code) {
      throw Failure(fmt::format("princess {} did not put on {}", nameOf(type), code));
    }
  }
}

bool bagIsEmpty(const Prefs& prefs) {
  for (int number = 1; number <= InvCommonSize; ++number) {
    if (!prefs.getString(keys::bag(number)).empty()) return false;
  }
  return true;
}

void upgrade(Driver& driver, PrincessType type, EquipSlot slot) {
  const auto worn = [&] { return Item::stored(driver.prefs(), keys::equipment(type, slot)); };
  // Needs both an upgrade left on the item and enough stones of the item's own set. It reads the
  // store at each call, since an upgrade changes the item, its price and the stones.
  const auto affordable = [&] {
    const Item item = worn();
    return item.UpgradeCanCount > 0 && driver.prefs().getInt(keys::stones(item.SetNo)) >= upgradeCost(item);
  };
  if (!affordable()) return;
  showPrincess(driver, type);
  driver.tap(driver.iconOn(nameOf(slot)));
  pressSoon(driver, "ButtonClick_OpenConfirmUpgrade");
  while (affordable()) {
    const int level = worn().UpgradeLevel;
    pressSoon(driver, "Upgrade");
    // Exactly one level per press; anything else stops the run rather than pressing on.
    if (worn().UpgradeLevel != level + 1) throw Failure("an upgrade did not take");
  }
  pressSoon(driver, "ButtonClick_CloseConfirmUpgrade");
  pressSoon(driver, "ButtonClick_CloseItemInfoWindow");
}

// The weakest has the first pick, and the bench the last.
std::vector<PrincessType> byNeed(const Prefs& prefs) {
  std::vector<PrincessType> everyone = roster(prefs);
  // False sorts before true, so those with a seat come first, and within each group prowess rises.
  // Seated princesses at 80 and 50 and one on the bench at 10 come out as 50, 80, 10. Equals keep
  // the roster's order.
  std::ranges::stable_sort(everyone, {}, [&](PrincessType type) {
    return std::pair(!lists(seats(prefs), type), prowess(Princess::getAllStat(prefs, type)));
  });
  return everyone;
}

}  // namespace

// Expects totals, equipment included, as getAllStat gives them. Percentages become fractions: a
// critical chance of 20 with a critical damage of 50 gives the factor 1 + 0.2 * 1.5 = 1.3. Of the
// skills, only the first in her kSkillOrder counts.
float prowess(const Princess& princess) {
  const Stats& stats = princess.stats;
  const auto share = [&](Stat stat) { return stats[stat] / 100; };
  const auto skill = static_cast<float>(princess.Skill_Level.at(static_cast<size_t>(kSkillOrder[princess.Type][0])));
  const float offence = stats[Stat::Physics_Damage] * stats[Stat::ST_Regen] * (1 + DamageUpBySkillLevel * skill) *
                        (1 + share(Stat::Critical_Percent) * (1 + share(Stat::Critical_Damage))) *
                        (1 + 0.1f * share(Stat::Boss_Add_Damage)) * (1 + 0.04f * stats[Stat::Start_Behavior]) *
                        (1 + share(Stat::Bleeding_Percent)) * (1 + 5 * share(Stat::Direct_Die_Percent));
  const float toughness =
      stats[Stat::Max_HP] * std::sqrt(stats[Stat::Physics_Defence]) / (1 - share(Stat::Avoid_Percent));
  // The root makes damage weigh more than staying alive: doubled damage doubles the result,
  // doubled health raises it by about 1.4.
  return offence * std::sqrt(toughness);
}

// Picks the attribute furthest behind its share, the earlier row on a tie. From STR 4, CON 2, DEX
// 1 all ratios are 1, and the next seven points go STR, CON, DEX, STR, STR, CON, STR, which makes
// 8, 4, 2.
Stat nextAttribute(const Princess& stored) {
  return std::ranges::min(kAttributeShares, {}, [&](auto& row) { return stored.valueOf(row.first) / row.second; })
      .first;
}

std::optional<int> nextSkill(const Princess& stored) {
  for (const int slot : kSkillOrder[stored.Type]) {
    if (stored.Skill_Level.at(static_cast<size_t>(slot)) < MaxSkillLevel - 1) return slot;
  }
  return std::nullopt;
}

void emptyBag(Driver& driver) {
  if (bagIsEmpty(driver.prefs())) return;
  if (!driver.object("InvCommon").shown()) showPrincess(driver, PrincessType::A);
  for (const Grade grade : allOf<Grade>()) {
    // These are toggles, so a tap on a grade that is already marked would unmark it, and its items
    // would stay in the bag.
    if (!driver.prefs().getFlag(keys::trash(grade))) driver.tap(driver.object("TrashAll/Toggle_" + nameOf(grade)));
  }
  pressSoon(driver, "ThrowAll_Step_1");
  pressSoon(driver, "ConfirmCommon", "Y");
  if (!bagIsEmpty(driver.prefs())) throw Failure("the bag kept something that was to be discarded");
}

void strengthen(Driver& driver) {
  // The order is settled once, before anything is spent, so nobody changes place as she grows
  // stronger.
  const std::vector<PrincessType> everyone = byNeed(driver.prefs());
  for (const PrincessType type : everyone) {
    spendPoints(driver, type);
    readBooks(driver, type);
    dress(driver, type);
  }
  // Only after everyone has dressed, or things that a later princess would wear would be gone.
  // Upgrades wait until then too, so that stones go into what stays on.
  emptyBag(driver);
  // Stones are scarce, and a weapon gains most from them.
  for (const PrincessType type : everyone) upgrade(driver, type, EquipSlot::Weapon);
  for (const PrincessType type : everyone) {
    for (const EquipSlot slot : ItemSlotType) upgrade(driver, type, slot);
  }
}

}  // namespace qv::campaign
