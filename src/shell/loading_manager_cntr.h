// The scene between the lobby and a battle: a tip and a portrait to look at while the next one loads.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Loading_Manager_Cntr : public Component {
 public:
  static constexpr int kTips = 28;

  static void expose(Operations<Loading_Manager_Cntr>& ops);
  void GetTip();
  void GetLodingImage();

 private:
  void onStart() override;
  Routine IE_SceneLoad();
};

}  // namespace qv
