/*
 * Reads the enemy XML row by row into records that are then looked up by code. `load` hands the
 * fields to the row reader, with small parsers for those that are not plain values; a parser
 * returns "" or the text of what is wrong. The records go into a map, and their codes into a list
 * that keeps the order of the file.
 */
#include "tables/enemy_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "data/xml_rows.h"
#include "engine/core/lookup.h"

namespace qv {
namespace {

using enum Stat;

// Total_Damage is absent because `load` works it out from two of these.
constexpr Stat kListedStats[] = {Physics_Damage, Magic_Damage,  Critical_Percent, Critical_Damage,
                                 ST_Regen,       Max_Behavior,  Max_HP,           Physics_Defence,
                                 Magic_Defence,  Avoid_Percent, HP_Regen,         Stun_Reg};

// An unknown name leaves `temper` as it was, so the default of the row survives.
std::string readTemper(std::string_view text, ActionRow::Temper& temper) {
  const std::optional<ActionRow::Temper> found = named<ActionRow::Temper>(text);
  if (found) temper = *found;
  return found ? "" : fmt::format("\"{}\" is no temper", text);
}

// An empty text is nowhere.
std::string readPlace(std::string_view text, std::optional<BattlePosition>& place) {
  place = named<BattlePosition>(text);
  return place || text.empty() ? "" : fmt::format("\"{}\" is no place", text);
}

// The name of a stand point of the field, or empty.
std::string readPoint(std::string_view text, std::string& point) {
  point = text;
  // An empty text passes. The cast is needed because isalnum is undefined for a negative char.
  const bool named = std::ranges::all_of(
      text, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; });
  return named ? "" : fmt::format("\"{}\" is no stand point's name", text);
}

void readActions(XmlRow& row, ActionRow& actions) {
  row("Bands", actions.bands, readBands);
  row("StepsOn", actions.stepsOn);
  row("Temper", actions.temper, readTemper);
  // Read as a number, where 0 is false and anything else is true.
  int stepsBack = 0;
  row("StepsBack", stepsBack);
  actions.stepsBack = stepsBack != 0;
}

}  // namespace

std::string EnemyTable::load(std::string_view xml) {
  return readXmlRows(xml, "EnemyList", [this](XmlRow& row) {
    Enemy enemy;
    row("Code", enemy.Code);
    row("Type_1", enemy.Type_1);
    row("Name", enemy.Name);
    for (const Stat stat : kListedStats) row(rowOf(stat).name, enemy.stats[stat]);
    row("EXP", enemy.EXP);
    row("Level", enemy.Level);
    row("Skill_Level", enemy.Skill_Level);
    readActions(row, enemy.actions);
    row("Braced", enemy.braced, readPlace);
    row("Apart", enemy.apart, readPoint);
    // Must follow the loop that reads the stats: 120 physical and 30 magic damage give 150.
    enemy.stats[Total_Damage] = enemy.stats[Physics_Damage] + enemy.stats[Magic_Damage];
    // The map grows only for a code that is new to it, so `codes_` lists a code once even if the
    // file repeats it.
    const size_t before = HS_EnemyList.size();
    row.addTo(HS_EnemyList, enemy);
    if (HS_EnemyList.size() > before) codes_.push_back(enemy.Code);
  });
}

const Enemy* EnemyTable::MakeEnemyClass(std::string_view code) const { return findValue(HS_EnemyList, code); }

}  // namespace qv
