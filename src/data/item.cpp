/*
 * Converts items to and from their stored text and searches the slots that hold them. Item::fields
 * is the one list of stored fields, driven by a reader in fromRecord and by a writer in
 * GetItemInfoByString, so both directions agree on keys and order. The short records are written
 * pair by pair instead.
 */
#include "data/item.h"

#include <fmt/core.h>

#include "data/keys.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

constexpr int kMostUpgradeChances = 20;

// Grades count from 0 and box codes from 1: Normal is "Box_1" and Artifact "Box_6".
std::string boxCode(Grade grade) { return fmt::format("Box_{}", indexOf(grade) + 1); }

// Replaces both the empty and the opposite value: to lock, "Lock_YN:|" and "Lock_YN:N|" become
// "Lock_YN:Y|". The bar is part of the match, so that a pair is replaced whole.
std::string withFlag(std::string record, std::string_view key, bool on) {
  const std::string wanted = fmt::format("{}:{}|", key, on ? "Y" : "N");
  for (const char* old : {"", on ? "N" : "Y"}) record = replaceAll(record, fmt::format("{}:{}|", key, old), wanted);
  return record;
}

// Slots are numbered from 1, which leaves 0 free to mean that none is empty.
int firstEmpty(const Prefs& prefs, std::string (*key)(int), int count) {
  for (int number = 1; number <= count; ++number) {
    if (prefs.getString(key(number)).empty()) return number;
  }
  return 0;
}

}  // namespace

std::string SkillId::optionName() const { return fmt::format("Skill_{}_{}", nameOf(princess), slot); }

// The reverse of optionName: "Skill_D_2" splits into three parts and gives slot 2. Names of plain
// stats fail the test and give none, which is how the two sorts of option are told apart.
std::optional<SkillId> SkillId::ofOption(std::string_view name) {
  const auto parts = split(name, '_');
  if (parts.size() != 3 || parts[0] != "Skill" || parts[2].size() != 1) return std::nullopt;
  const auto princess = named<PrincessType>(parts[1]);
  // The last part is known to be one character; if it is no digit, the result is some other
  // number, left to isSkillSlot to refuse.
  const int slot = parts[2][0] - '0';
  if (!princess || !isSkillSlot(slot)) return std::nullopt;
  return SkillId{*princess, slot};
}

Item Item::fromRecord(std::string_view record) {
  Item item;
  // Empty values are skipped, so "SetNo:|" leaves the 0 that the member began with.
  fields(item, RecordReader(record, RecordReader::EmptyValues::Skipped));
  return item;
}

Item Item::stored(const Prefs& prefs, std::string_view key) { return fromRecord(prefs.getString(key)); }

std::string Item::GetItemInfoByString() const {
  RecordWriter writer;
  fields(*this, writer);
  return writer.withLastBar();
}

void Item::SetOption(int OptionNo, std::string_view Option) {
  if (OptionNo >= 1 && OptionNo <= std::ssize(Options)) Options[OptionNo - 1].name = Option;
}

void Item::SetOptionValue(int OptionNo, float OptionValue) {
  if (OptionNo >= 1 && OptionNo <= std::ssize(Options)) Options[OptionNo - 1].value = OptionValue;
}

void Item::SetUpgradeCanCount(Random& random) { UpgradeCanCount = random.draw(1, kMostUpgradeChances + 1); }

// Type2 is free text, so even a card gives none when its letter names no princess.
std::optional<PrincessType> Item::princess() const {
  return Type1 == ItemKind::Princess ? named<PrincessType>(Type2) : std::nullopt;
}

// Found by comparing codes, as the grade is stored nowhere else in a form meant for reading back:
// "Box_4" holds Epic.
std::optional<Grade> Item::boxGrade() const {
  for (const Grade grade : allOf<Grade>()) {
    if (Type1 == ItemKind::Box && Code == boxCode(grade)) return grade;
  }
  return std::nullopt;
}

std::string Item::spritePath() const { return fmt::format("Sprite/Item/{}/{}", nameOf(Type1), Code); }

std::string teamToken(PrincessType type) {
  RecordWriter field;
  field("Type1", ItemKind::Princess);
  field("Type2", type);
  field("Type3", classOf(type));
  return field.withoutLastBar();
}

// The grade of the contents goes into Code, where boxGrade looks for it, and not into Class.
std::string boxRecord(Grade grade) {
  RecordWriter field;
  field("Code", boxCode(grade));
  field("Name", nameOf(grade) + "_Box");
  field("Type1", ItemKind::Box);
  field("Class", Grade::Normal);
  return field.withoutLastBar();
}

// Built from the class, so princesses of one class share a book.
std::string skillBookCode(PrincessType type) { return "SkillBook_" + classOf(type); }

std::string withLock(std::string record, bool locked) { return withFlag(std::move(record), "Lock_YN", locked); }

// The mark is set to "N", not taken out of the record.
std::string withoutNewMark(std::string record) { return withFlag(std::move(record), "New_YN", false); }

int firstEmptyBagSlot(const Prefs& prefs) { return firstEmpty(prefs, keys::bag, InvCommonSize); }

// Counts the empty slots instead of asking firstEmptyBagSlot, since one empty slot is not enough.
bool hasRoomForRewards(const Prefs& prefs) {
  int empty = 0;
  for (int slot = 1; slot <= InvCommonSize; ++slot) empty += prefs.getString(keys::bag(slot)).empty();
  return empty >= 2;
}

int firstEmptyBenchSlot(const Prefs& prefs) { return firstEmpty(prefs, keys::bench, InvBatchSize); }

}  // namespace qv
