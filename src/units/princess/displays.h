// What shows a princess's state: her bars, her action menu, and the panels of the pad that repeat them.
// They only show; whether an action can be paid is decided when it is chosen.
#pragma once

#include "data/princess_types.h"
#include "engine/engine.h"
#include "units/bars.h"
#include "units/marks.h"

namespace qv {

class Princess_Cntr;
class Twinkle_Cntr;

// The bars and the badge of behaviour points.
class Gauges {
 public:
  void bind(const Object& holder);
  // Shows her at rest. The next showDanger and showFull settle the blinks whatever they were.
  void reset(const Princess_Cntr& princess);
  void show(const Princess_Cntr& princess);
  void showDanger(bool danger);
  void showFull(bool full);

 private:
  Bars bars_;
  Slider* Slider_EXP = nullptr;
  Object* Img_Behavior = nullptr;
  std::optional<bool> Danger_YN, BehaviorMax_YN;
};

// The five action buttons, and the prompt that takes their place while a target is chosen.
class ActionMenu {
 public:
  void bind(const Object& holder);
  Object& object() const { return *menu_; }
  Object& prompt() const { return *prompt_; }

  // Her skills' icons and names.
  void label(PrincessType type);
  void setIcon(int slot, std::string_view sprite);
  // Closed, with her costs on empty buttons.
  void reset(PrincessType type);
  void show(const Princess_Cntr& princess);
  Image& button(int slot) const { return *buttons_.at(static_cast<size_t>(slot)).image; }

 private:
  struct SlotButton {
    Image* image = nullptr;
    std::optional<bool> affordable;
    void showAffordable(bool now);
  };

  Object* menu_ = nullptr;
  Object* prompt_ = nullptr;
  std::array<SlotButton, kSkillSlots> buttons_;
};

// "Support" or "Tager" of the pad.
class PadPanel {
 public:
  Gauges gauges;
  Marks marks;

  void bind(Object& panel);
  Object& object() const { return *panel_; }
  Object& portrait() const { return (*panel_)["Img_Princess_Portrait"]; }
  Object& targetMark() const { return marks.panel()["Target_Mark"]; }
  // Puts her picture on it and shows it.
  void seat(PrincessType type);

  Tween slideAway() const;
  Tween slideBack() const;

 private:
  Object* panel_ = nullptr;
  Vec2 origin_{0};
};

}  // namespace qv
