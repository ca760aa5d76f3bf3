// From a princess's stored record to the stats she fights with.
#include <cmath>

#include "data/arithmetic.h"
#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"
#include "data/sets.h"
#include "engine/core/numbers.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

using enum Stat;

// A battle stat grows by attribute * rate + base; her talents raise the rate (her row).
struct Derivation {
  Stat stat;
  // Rows that depend on no attribute write {}, which is STR, the first Stat; their rate of 0 keeps
  // it from counting as long as no talent replaces that rate.
  Stat attribute;
  float rate;
  float base;
};

// clang-format off
constexpr Derivation kDerivations[] = {
    {Physics_Damage,   STR, 1,    100},
    {Magic_Damage,     INT, 1,    0},
    {Critical_Percent, DEX, 0.1f, 0},
    {Critical_Damage,  STR, 0.1f, 0},
    {Boss_Add_Damage,  STR, 0.1f, 0},
    {ST_Regen,         {},  0,    13},
    {Start_Behavior,   {},  0,    3},
    {Max_HP,           CON, 3,    450},
    {Physics_Defence,  CON, 1,    50},
    {Magic_Defence,    INT, 1,    0},
    {Avoid_Percent,    DEX, 0.1f, 0},
    {HP_Regen,         CON, 0.1f, 0},
    {Stun_Reg,         CON, 0.1f, 0},
    {Blood_Percent,    DEX, 0.1f, 0},
    {Blood_Damage,     DEX, 0.1f, 10},
    {Bleeding_Damage,  {},  0,    10},
};
// clang-format on

constexpr float kSkinRates[kSkins] = {0.1f, 0.2f};
constexpr float kMostStaminaRegen = 30;

// attribute() gives a pointer for a stat kept as a whole number, and null for a battle stat, which
// goes into stats as a float.
void add(Princess& princess, Stat stat, float amount) {
  if (int* attribute = princess.attribute(stat)) {
    grow(*attribute, toInt(amount));
  } else {
    princess.stats[stat] += amount;
  }
}

// Takes the share of the present value, so shares added one after another compound. With Max_HP at
// 450, a share of 0.05 is 22.5 and adds 23.
void addShare(Princess& princess, Stat stat, float share) {
  add(princess, stat, std::ceil(princess.valueOf(stat) * share));
}

void wear(Princess& princess, const Item& item) {
  const PrincessRow& row = rowOf(princess.Type);
  if (isWeapon(item.Type1)) {
    // Where main and second weapon are of one type, a weapon of that type counts half its value:
    // 30 gives 15. The upgrade below still counts in full.
    const bool oneOfAPair = item.Type1 == row.weapon && item.Type1 == row.subWeapon;
    add(princess, Physics_Damage, oneOfAPair ? item.Value * 0.5f : item.Value);
    add(princess, Physics_Damage, item.UpgradeValue);
  } else if (isArmour(item.Type1)) {
    add(princess, Physics_Defence, item.Value);
    add(princess, Physics_Defence, item.UpgradeValue);
  }
  for (const ItemOption& option : item.Options) {
    // Total_Damage is left out because getAllStat_Princess overwrites it with a sum.
    if (const auto stat = named<Stat>(option.name); stat && stat != Total_Damage) add(princess, *stat, option.value);
    if (const auto skill = SkillId::ofOption(option.name); skill && skill->princess == princess.Type) {
      grow(princess.Skill_Level[skill->slot], toInt(option.value));
    }
  }
}

// Attributes are raised before the battle stats are derived from them, battle stats afterwards.
enum class SetStage { Before, After };

void ApplySetItemEffect(Princess& princess, const std::map<int, int>& worn, SetStage stage) {
  for (const auto& [setNo, count] : worn) {
    // Bonuses pile up: four pieces give those of the second, third and fourth. One piece gives
    // none, and beyond the fifth setBonus answers nothing.
    for (int piece = kFirstBonusPiece; piece <= count; ++piece) {
      const auto bonus = setBonus(setNo, piece);
      if (!bonus || isAttribute(bonus->stat) != (stage == SetStage::Before)) continue;
      const auto amount = static_cast<float>(bonus->amount);
      if (rowOf(bonus->stat).unit == StatUnit::Amount) {
        addShare(princess, bonus->stat, amount / 100);
      } else {
        add(princess, bonus->stat, amount);
      }
    }
  }
}

void getAllStat_Princess(Princess& princess) {
  Stats& stats = princess.stats;
  // A copy, since a talent below replaces the rate for this princess alone.
  for (Derivation derivation : kDerivations) {
    for (const std::optional<Talent>& talent : rowOf(princess.Type).talents) {
      if (talent && talent->stat == derivation.stat) derivation.rate = talent->rate;
    }
    // Added to what gear has already given: CON 20 brings 20 * 3 + 450 = 510 more Max_HP, unless a
    // talent changes the rate.
    stats[derivation.stat] += princess.valueOf(derivation.attribute) * derivation.rate + derivation.base;
  }
  stats[Max_Behavior] += static_cast<float>(rowOf(princess.Type).maxBehavior);
  stats[Total_Damage] = stats[Physics_Damage] + stats[Magic_Damage];
}

// Owning a skin is what counts, not wearing it.
void ApplySkinEffect(Princess& princess, const Prefs& prefs) {
  float rate = 0;
  for (int skin = 1; skin <= kSkins; ++skin) {
    if (prefs.getFlag(keys::skinOwned(princess.Type, skin))) rate += kSkinRates[skin - 1];
  }
  // The rates are summed first, so owning both skins adds 0.3 of the value once rather than
  // compounding 0.1 and 0.2.
  addShare(princess, Physics_Damage, rate);
  addShare(princess, Max_HP, rate);
}

void addCommonBehavior(Princess& princess) {
  add(princess, Max_Behavior, 1);
  add(princess, Start_Behavior, 1);
}

void checkMaxStat(Stats& stats) {
  capChances(stats);
  capStat(stats, ST_Regen, kMostStaminaRegen);
  capStat(stats, Start_Behavior, stats[Max_Behavior]);
}

}  // namespace

std::map<int, int> wornSetPieces(const Prefs& prefs, PrincessType type) {
  std::map<int, int> worn;
  for (const EquipSlot slot : ItemSlotType) {
    if (const int setNo = setOfCode(Item::stored(prefs, keys::equipment(type, slot)).Code)) ++worn[setNo];
  }
  return worn;
}

Princess Princess::nobody() {
  Princess empty;
  addCommonBehavior(empty);
  return empty;
}

// The order matters. Gear and the attribute bonuses of sets come first, because
// getAllStat_Princess derives the battle stats from the attributes they raise. Skins and the
// remaining set bonuses take shares of derived values, so they need those finished. The caps come
// last, since the steps before them can go past the limits.
Princess Princess::getAllStat(const Prefs& prefs, PrincessType type) {
  Princess princess = getStat_Princess(prefs, type);
  for (const EquipSlot slot : ItemSlotType) wear(princess, Item::stored(prefs, keys::equipment(type, slot)));
  const auto worn = wornSetPieces(prefs, type);
  ApplySetItemEffect(princess, worn, SetStage::Before);
  getAllStat_Princess(princess);
  ApplySkinEffect(princess, prefs);
  addCommonBehavior(princess);
  ApplySetItemEffect(princess, worn, SetStage::After);
  checkMaxStat(princess.stats);
  return princess;
}

}  // namespace qv
