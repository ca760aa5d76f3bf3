/*
 * Keeps the icons of running potions packed together and counts down to the next dungeon key. Both
 * work from seconds stored in the preferences, though only the key timer writes them.
 */
#include "shell/counters.h"

#include "data/common.h"
#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"

namespace qv {

PotionIcons::PotionIcons(Object& group) : group_(group) {
  for (size_t place = 0; Object * icon : group.children()) {
    if (!lists(kPotions, icon->name, &Potion::icon)) continue;
    // There are two slots, and at() throws if the group holds a third matching icon.
    arrPotionBuffPosition.at(place++) = icon->position;
    icon->hide();
  }
}

void PotionIcons::refresh(const Prefs& prefs) {
  size_t place = 0;
  for (const Potion& potion : kPotions) {
    Object& icon = group_[potion.icon];
    const int secondsLeft = prefs.getInt(potion.timeKey);
    icon.setActive(secondsLeft >= 1);
    if (!icon.active()) continue;
    // Only a shown icon uses up a slot: with BehaviorBuff running alone, it takes slot 0.
    icon.position = arrPotionBuffPosition[place++];
    icon["Img_BuffType"].image().setSprite("Sprite/Item/Potion/" + prefs.getString(potion.typeKey));
    icon["Txt_Time"].text().set(Common::minutesAndSeconds(secondsLeft));
  }
}

void stepKeyTimer(Prefs& prefs) {
  const int held = prefs.getInt(keys::Key);
  // At the maximum the stored time stands still, and the wait goes on from there once a key is
  // spent.
  if (held >= KeyMax) return;
  const int secondsLeft = prefs.getInt(keys::KeyTime);
  prefs.setInt(keys::KeyTime, secondsLeft < 1 ? KeyTime : secondsLeft - 1);
  if (secondsLeft < 1) prefs.setInt(keys::Key, held + 1);
}

}  // namespace qv
