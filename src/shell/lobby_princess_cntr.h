// A princess standing in the lobby. She cheers when she is touched, and now and then by herself.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Lobby_Princess_Cntr : public Component {
 public:
  static void expose(Operations<Lobby_Princess_Cntr>& ops);
  void Cheer();

 private:
  void configure(Attributes& attributes) override;
  void onStart() override;

  float cheerAfter_ = 0;
};

}  // namespace qv
