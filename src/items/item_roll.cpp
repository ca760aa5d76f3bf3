/*
 * Picks a catalog entry of a wanted grade and rolls it into a finished item. MakeItemByClass works
 * out which kinds the player can use, draws an entry among them, takes the bounds from the sortie
 * and hands a copy to rollItem. The option table then decides which options the kind can carry and
 * how a percentage becomes an amount. Draws are taken from the caller's Random one after another,
 * so adding or moving one changes what the same random state yields.
 */
#include "items/item_roll.h"

#include <cmath>

#include "data/arithmetic.h"
#include "data/keys.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

using enum Stat;

constexpr int kLastPlainSet = 34;  // the sets after it are worth 100 more
constexpr int kCappedSet = 40;
constexpr int kCappedCeiling = 100;

enum class Scale {
  Fixed,   // the factor is the value
  Full,    // draw * factor * set number
  Capped,  // the same, with the draw's ceiling and the set number capped
};

// One row of the table that rollItem draws from. uncappedOn names the one kind on which a Capped
// rule behaves like a Full one.
struct OptionRule {
  std::optional<Stat> stat;  // none for a skill option
  Scale scale;
  float factor;
  float secondFactor = 1;  // apart from the first, because floats round at each step
  ItemKind uncappedOn = ItemKind::None;
};

// clang-format off
constexpr OptionRule kOptionRules[] = {
    {Physics_Damage,     Scale::Full,   0.025f},
    {Critical_Percent,   Scale::Capped, 0.005f},
    {Critical_Damage,    Scale::Full,   0.005f},
    {Boss_Add_Damage,    Scale::Full,   0.005f},
    {ST_Regen,           Scale::Fixed,  0.2f},
    {Max_Behavior,       Scale::Fixed,  1},
    {Start_Behavior,     Scale::Fixed,  1},
    {Max_HP,             Scale::Full,   0.025f},
    {Physics_Defence,    Scale::Full,   0.025f},
    {Avoid_Percent,      Scale::Capped, 0.001f},
    {HP_Regen,           Scale::Full,   0.005f},
    {Stun_Reg,           Scale::Capped, 0.001f},
    {Blood_Percent,      Scale::Capped, 0.001f, 1, ItemKind::Hammer},
    {Blood_Damage,       Scale::Full,   0.01f},
    {Direct_Die_Percent, Scale::Capped, 0.003f},
    {STR,                Scale::Full,   0.01f},
    {DEX,                Scale::Full,   0.01f},
    {CON,                Scale::Full,   0.01f},
    {std::nullopt,       Scale::Capped, 0.01f, 0.1f, ItemKind::Staff},
    {Bleeding_Percent,   Scale::Capped, 0.001f},
    {Bleeding_Damage,    Scale::Full,   0.03f},
};
// clang-format on

bool canCarry(ItemKind kind, const OptionRule& rule) {
  // This test must come before the weapon test, which would let any weapon carry the stat. A skill
  // rule has no stat and compares unequal to both stats below, so every kind can carry it.
  if (rule.stat == Direct_Die_Percent) return kind == ItemKind::Scythe;
  return isWeapon(kind) || (rule.stat != Physics_Damage && rule.stat != Critical_Percent);
}

// The list must not be empty, and the result refers into it, so the list has to outlive the
// result. A single value is returned without a draw, which leaves the random sequence where it
// was.
template <class Value>
const Value& drawOne(const std::vector<Value>& values, Random& random) {
  return values.size() == 1 ? values[0] : random.pick(values);
}

// A skill option names someone who holds that kind in her hands, or anyone if nobody does.
SkillId drawSkill(ItemKind kind, Random& random) {
  std::vector<PrincessType> holders;
  for (const PrincessType type : PrincessTypes) {
    // Without the None test, an item of no kind would match any row that has None in one of its
    // hands.
    if (kind != ItemKind::None && (rowOf(type).weapon == kind || rowOf(type).subWeapon == kind))
      holders.push_back(type);
  }
  if (holders.empty()) holders.assign(PrincessTypes.begin(), PrincessTypes.end());
  // Braces evaluate from left to right, so the princess is drawn before the skill slot.
  return {drawOne(holders, random), random.draw(0, kSkillSlots)};
}

// The percentage is scaled by the set number and rounded up: a draw of 33 for STR on set 12 gives
// 33 * 0.01 * 12 = 3.96, so 4. For Critical_Percent on set 45 the set counts as 40, and a draw of
// 81 gives 81 * 0.005 * 40 = 16.2, so 17.
float drawValue(const OptionRule& rule, const Item& item, RollRange range, Random& random) {
  if (rule.scale == Scale::Fixed) return rule.factor;
  // Rules without an exception hold None in uncappedOn, so an item of no kind would lift the cap
  // on them if it were not ruled out first.
  const bool uncapped = rule.scale == Scale::Full || (item.Type1 != ItemKind::None && item.Type1 == rule.uncappedOn);
  const int percent = random.draw(range.floor, uncapped ? range.ceiling : std::min(range.ceiling, kCappedCeiling));
  const int set = uncapped ? item.SetNo : std::min(item.SetNo, kCappedSet);
  return std::ceil(static_cast<float>(percent) * rule.factor * rule.secondFactor * static_cast<float>(set));
}

// A kind that no princess holds back is findable from the start. One that is held back becomes
// findable once any of the princesses holding it back is owned.
EnumArray<ItemKind, bool> findableKinds(const Prefs& prefs) {
  EnumArray<ItemKind, bool> findable;
  for (const ItemKind kind : allOf<ItemKind>()) {
    bool heldBack = false;
    for (const PrincessType type : PrincessTypes) {
      if (!holdsBack(type, kind)) continue;
      heldBack = true;
      findable[kind] |= prefs.getFlag(keys::owned(type));
    }
    if (!heldBack) findable[kind] = true;
  }
  return findable;
}

}  // namespace

// Example with the first row of steps: 12 clears, tier 4, difficulty 2 and multiplier 3 give a
// progress of 1.2 and a lift of 1.2 + 4 + 6 + 20 = 31.2. The floor is 50 + 16 = 66 and the ceiling
// 40 + 2 + 4 + 6 + 30 = 82.
RollRange RollRange::of(const Prefs& prefs, Dungeon dungeon) {
  struct Steps {
    int64_t perDifficulty;
    int64_t perMultiplier;
    int64_t floor;
    int64_t ceiling;
  };
  constexpr Steps kStepsByChapter[TotalChapterCount] = {{3, 10, 50, 40}, {10, 25, 100, 75}};

  const Sortie chosen = Sortie::stored(prefs);
  const DungeonRow& row = rowOf(chosen.dungeon.value_or(Dungeon::A));
  const Steps& steps = kStepsByChapter[row.chapter];
  // A negative stored count is taken as 0. Ten clears are worth one point.
  const float progress = static_cast<float>(std::max(0, prefs.getInt(keys::clearCount(dungeon)))) * 0.1f;
  // The steps are 64 bits wide, so these products and the sums below are made in 64 bits and
  // narrowed only at the end.
  const int64_t difficulty = steps.perDifficulty * chosen.difficulty;
  const int64_t multiplier = steps.perMultiplier * chosen.multiplier;
  // One step of the multiplier is taken off, so a multiplier of 1 does not raise the floor, while
  // the ceiling gets the multiplier in full.
  const float lift = progress + static_cast<float>(row.lootTier) + static_cast<float>(difficulty) +
                     static_cast<float>(multiplier - steps.perMultiplier);
  return {saturated(steps.floor + toInt(std::ceil(lift * 0.5f))),
          saturated(steps.ceiling + toInt(std::ceil(progress)) + row.lootTier + difficulty + multiplier)};
}

// The entry is taken by value, so the catalog's own row stays as it was.
Item rollItem(Item entry, RollRange range, Random& random) {
  // Set 34 is worth 340 and set 35 is worth 450. A draw of 33 on the latter gives 148.5, rounded
  // up to 149.
  const float worth = static_cast<float>(entry.SetNo) * 10 + (entry.SetNo > kLastPlainSet ? 100.0f : 0.0f);
  entry.Value = std::ceil(worth * (static_cast<float>(random.draw(range.floor, range.ceiling)) * 0.01f));

  std::vector<OptionRule> rules;
  for (const OptionRule& rule : kOptionRules) {
    if (canCarry(entry.Type1, rule)) rules.push_back(rule);
  }
  // Rules are not removed once drawn, so an item can carry the same stat more than once.
  for (ItemOption& option : entry.Options) {
    const OptionRule& rule = drawOne(rules, random);
    option.name = rule.stat ? nameOf(*rule.stat) : drawSkill(entry.Type1, random).optionName();
    option.value = drawValue(rule, entry, range, random);
  }
  entry.SetUpgradeCanCount(random);
  return entry;
}

std::optional<Item> MakeItemByClass(const ItemCatalog& catalog, const Prefs& prefs, Random& random, Grade grade,
                                    std::optional<Dungeon> dungeon) {
  const auto findable = findableKinds(prefs);
  // Grade and kind are tested inside the draw, so an entry the player cannot use is never picked
  // and nothing has to be drawn again.
  const Item* entry = ItemCatalog::draw(catalog.HS_ItemList, random,
                                        [&](const Item& item) { return item.Class == grade && findable[item.Type1]; });
  if (!entry) return std::nullopt;
  return rollItem(*entry, dungeon ? RollRange::of(prefs, *dungeon) : RollRange{}, random);
}

}  // namespace qv
