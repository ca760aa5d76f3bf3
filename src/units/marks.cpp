/*
 * Keeps a unit's marks directly in the icons of its panel: the fill is the time left, and the
 * icon's active state decides whether the mark counts. Changing a fill does not show or hide
 * anything, so a mark that has run out stays on until layOut() next handles it. A layout pass
 * starts with beginLayout(), and successive layOut() calls then go on filling slots from where the
 * last one stopped.
 */
#include "units/marks.h"

#include "engine/engine.h"

namespace qv {

void Marks::bind(Object& Status_Mark) {
  panel_ = &Status_Mark;
  size_t slots = 0;
  for (const Mark mark : allOf<Mark>()) {
    if (const Object* icon = Status_Mark.child(nameOf(mark) + "_Mark")) {
      images_[mark] = &icon->image();
      // Slots are packed, so a missing icon leaves no gap. Bind before any layout, which moves the
      // icons away from these positions.
      arrMarkPosition[slots++] = icon->position;
    }
  }
}

std::vector<Object*> Marks::icons() const {
  std::vector<Object*> found;
  for (const Mark mark : allOf<Mark>()) {
    if (images_[mark]) found.push_back(&images_[mark]->object());
  }
  return found;
}

float Marks::fill(Mark mark) const { return images_[mark] ? images_[mark]->fill() : 0; }

void Marks::setFill(Mark mark, float fill) {
  if (images_[mark]) images_[mark]->setFill(fill);
}

bool Marks::on(Mark mark) const { return images_[mark] && images_[mark]->object().active(); }

void Marks::show(Mark mark, bool shown) {
  if (images_[mark]) images_[mark]->object().setActive(shown);
}

void Marks::put(Mark mark, int level) {
  setFill(mark, 1);
  setLevel(mark, level);
}

void Marks::inflict(Mark mark, int level) {
  put(mark, level);
  show(mark);
}

void Marks::emptyAll(bool buffs) {
  for (const Mark mark : allOf<Mark>()) {
    if (isBuff(mark) == buffs) setFill(mark, 0);
  }
}

void Marks::ResetStatusMark() {
  for (Object* child : panel_->children()) child->hide();
  for (const Mark mark : allOf<Mark>()) setFill(mark, 0);
}

void Marks::decay() {
  // From a full icon, Stun at 0.02 per tick lasts about 50 ticks.
  for (const Mark mark : allOf<Mark>()) setFill(mark, fill(mark) - rowOf(mark).decay);
}

int Marks::layOut(std::initializer_list<Mark> marks) {
  const size_t first = MarkPositionNo;
  for (const Mark mark : marks) {
    show(mark, fill(mark) > 0);
    takeSlot(mark);
  }
  return static_cast<int>(MarkPositionNo - first);
}

void Marks::takeSlot(Mark mark) {
  // Hidden marks use up no slot, which keeps the row closed up.
  if (on(mark)) images_[mark]->object().position = arrMarkPosition.at(MarkPositionNo++);
}

void Marks::mirror(const Marks& source, std::span<const Mark> order) {
  beginLayout();
  for (const Mark mark : order) {
    // Only the fill is copied, not the level; marks outside the given order are left as they are.
    setFill(mark, source.fill(mark));
    layOut({mark});
  }
}

float Marks::sum(BuffSum sum, std::span<const MarkTerm> terms) const {
  float total = 0;
  for (const MarkTerm& term : terms) {
    if (term.sum != sum || !on(term.mark)) continue;
    // With level 5, base 10 and 0.01 per level this is 10.05, added for a buff and subtracted for
    // a debuff.
    const float amount = static_cast<float>(level(term.mark)) * term.perLevel + term.base;
    total += isBuff(term.mark) ? amount : -amount;
  }
  return total;
}

}  // namespace qv
