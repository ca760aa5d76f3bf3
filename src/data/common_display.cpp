/*
 * Turns numbers, names and grades into the text and colours that screens show. Names come from
 * Words, under keys joined from a fixed prefix and the princess, slot, set or option, so a renamed
 * enum value needs its word keys renamed too. Input outside a rule's range mostly ends in an empty
 * text or the transparent colour, and an unknown option keeps its own name.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/common.h"
#include "data/item.h"
#include "data/sets.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/words.h"

namespace qv::Common {
namespace {

constexpr Color kNoColor{0, 0, 0, 0};

// A whole number stays bare; any other shows exactly that many decimals.
std::string withDecimals(float number, size_t decimals) {
  std::string text = floatText(number);
  const size_t point = text.find('.');
  // The resize pads or cuts: "12.3" with two decimals becomes "12.30", and a longer tail left by
  // float arithmetic is dropped. Callers round first, so the cut does not decide the value.
  if (point != std::string_view::npos) text.resize(point + 1 + decimals, '0');
  return text;
}

}  // namespace

std::string ChangeToStringNumber(int number, int length) {
  // The length is a minimum: 7 at length 3 gives "007", while 123 at length 2 stays "123".
  return length == 2 || length == 3 ? fmt::format("{:0{}}", number, length) : "";
}

// 12.31 becomes 123.1, is raised to 124 and shows as "12.4".
std::string ChangeFloatTostring(float number) { return withDecimals(std::ceil(number * 10) * 0.1f, 1); }

std::string ChangeFloatTostring2(float number) { return withDecimals(std::ceil(number * 100) * 0.01f, 2); }

std::string ChangeToMoney(double money) {
  constexpr double kTooLong = 1e11;
  // The negated test also catches NaN, for which every comparison is false. What passes fits the
  // 64-bit cast below, which drops any fraction.
  if (!(std::abs(money) < kTooLong)) return "";
  const std::string digits = std::to_string(static_cast<int64_t>(money));
  // Negative sums go out without separators: -1234 stays "-1234".
  return money < 0 ? digits : withSeparators(digits);
}

std::string minutesAndSeconds(int seconds) { return fmt::format("{} : {}", seconds / 60, seconds % 60); }

std::string getPrincessName(const Words& words, PrincessType type) {
  return words.text("PRINCESS_NAME_" + nameOf(type));
}

std::string getPrincessClassName(const Words& words, PrincessType type) {
  return words.text("PRINCESS_CLASS_" + classOf(type));
}

std::string getPrincessLevelName(const Words& words, int level) {
  constexpr std::string_view kBandColors[] = {"B2B2B2", "00FF00", "0080FF", "CC00FF", "FF8000"};
  constexpr size_t kLevelsPerBand = 20;
  // This must come before the cast, which would turn a negative level into a huge one and give it
  // the last band.
  if (level < 0) return "";
  // Level 45 falls in band 2, with the word GRADE_2; from level 80 on, the last band holds.
  const size_t band = std::min(static_cast<size_t>(level) / kLevelsPerBand, std::size(kBandColors) - 1);
  return fmt::format("<color=#{}FF>{}</color>", kBandColors[band], words.text(fmt::format("GRADE_{}", band)));
}

std::string getSkillName(const Words& words, PrincessType type, int slot) {
  return isSkillSlot(slot) ? words.text(fmt::format("SKILL_NAME_{}_{}", nameOf(type), slot)) : "";
}

std::string getSetItemFirstName(const Words& words, int setNo) {
  return words.text("SET_FIRST_NAME_" + setNumberText(setNo));
}

std::string getSetItemFirstNameForSetApply(const Words& words, int setNo) {
  return words.text("SET_SHORT_FIRST_NAME_" + setNumberText(setNo));
}

std::string getOptionName(const Words& words, std::string_view option) {
  // A hidden stat is not named here; it falls through to the skill test and, failing that, comes
  // back as it was given.
  if (const auto stat = named<Stat>(option); stat && rowOf(*stat).unit != StatUnit::Hidden) {
    return words.text("OPTION_NAME_" + nameOf(*stat));
  }
  if (const auto skill = SkillId::ofOption(option)) {
    return fmt::format("{} {} {}", getPrincessName(words, skill->princess),
                       getSkillName(words, skill->princess, skill->slot), words.text("OPTION_NAME_SKILL"));
  }
  return std::string(option);
}

std::string getOptionValue(std::string_view option, float value) {
  const auto stat = named<Stat>(option);
  return floatText(value) + (stat && rowOf(*stat).unit == StatUnit::Percent ? "%" : "");
}

std::string getItemType1Name(ItemKind kind) { return std::string(rowOf(kind).label); }

std::string getOpenDungeonCondition(const Words& words, Dungeon dungeon) {
  if (dungeon == Dungeon::UNLIMITED) return words.text("UNLIMITED_ENTER_CONDITION");
  const DungeonRow& row = rowOf(dungeon);
  if (!row.after) return "";
  // The choice of key follows getDungeonOpenYN, where chapter 0 asks for half the floors of the
  // earlier dungeon. The "_2" text stands before the dungeon's name, the other after it.
  const std::string key = row.chapter == 0 ? "DUNGEON_50_CLEAR" : "DUNGEON_100_CLEAR";
  return fmt::format("{}STAGE {} {}", words.text(key + "_2"), nameOf(*row.after), words.text(key));
}

Color getItemClassColorTextAndBorder(std::optional<Grade> grade) { return grade ? rowOf(*grade).color : kNoColor; }

Color getItemClassColorBackLight(std::optional<Grade> grade) {
  return grade ? rowOf(*grade).color.withAlpha(0.5f) : kNoColor;
}

Color getItemUpgradeassColorText(int upgradeLevel) {
  for (const GradeRow& row : kGrades) {
    // The first row whose limit reaches the level wins, so kGrades has to keep its limits in
    // rising order.
    if (upgradeLevel >= 1 && upgradeLevel <= row.lastUpgradeLevel) return row.color;
  }
  return kNoColor;
}

}  // namespace qv::Common
