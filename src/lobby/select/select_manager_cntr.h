// The dungeon map: where to fight, how hard and for how much. The choice lives in the store (see Sortie).
#pragma once

#include "engine/scene/component.h"
#include "lobby/select/dungeon_map.h"

namespace qv {

class Select_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Select_Manager_Cntr>& ops);

  // Every opening starts with nothing chosen, unless the page has only one dungeon to offer.
  void OpenDungeon();
  void CloseDungeon();
  void ShowChapterDungeon();
  void NextChapter() { turnPage(1); }
  void PrevChapter() { turnPage(-1); }

  // A locked dungeon is chosen too, but cannot be set out for.
  void ClickDungeon(std::string_view Type);
  // "Up" or "Down".
  void DungeonDifficultyChange(std::string_view Type);
  // "Prev" or "Next"; anything else only redraws.
  void GameModeChange(std::string_view PrevOrNext);
  void ButtonClick_Multy();
  // Raises the multiplier by one, past the top back to 1; without a step it only redraws.
  void Multy(bool stepped);
  void RewardSetting();
  void RemoveReward();

  // On to the teams, if there is a key and room in the bag.
  void SelectDungeon();
  // "SelectDungeon" asks whether to set out; any other question only opens the window.
  void OpenConfirmWindow(std::string_view Type);
  void ConfirmYes();
  void ConfirmNo();

  void ResetDungeon_Step_1(std::string_view DungeonType);
  void ResetDungeon_Step_2();

  // Makes exactly the owned princesses available for the teams.
  void UnConnectSetting();

 private:
  void choose(Dungeon dungeon);
  void turnPage(int step);
  void openFormation();
  bool multiplierUnlocked() const;
  Object& confirmWindow() const;

  DungeonMap map_{*this};
  bool askingToSetOut_ = false;  // what the confirmation window asks
  std::optional<Dungeon> ResetDungeonType;
};

}  // namespace qv
