/*
 * Finds two sliders and a text under a holder, then copies a unit's values into them; bind() must
 * run before show(), as the pointers start null.
 */
#include "units/bars.h"

#include "engine/engine.h"
#include "units/unit.h"

namespace qv {

void Bars::bind(const Object& holder) {
  Slider_HP = &holder["Slider_HP"].slider();
  Slider_ST = &holder["Slider_ST"].slider();
  Txt_Behavior = &holder["Txt_Behavior"].text();
  Slider_ST->setRange(0, kFullStamina);
}

void Bars::show(const Unit& unit) const {
  Slider_HP->setRange(0, unit.HP_MAX);
  Slider_HP->setValue(unit.HP);
  Slider_ST->setValue(unit.ST);
  Txt_Behavior->set(floatText(unit.Behavior));
}

}  // namespace qv
