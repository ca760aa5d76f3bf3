/*
 * Ties each floor to its mark and drains the marks tick by tick, apart from the flags that say
 * which floors lie.
 */
#include "battle/floors.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace qv {

void Floors::bind(const Object& floorBuff) {
  for (const Floor floor : allOf<Floor>()) {
    Object& mark = floorBuff[rowOf(floor).name];
    marks_[floor] = &mark.image();
    arrFloorBuffMarkPosition[indexOf(floor)] = mark.position;
    mark.image().setFill(0);
  }
  SettingFloorBuffMkar();
}

void Floors::SettingFloorBuffMkar() {
  for (Image* mark : marks_) mark->object().hide();
}

void Floors::raise(Floor floor) {
  Floor_YN[floor] = true;
  marks_[floor]->setFill(1);
}

void Floors::CheckFloorBuffMark() {
  size_t slot = 0;
  for (Image* mark : marks_) {
    mark->setFill(mark->fill() - 0.01f);
    mark->object().setActive(mark->fill() > 0);
    // Marks still filled close up in floor order: if only the first and third are left, they take
    // slots 0 and 1.
    if (mark->fill() > 0) mark->object().position = arrFloorBuffMarkPosition[slot++];
  }
}

}  // namespace qv
