// The window that ends a battle: play time, a row for each princess, the rewards and what can be done next.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/battle_state.h"

namespace qv {

// Her small picture in the skin she wears: moving while she lives, still and grey once she has fallen.
void showCard(Object& portrait, PrincessType type, bool fallen);

class ResultWindow {
 public:
  // Damage, hurt and experience.
  static constexpr size_t kColumnCount = 3;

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
  void placeColumns(const std::array<bool, kColumnCount>& shown, bool rose);
  // Each one's part of what the team dealt, where nothing else is told of them.
  void showShares(const BattleState& battle, bool shown);
  static void fillRow(Object& row, const SlotStatistics& slot);

  void fitTo(float spare);

  Object* window_ = nullptr;
  std::array<Vec2, kTeamSize> HT_Princess_Result_Position{};
  float wellDepth_ = 0;
  // Where the damage, hurt and experience columns stand in the scene, and the room after a row's name.
  static constexpr float kRowMargin = 24;
  std::array<float, kColumnCount> columnX_{};
  float valuesFrom_ = 0, valuesTo_ = 0;
  // The frame's depth and where its parts stand for a team of five, from which a smaller team's window is drawn in.
  float frameDepth_ = 0, shadowDepth_ = 0;
  std::vector<std::pair<Object*, float>> above_, below_;
};

}  // namespace qv
