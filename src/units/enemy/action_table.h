// What each kind of enemy may choose to do: bands of a roll from 0 to 100, each naming a skill and its price.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What must hold for a band to be chosen. "No..." and "Not..." allow a mark that has nearly run out.
enum class Need {
  Nothing,
  Front,
  NotFront,
  Hurt,
  NoAttackUp,
  NoDefenceUp,
  NoStaminaUp,
  NotInvincible,
  HardlyInvincible,
  FoeNotStunned,  // the foe is the front princess
  FrontAndFoeNotStunned,
  FoeNotWeakened,
  FoeBuffed,
  FoeHasPoints,
  MiddlePrincess,
  NoMiddlePrincess,
};

inline constexpr std::string_view kRaiseGuard = "defensive_start";
inline constexpr std::string_view kLowerGuard = "defensive_end";

struct Band {
  int lastRoll;  // it begins after the band before
  std::string_view skill;
  float points;
  Need need = Need::Nothing;
  bool retested = false;  // the need is tested again while the enemy saves up
  float refund = 0;       // of the points that it takes to begin
};

struct ActionRow {
  enum class Temper {
    Patient,  // saves up for what it chose
    Fickle,   // chooses anew every time
    Guarded,  // never saves up, and raises its guard for free
  };

  std::string_view codes;  // with blanks between them
  std::vector<Band> bands;
  std::string_view stepsOn = {};  // the skills, a digit each, that begin with two steps
  Temper temper = Temper::Patient;
  bool stepsBack = false;

  // None for a roll of 100.
  const Band* bandOf(int roll) const;
};

std::span<const ActionRow> actionTable();
const ActionRow* actionRowOf(std::string_view code);
// The trigger that a skill sets on the enemy's controller.
std::string triggerOf(std::string_view skill);

}  // namespace qv
