// What each kind of enemy may choose to do: bands of a roll from 0 to 100, each naming a skill and its price. They are
// columns of the enemy file, written as its `Bands`, `StepsOn`, `Temper` and `StepsBack`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"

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

// clang-format off
inline constexpr NameRow kNeeds[] = {
    {"Nothing"}, {"Front"}, {"NotFront"}, {"Hurt"}, {"NoAttackUp"}, {"NoDefenceUp"}, {"NoStaminaUp"}, {"NotInvincible"},
    {"HardlyInvincible"}, {"FoeNotStunned"}, {"FrontAndFoeNotStunned"}, {"FoeNotWeakened"}, {"FoeBuffed"},
    {"FoeHasPoints"}, {"MiddlePrincess"}, {"NoMiddlePrincess"},
};
// clang-format on
constexpr const auto& rowsOf(Need) { return kNeeds; }

inline constexpr std::string_view kRaiseGuard = "defensive_start";
inline constexpr std::string_view kLowerGuard = "defensive_end";

struct Band {
  int lastRoll;  // it begins after the band before
  std::string skill;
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

  std::vector<Band> bands;
  std::string stepsOn;  // the skills, a digit each, that begin with two steps
  Temper temper = Temper::Patient;
  bool stepsBack = false;

  // None for a roll of 100.
  const Band* bandOf(int roll) const;
  // The most that one band costs.
  float dearest() const;
};

inline constexpr NameRow kTempers[] = {{"Patient"}, {"Fickle"}, {"Guarded"}};
constexpr const auto& rowsOf(ActionRow::Temper) { return kTempers; }

// Bands such as "69 1 1, 99 2 1 FoeNotStunned retested": each its last roll, skill and points, then a need, "retested"
// or "refund=N" as it has them; the last band ends at 99. Returns what is wrong, or "".
[[nodiscard]] std::string readBands(std::string_view text, std::vector<Band>& bands);

// The trigger that a skill sets on the enemy's controller.
std::string triggerOf(std::string_view skill);

}  // namespace qv
