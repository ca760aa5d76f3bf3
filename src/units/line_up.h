// Who stands where on one side, and the steps by which they change places. The base of both team managers.
#pragma once

#include <vector>

#include "units/unit.h"

namespace qv {

class LineUp : public Component {
 public:
  // As of the last regroup(); none for an empty place.
  Unit* at(BattlePosition place) const { return places_[place].get(); }
  // The unit "<tag>_<number>" of the team.
  Unit* unit(int number) const;
  // Every unit of this side, wherever it stands.
  std::vector<Unit*> everyone() const;
  // Counts the living behind the front and draws among that many places, so it can come upon an empty or dead one.
  BattlePosition randomPlace() const;
  Unit* atRandom() const { return at(randomPlace()); }
  // Where a unit in one of the three fighting places stands.
  float standX(BattlePosition place) const;

  // Reads every unit's place again, and gives each the drawing order that goes with it.
  virtual void regroup();
  // That many places; places change at once, and the figures slide after. Without such a unit nothing moves.
  void stepForward(int number, int places = 1) { step(number, -1, places); }
  void stepBack(int number, int places = 1) { step(number, 1, places); }

 protected:
  struct Side {
    std::string_view tag;   // of its units, and the stem of their names and stand points
    std::string_view team;  // their parent
    int size;               // the numbers, and the places, that count
    bool fillsGaps;         // a step forward may go to an empty place; any other step is a swap
  };
  explicit LineUp(Side side) : side_(side) {}
  void onCreate() override;
  void slideTo(Unit& unit, float x);
  // After a step that has taken a unit from a place (the second) past those who stood between, with every figure
  // sliding.
  virtual void changedPlaces(Unit&, BattlePosition) {}

 private:
  void step(int number, int direction, int places);
  void slide(Unit* unit, BattlePosition to);

  Side side_;
  Object* team_ = nullptr;
  EnumArray<BattlePosition, Handle<Unit>> places_;
};

}  // namespace qv
