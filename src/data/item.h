// One item: a piece of equipment, a box, a skill book, an upgrade stone or a princess's card.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/princess_types.h"
#include "data/record.h"
#include "data/stats.h"

namespace qv {

class Prefs;
class Random;

// One skill of one princess. As an item option it is named "Skill_D_2".
struct SkillId {
  PrincessType princess;
  int slot;

  std::string optionName() const;
  static std::optional<SkillId> ofOption(std::string_view name);
};

struct ItemOption {
  std::string name;  // of a Stat or a SkillId; empty for no option
  float value = 0;

  bool operator==(const ItemOption&) const = default;
};

struct Item {
  std::string Code;
  std::string Name;
  int SetNo = 0;
  ItemKind Type1 = ItemKind::None;
  std::string Type2;  // on a card, her letter
  std::string Type3;  // on a card, her class
  std::optional<Grade> Class;
  float Value = 0;
  float UpgradeValue = 0;
  std::array<ItemOption, 5> Options;
  std::string Desc;
  Flag Lock_YN;
  Flag New_YN;
  int UpgradeCanCount = 0;
  int UpgradeLevel = 0;

  // Never fails: whatever is missing or unreadable keeps its default. An empty slot gives Type1 None.
  [[nodiscard]] static Item fromRecord(std::string_view record);
  [[nodiscard]] static Item stored(const Prefs& prefs, std::string_view key);
  // The record, with all 24 pairs.
  std::string GetItemInfoByString() const;

  // Options are numbered 1 to 5 here; any other number does nothing.
  void SetOption(int OptionNo, std::string_view Option);
  void SetOptionValue(int OptionNo, float OptionValue);
  void SetUpgradeCanCount(Random& random);

  // Who is on the card, if it is one.
  std::optional<PrincessType> princess() const;
  // What the box holds, if it is one. A box's own Class is always Normal.
  std::optional<Grade> boxGrade() const;
  // "Sprite/Item/<Type1>/<Code>"
  std::string spritePath() const;

  bool operator==(const Item&) const = default;

  // Calls field(key, member) for every stored field, in the order of the record.
  template <class Self, class Visitor>
  static void fields(Self& item, Visitor&& field) {
    constexpr std::string_view kNames[] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    constexpr std::string_view kValues[] = {"OptionValue1", "OptionValue2", "OptionValue3", "OptionValue4",
                                            "OptionValue5"};
    field("Code", item.Code);
    field("SetNo", item.SetNo);
    field("Name", item.Name);
    field("Type1", item.Type1);
    field("Type2", item.Type2);
    field("Type3", item.Type3);
    field("Class", item.Class);
    field("Value", item.Value);
    field("UpgradeValue", item.UpgradeValue);
    for (size_t index = 0; index < item.Options.size(); ++index) {
      field(kNames[index], item.Options[index].name);
      field(kValues[index], item.Options[index].value);
    }
    field("Desc", item.Desc);
    field("Lock_YN", item.Lock_YN);
    field("New_YN", item.New_YN);
    field("UpgradeCanCount", item.UpgradeCanCount);
    field("UpgradeLevel", item.UpgradeLevel);
  }
};

// The short records.
std::string teamToken(PrincessType type);
std::string boxRecord(Grade grade);

std::string skillBookCode(PrincessType type);  // "SkillBook_Sniper"

// These change one flag of a record and leave every other byte as it is. A record without the flag stays so.
[[nodiscard]] std::string withLock(std::string record, bool locked);
[[nodiscard]] std::string withoutNewMark(std::string record);

// The lowest empty slot, or 0 when all are taken.
int firstEmptyBagSlot(const Prefs& prefs);
int firstEmptyBenchSlot(const Prefs& prefs);
// A won battle brings two items.
bool hasRoomForRewards(const Prefs& prefs);

}  // namespace qv
