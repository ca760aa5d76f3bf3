// First aid comes first. Every other button is weighed by the damage that it brings for each point that it costs.
#include "playtest/tactics.h"

#include <algorithm>

#include "battle/battle_manager_cntr.h"
#include "engine/core/lookup.h"
#include "units/enemy/enemy_cntr.h"

namespace qv::playtest {
namespace {

// Shares of a princess's health.
constexpr float kWounded = 0.5f;
constexpr float kFailing = 0.3f;
// What a princess earns while a buff lasts.
constexpr float kPointsPerBuff = 4;
// She does not save up for a button unless it is clearly better than one that she can pay.
constexpr float kNearlyAsGood = 0.8f;
constexpr float kKillBonus = 1.2f;

enum class Aim { Front, Middle, Back, Chosen, Anyone, All };

struct Blows {
  Aim aim;
  int count;
  float power;
};

// A button as its description reads.
struct Move {
  enum Use { Strike, Heal, Boost, Shelter, Guard };
  int slot;
  Use use;
  std::vector<Blows> blows = {};
  bool stepsForward = false;
  std::optional<Mark> mark = {};  // while this mark or floor lasts, the move would add nothing
  std::optional<Floor> floor = {};
  float gain = 0;  // of a boost, as a share of the team's damage
  bool costsHealth = false;
};

Move lunge(int slot, std::vector<Blows> blows) { return {slot, Move::Strike, std::move(blows), true}; }
Move cast(int slot, std::vector<Blows> blows) { return {slot, Move::Strike, std::move(blows)}; }
Move boost(int slot, Mark mark, float gain) { return {.slot = slot, .use = Move::Boost, .mark = mark, .gain = gain}; }
Move boost(int slot, Floor floor, float gain) {
  return {.slot = slot, .use = Move::Boost, .floor = floor, .gain = gain};
}
Move shelter(int slot, Mark mark) { return {.slot = slot, .use = Move::Shelter, .mark = mark}; }
Move shelter(int slot, Floor floor) { return {.slot = slot, .use = Move::Shelter, .floor = floor}; }
Move inBlood(Move move) {
  move.costsHealth = true;
  return move;
}

const std::vector<Move>& movesOf(PrincessType type) {
  using enum Aim;
  static const Move attack = lunge(0, {{Front, 1, 1}}), guard{kGuardSlot, Move::Guard};
  // clang-format off
  static const EnumArray<PrincessType, std::vector<Move>> kMoves = {{{
      /* A */ {attack, lunge(2, {{All, 1, 1.2f}}), boost(4, Mark::CriticalUp, 0.2f)},
      /* B */ {attack, lunge(2, {{All, 3, 0.5f}}), boost(3, Mark::ATKUp, 0.2f), cast(4, {{Front, 5, 0.8f}, {Middle, 5, 0.4f}})},
      /* C */ {cast(0, {{Chosen, 1, 1}}), {1, Move::Heal}, cast(3, {{Chosen, 3, 0.8f}}), cast(4, {{Chosen, 1, 1}, {All, 1, 1}})},
      /* D */ {attack, lunge(2, {{All, 1, 1}}), boost(3, Mark::StaminaRegenUp2, 0.2f), lunge(4, {{Front, 5, 1}})},
      /* E */ {attack, lunge(2, {{All, 1, 1.5f}}), shelter(3, Mark::DEFUp), cast(4, {{All, 5, 0.6f}})},
      /* F */ {attack, lunge(1, {{Front, 1, 2}}), {2, Move::Heal}, boost(3, Mark::ATKUp2, 0.3f), lunge(4, {{Front, 5, 0.5f}, {Middle, 5, 1}})},
      /* G */ {attack, guard, lunge(2, {{Front, 2, 0.6f}, {Middle, 2, 0.6f}}), shelter(3, Mark::Invincible), cast(4, {{All, 7, 0.6f}})},
      /* H */ {attack, lunge(1, {{Front, 1, 2}}), cast(2, {{Back, 5, 0.2f}}), inBlood(cast(3, {{All, 5, 0.3f}})), inBlood(boost(4, Mark::CriticalUp2, 0.3f))},
      /* I */ {shelter(4, Floor::Heal), shelter(3, Floor::YellowSmoke), boost(0, Floor::Blood, 0.3f), boost(2, Floor::Energy, 0.1f), boost(1, Floor::Smoke, 0.09f)},
      /* J */ {attack, cast(2, {{All, 10, 0.1f}}), boost(4, Floor::Black, 0.5f)},
      /* K */ {cast(0, {{Front, 4, 0.2f}}), cast(1, {{Anyone, 12, 0.2f}}), cast(2, {{All, 1, 1}})},
      /* L */ {attack, guard, lunge(2, {{Front, 10, 0.1f}}), cast(3, {{All, 10, 0.1f}})},
  }}};
  // clang-format on
  return kMoves[type];
}

float health(const Unit* unit) { return unit->HP / unit->HP_MAX; }

// In the support seat she has only the buttons of her support menu, and some menus have nothing on them.
bool offers(const Princess_Cntr& her, const Move& move) {
  if (her.Princess_No != kSupportNo) return true;
  const PrincessRow& row = rowOf(her.Princess_Type);
  return row.support != SupportMenu::None && !row.skills.at(static_cast<size_t>(move.slot)).supportAction.empty();
}
float costOf(const Princess_Cntr& her, const Move& move) {
  return static_cast<float>(rowOf(her.Princess_Type).skills.at(static_cast<size_t>(move.slot)).cost);
}

struct Plan {
  const Move* move = nullptr;
  Unit* target = nullptr;
  float worth = 0;   // damage for each point
  float thrift = 1;  // the share of the damage that is not spent on the dead
  bool clearsWave = false;
};

class Field {
 public:
  explicit Field(TeamControl_Manager_Cntr& team) : team_(team), battle_(Battle_Manager_Cntr::in(team.scene())) {
    std::ranges::copy_if(team.enemies().everyone(), std::back_inserter(enemies_), [](Unit* it) { return !it->dead(); });
    for (Princess_Cntr* her : team.princesses()) {
      if (her->dead() || her->place() == BattlePosition::Tag) continue;
      if (her->Status == UnitStatus::Idle) ready_.push_back(her);
      if (inLine(her->place())) line_.push_back(her);
    }
  }

  std::optional<Order> nextOrder() const {
    if (enemies_.empty() || line_.empty()) return std::nullopt;
    if (auto order = firstAid()) return order;
    if (auto order = offence()) return order;
    return standFast();
  }

 private:
  bool wouldAdd(const Princess_Cntr& her, const Move& move) const {
    if (move.costsHealth && health(&her) < 1 - kFailing) return false;
    return !(move.mark && her.marks.on(*move.mark)) && !(move.floor && battle_.floors.on(*move.floor));
  }

  Princess_Cntr* reserve() const {
    const bool mayCome = team_.reserveReady() && team_.TagTime <= 0 && !team_.TagEnd_YN;
    return mayCome ? team_.princessAt(BattlePosition::Tag) : nullptr;
  }

  std::optional<Order> firstAid() const {
    Princess_Cntr* worst = std::ranges::min(line_, {}, health);
    if (health(worst) >= kWounded) return std::nullopt;
    if (health(worst) < kFailing && worst->Status == UnitStatus::Idle && reserve() && health(reserve()) > kWounded) {
      return Order{worst, std::nullopt};
    }
    for (Princess_Cntr* her : ready_) {
      for (const Move& move : movesOf(her->Princess_Type)) {
        const bool helps = move.use == Move::Heal || (move.use == Move::Shelter && wouldAdd(*her, move));
        if (helps && offers(*her, move) && her->affords(move.slot)) return Order{her, move.slot, worst};
      }
    }
    return std::nullopt;
  }

  float blowsOn(Unit& enemy, const Blows& blows, const Unit* target) const {
    constexpr BattlePosition kPlaces[] = {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back};
    const auto count = static_cast<float>(blows.count);
    switch (blows.aim) {
      case Aim::All: return count;
      case Aim::Anyone: return count / static_cast<float>(enemies_.size());
      case Aim::Chosen: return &enemy == target ? count : 0;
      default: return enemy.place() == kPlaces[static_cast<size_t>(blows.aim)] ? count : 0;
    }
  }

  static float damageOf(const Princess_Cntr& her, const Move& move, float power, const Unit& enemy) {
    const Stats& stats = her.stats;
    const float critical = std::min(stats[Stat::Critical_Percent], 100.0f) * (100 + stats[Stat::Critical_Damage]) / 100;
    const float boss = static_cast<const Enemy_Cntr&>(enemy).isBoss() ? stats[Stat::Boss_Add_Damage] : 0;
    const float skill = power + DamageUpBySkillLevel * static_cast<float>(her.skillLevel(move.slot));
    const float blow = stats[Stat::Physics_Damage] * skill * (1 + (critical + boss) / 100);
    return blow - std::min(0.7f * blow, 0.11f * enemy.stats[Stat::Physics_Defence]);
  }

  Plan strike(const Princess_Cntr& her, const Move& move, Unit* target) const {
    Plan plan{.move = &move, .target = target, .clearsWave = true};
    float dealt = 0, felt = 0;
    for (Unit* enemy : enemies_) {
      float damage = 0;
      for (const Blows& blows : move.blows) {
        damage += blowsOn(*enemy, blows, target) * damageOf(her, move, blows.power, *enemy);
      }
      const bool kills = damage >= enemy->HP;
      dealt += damage;
      felt += std::min(damage, enemy->HP);
      plan.worth += (kills ? enemy->HP * kKillBonus : damage) / costOf(her, move);
      plan.clearsWave &= kills;
    }
    plan.thrift = dealt > 0 ? felt / dealt : 0;
    return plan;
  }

  // An aimed strike goes to the weakest enemy among those on whom little of it is lost.
  Plan strike(const Princess_Cntr& her, const Move& move) const {
    Plan best = strike(her, move, std::ranges::min(enemies_, {}, &Unit::HP));
    for (Unit* enemy : enemies_) {
      if (const Plan other = strike(her, move, enemy); other.worth * kNearlyAsGood > best.worth) best = other;
    }
    return best;
  }

  // What the team will deal while a buff lasts, that one of them buys for those points: she strikes under it only with
  // what she has left.
  float damageToCome(const Princess_Cntr& buyer, float price) const {
    float damage = 0;
    for (const Princess_Cntr* her : ready_) {
      float rate = 0;
      for (const Move& move : movesOf(her->Princess_Type)) {
        if (move.use == Move::Strike && offers(*her, move)) rate = std::max(rate, strike(*her, move).worth);
      }
      const float left = her == &buyer ? std::max(her->Behavior - price, 0.0f) : her->Behavior;
      damage += rate * (left + kPointsPerBuff);
    }
    float left = 0;
    for (const Unit* enemy : enemies_) left += enemy->HP;
    return battle_.lastWave() ? std::min(damage, left) : damage;
  }

  // Whoever lunges takes the next blows, so one who is failing leaves that to the others.
  bool dares(Princess_Cntr& her, const Plan& plan) const {
    if (!plan.move->stepsForward || plan.clearsWave || health(&her) >= kFailing) return true;
    return her.place() == BattlePosition::Front || health(std::ranges::max(line_, {}, health)) < kWounded;
  }

  // Her best move if she can pay for it, or for one that is nearly as good.
  Plan choose(Princess_Cntr& her) const {
    Plan best, payable;
    for (const Move& move : movesOf(her.Princess_Type)) {
      if ((move.use != Move::Strike && move.use != Move::Boost) || !wouldAdd(her, move) || !offers(her, move)) continue;
      const float gain = move.gain + 0.01f * static_cast<float>(her.skillLevel(move.slot));
      const float price = costOf(her, move);
      const Plan plan = move.use == Move::Strike
                            ? strike(her, move)
                            : Plan{.move = &move, .worth = gain * damageToCome(her, price) / price};
      if (!dares(her, plan)) continue;
      if (plan.worth > best.worth) best = plan;
      if (plan.worth > payable.worth && her.affords(move.slot)) payable = plan;
    }
    return payable.clearsWave || payable.worth >= best.worth * kNearlyAsGood ? payable : Plan{};
  }

  // Boosts go before the blows that they are for; then whoever wastes least on the dying, and the healthiest last,
  // so that she is left standing in front.
  std::optional<Order> offence() const {
    std::optional<Order> order;
    float mostUrgent = 0;
    for (Princess_Cntr* her : ready_) {
      const Plan plan = choose(*her);
      if (!plan.move) continue;
      const float urgency = (plan.move->use == Move::Boost ? 4.0f : 1.0f) + plan.thrift - 0.2f * health(her);
      if (urgency <= mostUrgent) continue;
      mostUrgent = urgency;
      order = Order{her, plan.move->slot, plan.target};
    }
    return order;
  }

  // With nothing to spend: a rested reserve comes in, or a shield goes up.
  std::optional<Order> standFast() const {
    const Princess_Cntr* fresh = reserve();
    if (fresh && (fresh->Behavior < fresh->stats[Stat::Max_Behavior] || health(fresh) < kWounded)) fresh = nullptr;
    for (Princess_Cntr* her : ready_) {
      if (!inLine(her->place())) continue;
      if (fresh && her->Behavior < 1) return Order{her, std::nullopt};
      const auto& moves = movesOf(her->Princess_Type);
      const bool underFire = her->place() == BattlePosition::Front && health(her) < 1 - kFailing;
      if (lists(moves, Move::Guard, &Move::use) && her->Status_Guard != underFire) {
        return Order{her, kGuardSlot};
      }
    }
    return std::nullopt;
  }

  TeamControl_Manager_Cntr& team_;
  const BattleState& battle_;
  std::vector<Unit*> enemies_;         // the living
  std::vector<Princess_Cntr*> line_;   // the living in the three fighting places
  std::vector<Princess_Cntr*> ready_;  // who can take an order
};

}  // namespace

std::optional<Order> nextOrder(TeamControl_Manager_Cntr& team) { return Field(team).nextOrder(); }

}  // namespace qv::playtest
