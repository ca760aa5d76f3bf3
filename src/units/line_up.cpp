/*
 * Keeps a table of who stands at which place on one side, and moves the figures along the line.
 * The place held by each unit is what counts; the table is a copy that regroup() rebuilds, so a
 * place changed elsewhere shows in at() only after the next regroup(). A step writes the new
 * places, starts the slides and regroups after each round, then reports the whole move once
 * through changedPlaces().
 */
#include "units/line_up.h"

#include "engine/engine.h"

namespace qv {
namespace {

// Each behind the one ahead of her, the support too: what she holds out towards the foe passes behind the back of the
// line and never across it.
constexpr EnumArray<BattlePosition, int> kDrawingOrders{{300, 200, 100, 50, 500}};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void LineUp::onCreate() { team_ = &scene()[side_.team]; }

Unit* LineUp::unit(int number) const {
  const Object* found = team_->child(fmt::format("{}_{}", side_.tag, number));
  return found ? found->get<Unit>() : nullptr;
}

std::vector<Unit*> LineUp::everyone() const {
  std::vector<Unit*> units;
  for (const Object* child : team_->children()) {
    if (child->active() && child->tag == side_.tag) units.push_back(&child->require<Unit>());
  }
  return units;
}

BattlePosition LineUp::randomPlace() const {
  const auto stands = [&](BattlePosition place) { return at(place) && at(place)->HP > 0 ? 1 : 0; };
  const int count = 1 + stands(BattlePosition::Middle) + stands(BattlePosition::Back);
  return static_cast<BattlePosition>(random().draw(0, count));
}

float LineUp::standX(BattlePosition place) const {
  return standPoint(scene(), fmt::format("{}_{}", side_.tag, indexOf(place) + 1)).x;
}

void LineUp::regroup() {
  // Cleared first, so that the place of a unit now gone or inactive reads as empty. If two units
  // claim one place, the higher number keeps it.
  places_ = {};
  for (int number = 1; number <= side_.size; ++number) {
    Unit* member = unit(number);
    if (!member || !member->object().active() || static_cast<int>(member->place()) >= side_.size) continue;
    places_[member->place()] = member;
    member->drawAt(kDrawingOrders[member->place()]);
  }
}

void LineUp::step(int number, int direction, int places) {
  Unit* const moving = unit(number);
  const BattlePosition from = moving ? moving->place() : BattlePosition::Front;
  // One neighbour per round: a unit going two places back from the front of a full line moves each
  // of the two it passes up by one. Once it is at the end of the line, further rounds move nobody.
  for (int n = 0; n < places; ++n) {
    if (Unit* mover = unit(number); mover && inLine(mover->place())) {
      const BattlePosition from = mover->place();
      const auto to = static_cast<BattlePosition>(static_cast<int>(from) + direction);
      if (inLine(to) && (at(to) || (direction < 0 && side_.fillsGaps))) {
        // Both lookups need the table as it was before this round. slide() changes only the units'
        // own places, so the regroup has to wait until both are done.
        slide(at(to), from);
        slide(at(from), to);
      }
    }
    regroup();
  }
  if (moving && moving->place() != from) changedPlaces(*moving, from);
}

void LineUp::slide(Unit* unit, BattlePosition to) {
  if (!unit) return;
  unit->place() = to;
  slideTo(*unit, standX(to));
}

void LineUp::slideTo(Unit& unit, float x) { play(tween::moveX(unit.object(), x, kSlideSeconds)); }

}  // namespace qv
