/*
 * Fills and empties the reward slots of the map's column, walking kRewardSlots and sending items
 * and counted materials to different drawing calls. rebuild shows the frames and counts at
 * multiplier 1, multiply may follow to recount the materials, and clear takes it all away.
 */
#include "lobby/select/reward_preview.h"

#include "data/common.h"
#include "engine/core/lookup.h"
#include "items/item_icons.h"
#include "items/reward_slots.h"

namespace qv {

void RewardPreview::expose(Operations<RewardPreview>& ops) {
  ops.add("SetRewardItem", &RewardPreview::SetRewardItem);
  ops.add("SetRewardMaterial", &RewardPreview::SetRewardMaterial);
}

RewardPreview& RewardPreview::in(Scene& scene) {
  return Inventory_Manager_Cntr::in(scene).object().require<RewardPreview>();
}

Object& RewardPreview::slot(std::string_view name) const {
  return scene()["CanvasSelect/SelectMap/MapInfo/Reward"][name];
}

// The frames and their title stand only while they hold a dungeon's rewards: none before a dungeon is chosen, and none
// for the endless one.
void RewardPreview::showFrames(bool shown) const {
  Object& info = scene()["CanvasSelect/SelectMap/MapInfo"];
  info["Reward"].setActive(shown);
  info["Txt_Rewards"].setActive(shown);
}

void RewardPreview::rebuild() {
  showFrames(true);
  for (const auto& [name, prize] : kRewardSlots) prize == Prize::Item ? SetRewardItem(name) : SetRewardMaterial(name);
}

// Besides losing its icon, each slot gets the Normal colour back on its frame, so no other grade's
// colour is left there when the frames are shown again.
void RewardPreview::clear() {
  showFrames(false);
  for (const auto& [name, prize] : kRewardSlots) {
    slot(name).require<Slot_Cntr>().removeIcon();
    slot(name)["Img_Slot"].image().color = Common::getItemClassColorTextAndBorder(Grade::Normal);
  }
}

void RewardPreview::multiply(int multiplier) {
  for (const auto& [name, prize] : kRewardSlots) {
    if (prize != Prize::Item) showMaterial(name, multiplier);
  }
}

void RewardPreview::SetRewardItem(std::string_view SlotName) { showReward(slot(SlotName), RewardLook::Preview); }

void RewardPreview::showMaterial(std::string_view name, int multiplier) {
  const RewardSlot* row = findRow(kRewardSlots, name, &RewardSlot::name);
  if (!row) return;
  // A local copy: the multiplier is replaced here and not in the store, so with 3 stored,
  // SetRewardMaterial still shows the count at 1.
  Sortie sortie = Sortie::stored(prefs());
  sortie.multiplier = multiplier;
  showCountedReward(slot(name), countEarned(row->prize, sortie));
}

}  // namespace qv
