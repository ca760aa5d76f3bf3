/*
 * Decides when an enemy acts and with which skill. choose() finds the band for a roll, tests its
 * need, and either starts its skill or keeps it in Next_Action until Behavior covers the price.
 * Guarded rows go through chooseGuarded(), which keeps no band waiting. Both paths spend their
 * points in carryOut().
 */
#include "units/enemy/action_choice.h"

#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {

using Temper = ActionRow::Temper;

// A guarded row thinks even with no points, since raising its guard costs none.
bool ActionChoice::eager() const { return self_.Behavior > 0 || (row && row->temper == Temper::Guarded); }

void ActionChoice::choose(int roll) {
  if (!row) return;
  const Band* rolled = row->bandOf(roll);
  if (row->temper == Temper::Guarded) {
    if (rolled && holds(rolled->need)) chooseGuarded(*rolled);
    return;
  }

  // While a band waits, a patient row ignores new rolls. A fickle one replaces it, except on a
  // roll that finds no band.
  const bool choosing = rolled && (!Next_Action || row->temper == Temper::Fickle);
  if (choosing) Next_Action = rolled;
  if (!Next_Action) return;
  // A need is tested as the band is chosen, and later only if the band is retested; failing drops
  // the band, and the next call chooses afresh.
  if ((choosing || Next_Action->retested) && !holds(Next_Action->need)) {
    Next_Action = nullptr;
  } else if (self_.Behavior >= Next_Action->points) {
    carryOut(*std::exchange(Next_Action, nullptr));
  }
}

void ActionChoice::chooseGuarded(const Band& band) {
  if (band.skill == kRaiseGuard) {
    // The exchange starts the skill only as the guard goes up, not on each further roll that lands
    // here.
    if (!std::exchange(self_.Status_Guard, true)) self_.Skill(kRaiseGuard);
  } else if (self_.Behavior >= band.points) {
    if (std::exchange(self_.Status_Guard, false)) self_.Skill(kLowerGuard);
    carryOut(band);
  }
}

void ActionChoice::carryOut(const Band& band) {
  self_.Skill(band.skill);
  // With 2 points and a refund of 1, a band needs 2 to begin but takes 1.
  self_.Behavior -= band.points - band.refund;
}

bool ActionChoice::holds(Need need) const {
  const auto lacks = [](const Unit& unit, Mark mark) { return unit.marks.fill(mark) <= 0.3f; };
  const bool inFront = self_.Enemy_Position == BattlePosition::Front;
  const Princess_Cntr* foe = self_.foes().princessAt(BattlePosition::Front);
  const Unit* middle = self_.foes().at(BattlePosition::Middle);
  switch (need) {
    case Need::Nothing: return true;
    case Need::Front: return inFront;
    case Need::NotFront: return !inFront;
    case Need::Hurt: return self_.HP <= 0.5f * self_.HP_MAX;
    case Need::NoAttackUp: return lacks(self_, Mark::PhygicsDamageUp);
    case Need::NoDefenceUp: return lacks(self_, Mark::PhygicsDefenceUp);
    case Need::NoStaminaUp: return lacks(self_, Mark::StaminaRegenUp);
    case Need::NotInvincible: return lacks(self_, Mark::Invincible);
    case Need::HardlyInvincible: return self_.marks.fill(Mark::Invincible) <= 0.1f;
    case Need::FoeNotStunned: return foe && lacks(*foe, Mark::Stun);
    case Need::FrontAndFoeNotStunned: return inFront && holds(Need::FoeNotStunned);
    case Need::FoeNotWeakened: return foe && lacks(*foe, Mark::ATKDown);
    case Need::FoeBuffed: return foe && foe->GoodMarkCount >= 2;
    case Need::FoeHasPoints: return foe && foe->Behavior != 0;
    case Need::MiddlePrincess: return middle != nullptr;
    case Need::NoMiddlePrincess: return middle == nullptr;
  }
  return false;
}

}  // namespace qv
