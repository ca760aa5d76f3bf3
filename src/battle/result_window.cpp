#include "battle/result_window.h"

#include <algorithm>
#include <cmath>

#include "data/common.h"
#include "data/keys.h"
#include "data/looks.h"
#include "data/princess.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "items/item_icons.h"
#include "items/reward_slots.h"

namespace qv {
namespace {

std::string rowName(size_t index) { return fmt::format("PrincessStatus/Princess_{}", index + 1); }

// What a row tells, column by column: the name its title and its values are found by, and the figure. The damage is
// always told; the others only where someone has some.
struct Column {
  std::string_view name;
  float SlotStatistics::*amount;
};
constexpr Column kColumns[] = {
    {"Damage", &SlotStatistics::DealAmount},
    {"Hurt", &SlotStatistics::HurtAmount},
    {"Exp", &SlotStatistics::ExpAmount},
};
static_assert(std::size(kColumns) == ResultWindow::kColumnCount);

std::string titleName(const Column& column) { return fmt::format("PrincessStatus/Txt_{}_Title", column.name); }
std::string valueName(const Column& column) { return fmt::format("Txt_{}_Value", column.name); }

}  // namespace

void showCard(Object& portrait, PrincessType type, bool fallen) {
  const int skin = wornSkin(portrait.image().prefs(), type);
  portrait.image().setSprite(cardSprite(type, skin, fallen));
  if (!fallen) portrait.animator().setController(cardController(type, skin));
}

void ResultWindow::bind(Object& window) {
  window_ = &window;
  for (size_t n = 0; n < kTeamSize; ++n) HT_Princess_Result_Position[n] = window[rowName(n)].position;
  for (size_t column = 0; column < kColumnCount; ++column)
    columnX_[column] = window[titleName(kColumns[column])].position.x;
  const Object& name = window[rowName(0)]["Txt_Name"];
  const Object& row = window[rowName(0)];
  valuesFrom_ = name.position.x + name.size.x / 2;
  valuesTo_ = row.size.x / 2 - kRowMargin;
  wellDepth_ = window["PrincessStatus/Well"].size.y;
  frameDepth_ = window["Frame/Plate"].size.y;
  shadowDepth_ = window["Frame/Shadow"].size.y;
  for (const char* part :
       {"Result/Txt_Title", "Result/Pill", "Result/Txt_Time_Title", "Result/Txt_Time_Value", "Celebration"})
    above_.emplace_back(&window[part], window[part].position.y);
  for (const char* part : {"Result/Txt_Note", "GetItem", "Menu"})
    below_.emplace_back(&window[part], window[part].position.y);
}

void ResultWindow::open(const BattleState& battle) {
  window_->show();
  showPlayTime(battle);
  size_t shownRows = 0;
  for (size_t n = 0; n < kTeamSize; ++n) {
    Object& row = (*window_)[rowName(n)];
    row.setActive(battle.slots[n].Type.has_value());
    if (!row.active()) continue;
    fillRow(row, battle.slots[n]);
    row.position = HT_Princess_Result_Position[shownRows++];
  }
  // A column that is nothing but zeros, such as the experience of the endless dungeon, says nothing.
  std::array<bool, kColumnCount> shown{true};
  for (size_t column = 1; column < kColumnCount; ++column) {
    for (const SlotStatistics& slot : battle.slots) {
      shown[column] = shown[column] || (slot.Type && slot.*kColumns[column].amount > 0);
    }
  }
  bool rose = false;
  for (const SlotStatistics& slot : battle.slots) rose = rose || (slot.Type && slot.LevelAmount > 0);
  placeColumns(shown, rose);
  showShares(battle, !rose && std::ranges::count(shown, true) == 1);
  // The well is as deep as the rows that are filled, and stands in the middle of the room that five would take.
  constexpr float kPitch = 57;
  const float spare = kPitch * static_cast<float>(kTeamSize - shownRows);
  for (size_t n = 0; n < kTeamSize; ++n)
    (*window_)[fmt::format("PrincessStatus/Vacancy_{}", n + 1)].setActive(n < shownRows);
  (*window_)["PrincessStatus/Well"].size.y = wellDepth_ - spare;
  (*window_)["PrincessStatus"].position.y = -spare / 2;
  fitTo(spare);
}

// The window draws in by the room the missing rows would take, half from above and half from below, so that a small
// team's result has no empty band around its rows.
void ResultWindow::fitTo(float spare) {
  Object& frame = (*window_)["Frame"];
  frame["Plate"].size.y = frameDepth_ - spare;
  frame["Shadow"].size.y = shadowDepth_ - spare;
  for (auto& [part, y] : above_) part->position.y = y - spare / 2;
  for (auto& [part, y] : below_) part->position.y = y + spare / 2;
}

// Where a level rose the columns stand as the scene has them, beside it; otherwise those shown share the row's room
// after the name, so that no empty band is left at its end. Damage alone keeps its place, and the shares follow it.
void ResultWindow::placeColumns(const std::array<bool, kColumnCount>& shown, bool rose) {
  const auto count = static_cast<float>(std::ranges::count(shown, true));
  const bool spread = !rose && count > 1;
  const float pitch = (valuesTo_ - valuesFrom_) / count;
  float place = 0;
  for (size_t column = 0; column < kColumnCount; ++column) {
    const float x = spread ? valuesFrom_ + pitch * (place + 0.5f) : columnX_[column];
    place += shown[column] ? 1 : 0;
    Object& title = (*window_)[titleName(kColumns[column])];
    title.setActive(shown[column]);
    title.position.x = x;
    for (size_t n = 0; n < kTeamSize; ++n) {
      Object& value = (*window_)[rowName(n)][valueName(kColumns[column])];
      value.setActive(shown[column]);
      value.position.x = x;
    }
  }
}

void ResultWindow::showShares(const BattleState& battle, bool shown) {
  float total = 0;
  for (const SlotStatistics& slot : battle.slots) total += slot.Type ? std::max(slot.DealAmount, 0.0f) : 0.0f;
  for (size_t n = 0; n < kTeamSize; ++n) {
    Object& share = (*window_)[rowName(n)]["Share"];
    share.setActive(shown);
    if (!shown || !battle.slots[n].Type) continue;
    const float part = total > 0 ? std::max(battle.slots[n].DealAmount, 0.0f) / total : 0.0f;
    share["Bar"].slider().setValue(part);
    share["Txt_Share"].text().set(fmt::format("{}%", toInt(std::round(part * 100))));
  }
}

void ResultWindow::showPlayTime(const BattleState& battle) {
  Text& title = (*window_)["Result/Txt_Time_Title"].text();
  const Words& words = title.words();
  const auto played = std::chrono::duration_cast<std::chrono::seconds>(battle.BattleEndTime - battle.BattleStartTime);
  const auto total = std::max<int64_t>(played.count(), 0);
  const std::string minutes = total < 60 ? "" : fmt::format("{}{} ", total / 60, words.text("MINUTE"));
  title.set(words.text("TOTAL_TIME") + " : ");
  (*window_)["Result/Txt_Time_Value"].text().set(fmt::format("{}{}{}", minutes, total % 60, words.text("SECOND")));
}

void ResultWindow::fillRow(Object& row, const SlotStatistics& slot) {
  const PrincessType type = slot.Type.value();
  showCard(row["Img_Portrait"], type, slot.Die_YN);
  row["Txt_Name"].text().setWord("PRINCESS_NAME_" + nameOf(type));
  for (const Column& column : kColumns) {
    row[valueName(column)].text().set(Common::ChangeToMoney(static_cast<double>(slot.*column.amount)));
  }
  const bool rose = slot.LevelAmount > 0;
  row["Img_Arrow_4"].setActive(rose);
  row["Txt_Level_Value"].text().set(rose ? fmt::format("{} -> {}", slot.Level, slot.Level + toInt(slot.LevelAmount))
                                         : "");
  if (!rose) row["Txt_Level_Title"].text().set("");
}

void ResultWindow::setTitle(std::string_view word, Color color) {
  Text& title = (*window_)["Result/Txt_Title"].text();
  title.setWord(word);
  title.color = color;
  // Where there are no rewards, a few words stand in their place.
  const std::string note = fmt::format("{}_NOTE", word);
  if (title.words().has(note)) (*window_)["Result/Txt_Note"].text().setWord(note);
}

void ResultWindow::offer(std::initializer_list<std::string_view> buttons) {
  for (Object* button : (*window_)["Menu"].children()) button->setActive(lists(buttons, button->name));
}

void ResultWindow::setRewardSlotsShown(bool shown) {
  for (Object* part : (*window_)["GetItem"].children()) {
    if (part->name != "Reward_Gold" && part->name != "Score") part->setActive(shown);
  }
}

void ResultWindow::showScore(int64_t score) {
  Object& line = (*window_)["GetItem/Score"];
  line.show();
  line["Txt_Value"].text().set(Common::ChangeToMoney(static_cast<double>(score)));
}

void ResultWindow::setGoldShown(bool shown) { (*window_)["GetItem/Reward_Gold"].setActive(shown); }

void ResultWindow::showRewards(const Sortie& sortie) {
  for (const auto& [name, prize] : kRewardSlots) {
    prize == Prize::Item ? SetRewardItem(name) : SetRewardMaterial(name, sortie);
  }
}

void ResultWindow::SetRewardItem(std::string_view SlotName) {
  showReward((*window_)["GetItem"][SlotName], RewardLook::Result);
}

void ResultWindow::SetRewardMaterial(std::string_view SlotName, const Sortie& sortie) {
  Object& slot = (*window_)["GetItem"][SlotName];
  if (const RewardSlot* row = findRow(kRewardSlots, SlotName, &RewardSlot::name)) {
    showCountedReward(slot, countEarned(row->prize, sortie));
  }
}

}  // namespace qv
