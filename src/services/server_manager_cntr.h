// The help panel and its server backup, and the forum button.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Server_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Server_Manager_Cntr>& ops);

  void SaveGameToMyServer_Step_1();
  void SaveGameToMyServer_Step_2();
  void FailToConnect();
  void LoadGameFromMyServer_Step_1();
  void LoadGameFromMyServer_Step_2();
  // Fetches the backup of the account that is signed in, applies it and starts the game anew.
  void IE_LoadUserData();

  void OpenHelp();
  void CloseHelp();
  void OpenCafe();

 private:
  Object& help() const;
  void showCode(std::string_view code);
};

}  // namespace qv
