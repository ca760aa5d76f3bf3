// The game's link to the game server: the device's account, and the one row that holds its backup.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qv {

class Backend_Manager_Cntr : public Component {
 public:
  enum class Purpose { Save, Load };

  static void expose(Operations<Backend_Manager_Cntr>& ops);
  static Backend_Manager_Cntr& in(Scene& scene);

  // Signs the account in. Only a save signs up, and it never replaces a stored id: that would orphan the backup.
  void BackendReady(Purpose purpose);
  bool saveUserData();
  // None if the server does not answer or holds nothing.
  std::optional<std::string> loadUserData();

 private:
  void backendCallback(Purpose purpose);
  void getOut();
};

}  // namespace qv
