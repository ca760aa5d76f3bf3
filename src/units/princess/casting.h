// A princess's casts, from the price through the pose and the zoom to giving the team its turn back. They may overlap.
#pragma once

#include "units/princess/buff_kinds.h"

namespace qv {

class Casting {
 public:
  explicit Casting(Princess_Cntr& caster) : caster_(caster) {}

  // False, with nothing paid, if she lacks the points.
  bool Buff(std::string_view BuffType);
  // The cast itself, unpaid. Without a kind she only poses.
  void begin(const BuffKind* kind);
  // Whether a cast has yet to give the team its turn back.
  bool busy() const { return running_ > 0; }

 private:
  Routine IE_Buff(const BuffKind* kind);
  void beginPose(const BuffKind* kind);
  void endPose();

  Princess_Cntr& caster_;
  int running_ = 0;
};

}  // namespace qv
