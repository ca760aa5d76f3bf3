// The timed buffs and debuffs of a unit, as the icons of one "Status_Mark" panel.
// An icon's fill is the time that is left; whether it is shown is whether the mark counts.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "data/enums.h"
#include "engine/core/geometry.h"

namespace qv {

class Image;
class Object;

// clang-format off
enum class Mark {
  PhygicsDamageUp, ATKUp, ATKUp2, ATKUp3, CriticalUp, CriticalUp2, PhygicsDefenceUp, DEFUp, Invincible,
  StaminaRegenUp, StaminaRegenUp2,
  Stun, Bleeding, Poison, STRegenDown, DEFDown, DEFDown2, Concentration, Concentration2, ATKDown,
};
// clang-format on

struct MarkRow {
  std::string_view name;
  float decay = 0.0033f;  // per tick
};

// clang-format off
inline constexpr MarkRow kMarks[] = {
    {"PhygicsDamageUp"}, {"ATKUp"}, {"ATKUp2"}, {"ATKUp3"}, {"CriticalUp"}, {"CriticalUp2"}, {"PhygicsDefenceUp"},
    {"DEFUp"}, {"Invincible", 0.016f}, {"StaminaRegenUp"}, {"StaminaRegenUp2"},
    {"Stun", 0.02f}, {"Bleeding", 0.01f}, {"Poison", 0.02f}, {"STRegenDown"}, {"DEFDown"}, {"DEFDown2"},
    {"Concentration"}, {"Concentration2"}, {"ATKDown"},
};
// clang-format on
constexpr const auto& rowsOf(Mark) { return kMarks; }
constexpr bool isBuff(Mark mark) { return mark < Mark::Stun; }

// What a mark adds to one of the four sums while it is on: level x perLevel + base, taken away for a debuff.
enum class BuffSum { ATK, Critical, DEF, STRegen };
inline constexpr NameRow kBuffSums[] = {{"ATK"}, {"Critical"}, {"DEF"}, {"STRegen"}};
constexpr const auto& rowsOf(BuffSum) { return kBuffSums; }

struct MarkTerm {
  BuffSum sum;
  Mark mark;
  float base;
  float perLevel = 0.01f;
};

class Marks {
 public:
  // Takes the panel's "<Mark>_Mark" images, whose places become the slots. A mark that it lacks is never on.
  void bind(Object& Status_Mark);
  Object& panel() const { return *panel_; }
  // Those that it took, shown or not.
  std::vector<Object*> icons() const;

  float fill(Mark mark) const;
  void setFill(Mark mark, float fill);
  bool on(Mark mark) const;
  void show(Mark mark, bool shown = true);
  int level(Mark mark) const { return Mark_Level[mark]; }
  void setLevel(Mark mark, int level) { Mark_Level[mark] = level; }

  // Full again, with that level even if it is lower. The next layout shows it; inflict() shows it at once.
  void put(Mark mark, int level);
  void inflict(Mark mark, int level = 0);
  // The next layout hides them.
  void emptyBuffs() { emptyAll(true); }
  void emptyDebuffs() { emptyAll(false); }
  // Hides everything on the panel and empties the marks. Levels stay.
  void ResetStatusMark();

  void decay();
  void beginLayout() { MarkPositionNo = 0; }
  // Shows each that has time left in the next slot, and hides the others. Gives how many it showed.
  int layOut(std::initializer_list<Mark> marks);
  // The next slot for a mark that is on.
  void takeSlot(Mark mark);
  // Repeats another panel's marks, laid out in that order.
  void mirror(const Marks& source, std::span<const Mark> order);

  float sum(BuffSum sum, std::span<const MarkTerm> terms) const;

 private:
  void emptyAll(bool buffs);

  Object* panel_ = nullptr;
  EnumArray<Mark, Image*> images_;
  EnumArray<Mark, int> Mark_Level;
  std::array<Vec2, kCountOf<Mark>> arrMarkPosition{};
  size_t MarkPositionNo = 0;
};

}  // namespace qv
