// Small behaviours of what stands in the lobby.
#pragma once

#include "engine/scene/component.h"

namespace qv {

// She cheers when she is touched, and now and then by herself.
class Lobby_Princess_Cntr : public Component {
 public:
  static void expose(Operations<Lobby_Princess_Cntr>& operations);
  void Cheer();

 private:
  void configure(Attributes& attributes) override;
  void onStart() override;

  float cheerAfter_ = 0;
};

// Taps its button again and again between Hold and LetGo.
class Repeat_Button_Cntr : public Component {
 public:
  static void expose(Operations<Repeat_Button_Cntr>& operations);
  void Hold();
  void LetGo() { cancel("Repeat"); }

 private:
  void onHide() override { LetGo(); }
};

}  // namespace qv
