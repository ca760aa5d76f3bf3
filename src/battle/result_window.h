// The window that ends a battle: play time, a row for each princess, the rewards and what can be done next.
#pragma once

#include <initializer_list>

#include "battle/battle_state.h"

namespace qv {

// Her small picture in the skin she wears: moving while she lives, still and grey once she has fallen.
void showCard(Object& portrait, PrincessType type, bool fallen);

class ResultWindow {
 public:
  void bind(Object& window);

  void open(const BattleState& battle);
  void close() { window_->hide(); }

  void setTitle(std::string_view word, Color color);
  // Shows these buttons of the menu and hides the others.
  void offer(std::initializer_list<std::string_view> buttons);
  void setRewardSlotsShown(bool shown);
  void setGoldShown(bool shown);
  // In the place of the rewards.
  void showScore(int64_t score);
  void showRewards(const Sortie& sortie);
  void SetRewardItem(std::string_view SlotName);
  void SetRewardMaterial(std::string_view SlotName, const Sortie& sortie);

 private:
  void showPlayTime(const BattleState& battle);
  static void fillRow(Object& row, const SlotStatistics& slot);

  Object* window_ = nullptr;
  std::array<Vec2, kTeamSize> HT_Princess_Result_Position{};
  float wellDepth_ = 0;
};

}  // namespace qv
