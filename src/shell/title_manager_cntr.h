// The scene "Main": the title, the two ways from it into the lobby, and the lobby's door, counters and places.
// The lobby's other managers lie above the shell, so they are called by name.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/counters.h"

namespace qv {

// Writes the stored gold into the lobby's counter.
void refreshGoldCounter(Scene& scene);

class Title_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Title_Manager_Cntr>& ops);
  static Title_Manager_Cntr& in(Scene& scene);

  void GameStart();
  void MarketSetting(std::string_view MarketType);

  void OpenBattleDoor();
  void Invoke_OpenMapSlow();
  void Invoke_OpenBatchSlow();
  // Darkens for the first half of the time and clears for the second.
  void ShowBlack(float ShowTime) { start("IE_ShowBlack", IE_ShowBlack(ShowTime)); }

  void CheckHavePrincess();
  void LobbyPositionSetting();
  void CheckPotionBuff() { potions_.value().refresh(prefs()); }

  void KeyTimeMinus();
  void CheckKeyTime();
  void CancelInvokeKeyTimeMinus() { cancel("KeyTimeMinus"); }

 private:
  void onCreate() override;
  void onStart() override;

  Routine IE_TitleToLobby();
  Routine IE_ShowFirstDayHints();
  void showFirstDayHints(bool shown);
  Routine IE_ChangeScene(std::string Type);
  Routine IE_ShowBlack(float ShowTime);

  void showHall();
  void setUpLobby(std::string_view dayLabel);
  void beginDay();
  void setShown(std::initializer_list<std::string_view> paths, bool shown);

  bool InDoor_Opened_YN = false;
  std::optional<PotionIcons> potions_;
};

}  // namespace qv
