/*
 * Reads a princess's base record from the store, changes it and writes it back whole. One list of
 * fields serves both the reader and the writer, so the two cannot drift apart. Each change is made
 * in memory first and then saved through SavePrincessStat.
 */
#include "data/princess.h"

#include <fmt/core.h>

#include "data/arithmetic.h"
#include "data/keys.h"
#include "data/record.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

constexpr int kStatPointsPerLevel = 7;

// In the order of Stat.
constexpr int Princess::*kAttributes[] = {&Princess::STR, &Princess::DEX, &Princess::INT, &Princess::CON};

// Names come from kStats and members from kAttributes by the same index, so both must keep one
// order.
void shortFields(auto& princess, auto& field) {
  field("Class", princess.Class);
  field("LV", princess.LV);
  field("EXP", princess.EXP);
  for (size_t index = 0; index < std::size(kAttributes); ++index) {
    field(kStats[index].name, princess.*kAttributes[index]);
  }
}

void longFields(auto& princess, auto& field) {
  shortFields(princess, field);
  for (size_t slot = 0; slot < princess.Skill_Level.size(); ++slot) {
    field(fmt::format("Skill_{}_Level", slot), princess.Skill_Level[slot]);
  }
}

Princess newcomer(PrincessType type, int level) { return {.Type = type, .Class = classOf(type), .LV = level}; }

}  // namespace

// A damaged record is dropped whole, fields already read included; the flag is set last because
// the assignment would clear it.
Princess Princess::getStat_Princess(const Prefs& prefs, PrincessType type) {
  const std::string record = prefs.getString(keys::princess(type));
  RecordReader reader(record, RecordReader::EmptyValues::Read);
  Princess princess{.Type = type};
  reader("Name", princess.Name);
  longFields(princess, reader);
  if (reader.damaged()) {
    princess = newcomer(type, 1);
    princess.damaged = true;
  }
  return princess;
}

// kAttributes has entries for the four attributes only, so isAttribute must be asked before
// indexing.
float Princess::valueOf(Stat stat) const {
  return isAttribute(stat) ? static_cast<float>(this->*kAttributes[indexOf(stat)]) : stats[stat];
}

int* Princess::attribute(Stat stat) { return isAttribute(stat) ? &(this->*kAttributes[indexOf(stat)]) : nullptr; }

// Widened to 64 bits so that a huge level cannot overflow the product. Level 10 with 30 points
// spent leaves 70 - 30 = 40.
int Princess::getPrincessLeftStat() const {
  return saturated(int64_t{LV} * kStatPointsPerLevel - STR - INT - DEX - CON);
}

void Princess::SavePrincessLevelAndExp(Prefs& prefs) const {
  Princess base = getStat_Princess(prefs, Type);
  base.LV = LV;
  base.EXP = EXP;
  base.SavePrincessStat(prefs);
}

void Princess::SavePrincessStat(Prefs& prefs) const {
  RecordWriter writer;
  longFields(*this, writer);
  prefs.setString(keys::princess(Type), writer.withoutLastBar());
}

// Zeroing is the whole refund, since the points left are worked out from level and attributes.
void Princess::StatReset(Prefs& prefs) {
  STR = DEX = INT = CON = 0;
  SavePrincessStat(prefs);
}

// A battle stat has no attribute to grow, so nothing changes, but she is still saved.
void Princess::PlusPrincessStatCount(Prefs& prefs, Stat stat, int count) {
  if (int* value = attribute(stat)) grow(*value, count);
  SavePrincessStat(prefs);
}

// The bound is the record's ten levels, not kSkillSlots.
void Princess::PlusPrincessSkill(Prefs& prefs, int skillNo) {
  if (skillNo >= 0 && skillNo < std::ssize(Skill_Level)) grow(Skill_Level[skillNo], 1);
  SavePrincessStat(prefs);
}

PrincessType spokeswoman(const Prefs& prefs) {
  return named<PrincessType>(prefs.getString(keys::Start_Princess)).value_or(kFirstLeader);
}

// Leaves out the skill levels and keeps the last bar, which SavePrincessStat drops.
std::string freshPrincessRecord(PrincessType type, int level) {
  const Princess princess = newcomer(type, level);
  RecordWriter writer;
  shortFields(princess, writer);
  return writer.withLastBar();
}

}  // namespace qv
