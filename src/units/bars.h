// Health, stamina and behaviour points, as a unit's canvas or a panel of the pad shows them.
#pragma once

namespace qv {

class Object;
class Slider;
class Text;
class Unit;

struct Bars {
  Slider* Slider_HP = nullptr;
  Slider* Slider_ST = nullptr;
  Text* Txt_Behavior = nullptr;

  void bind(const Object& holder);
  void show(const Unit& unit) const;
};

}  // namespace qv
