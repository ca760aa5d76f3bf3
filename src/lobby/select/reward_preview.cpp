#include "lobby/select/reward_preview.h"

#include "data/common.h"
#include "engine/core/lookup.h"
#include "items/item_icons.h"

namespace qv {
namespace {

enum class Prize { Item, Book, Stone };
struct RewardSlot {
  std::string_view name;
  Prize prize;
};
constexpr RewardSlot kSlots[] = {
    {"InvRewardItem_1", Prize::Item},     {"InvRewardItem_2", Prize::Item},      {"InvRewardMeterial_1", Prize::Book},
    {"InvRewardMeterial_2", Prize::Book}, {"InvRewardMeterial_3", Prize::Stone}, {"InvRewardMeterial_4", Prize::Stone},
};

}  // namespace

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
  for (const auto& [name, prize] : kSlots) prize == Prize::Item ? SetRewardItem(name) : SetRewardMaterial(name);
}

void RewardPreview::clear() {
  showFrames(false);
  for (const auto& [name, prize] : kSlots) {
    slot(name).require<Slot_Cntr>().removeIcon();
    slot(name)["Img_Slot"].image().color = Common::getItemClassColorTextAndBorder(Grade::Normal);
  }
}

void RewardPreview::multiply(int multiplier) {
  for (const auto& [name, prize] : kSlots) {
    if (prize != Prize::Item) showMaterial(name, multiplier);
  }
}

void RewardPreview::SetRewardItem(std::string_view SlotName) { showReward(slot(SlotName), RewardLook::Preview); }

void RewardPreview::showMaterial(std::string_view name, int multiplier) {
  const RewardSlot* row = findRow(kSlots, name, &RewardSlot::name);
  if (!row) return;
  Sortie sortie = Sortie::stored(prefs());
  sortie.multiplier = multiplier;
  showCountedReward(slot(name), row->prize == Prize::Stone ? stonesEarned(sortie) : booksEarned(sortie));
}

}  // namespace qv
