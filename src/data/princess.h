// One princess: what the store holds of her and, once totalled, her battle stats.
#pragma once

#include <array>
#include <map>
#include <string>

#include "data/princess_types.h"
#include "data/stats.h"

namespace qv {

class Prefs;

struct Princess {
  PrincessType Type = PrincessType::A;
  std::string Name;
  std::string Class;
  int LV = 0;
  int EXP = 0;
  int STR = 0;
  int DEX = 0;
  int INT = 0;
  int CON = 0;
  std::array<int, 10> Skill_Level{};  // the record keeps ten; the game uses the first kSkillSlots
  Stats stats;
  bool damaged = false;  // her record could not be read, so she counts as level 1 with zeros

  // Her base record: exactly what is stored.
  [[nodiscard]] static Princess getStat_Princess(const Prefs& prefs, PrincessType type);
  // Her totalled record: with equipment, sets, derived stats, skins and caps.
  [[nodiscard]] static Princess getAllStat(const Prefs& prefs, PrincessType type);
  // The totalled record of nobody: only what everyone is given.
  [[nodiscard]] static Princess nobody();

  // Any stat, the attributes included.
  float valueOf(Stat stat) const;
  // Null for a battle stat.
  int* attribute(Stat stat);
  int getPrincessLeftStat() const;

  // Safe on a totalled record: everything but level and experience is taken from the store.
  void SavePrincessLevelAndExp(Prefs& prefs) const;

  // For base records only, or her bonuses would be stored. Each saves her whole; the caller checks costs and caps.
  void SavePrincessStat(Prefs& prefs) const;
  void StatReset(Prefs& prefs);
  void PlusPrincessStat(Prefs& prefs, Stat stat) { PlusPrincessStatCount(prefs, stat, 1); }
  void PlusPrincessStatCount(Prefs& prefs, Stat stat, int count);
  void PlusPrincessSkill(Prefs& prefs, int skillNo);
};

// The short record of a princess who has spent nothing yet.
std::string freshPrincessRecord(PrincessType type, int level);

// Who speaks for the company when the lobby refuses something.
PrincessType spokeswoman(const Prefs& prefs);

// How many pieces she wears, by set number.
std::map<int, int> wornSetPieces(const Prefs& prefs, PrincessType type);

}  // namespace qv
