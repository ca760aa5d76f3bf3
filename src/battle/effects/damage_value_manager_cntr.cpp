#include "battle/effects/damage_value_manager_cntr.h"

#include <cmath>

namespace qv {

DamageValue_Manager_Cntr& DamageValue_Manager_Cntr::in(Scene& scene) {
  return scene["Damage_Value_Manager"].require<DamageValue_Manager_Cntr>();
}

void DamageValue_Manager_Cntr::CallDamageValue(const NumberRequest& request) {
  const NumberRow& row = rowOf(request.kind);
  Object& number = StackDamageValue[request.kind].take(scene(), row.look);
  number.attachTo(request.parent ? request.parent : CanvasDamage_Transform);
  number.scale = Vec2(static_cast<float>(request.size));
  number.text().set(request.text.empty() ? std::to_string(toInt(std::ceil(request.amount))) : request.text);
  number.setWorldPosition(request.position);
  number.show();

  play(tween::move(number, request.position + Vec2(0, row.rise), 0.2f).ease(Ease::OutExpo));
  after("UncallDamageValue", 0.4f,
        [this, kind = request.kind, held = Handle<Object>(number)] { UncallDamageValue(kind, held.get()); });
}

void DamageValue_Manager_Cntr::UncallDamageValue(NumberKind kind, Object* number) {
  if (number) StackDamageValue[kind].giveBack(*number);
}

}  // namespace qv
