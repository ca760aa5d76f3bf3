// The six slots that show what a floor pays, on the map's column and in the result window alike.
#pragma once

#include <string_view>

#include "data/dungeons.h"

namespace qv {

enum class Prize { Item, Book, Stone };

struct RewardSlot {
  std::string_view name;
  Prize prize;
};

// Two items, then the two skill books and the two upgrade stones, in the order the store numbers them.
inline constexpr RewardSlot kRewardSlots[] = {
    {"InvRewardItem_1", Prize::Item},     {"InvRewardItem_2", Prize::Item},      {"InvRewardMeterial_1", Prize::Book},
    {"InvRewardMeterial_2", Prize::Book}, {"InvRewardMeterial_3", Prize::Stone}, {"InvRewardMeterial_4", Prize::Stone},
};

// How many books or stones a win of the sortie pays into each slot that holds them.
inline int countEarned(Prize prize, const Sortie& sortie) {
  return prize == Prize::Stone ? stonesEarned(sortie) : booksEarned(sortie);
}

}  // namespace qv
