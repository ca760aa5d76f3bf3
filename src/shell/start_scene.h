// The splash: fades its picture away, then loads the next scene.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class StartScene : public Component {
 public:
  static void expose(Operations<StartScene>& ops);
  void FadeOut();

 private:
  void configure(Attributes& attributes) override;
  void onUpdate() override;

  float TransTime = 0;
  std::string NextScne;
  float AlphaFloat = 1;
  bool UseIt = false;  // the fade has run out
};

}  // namespace qv
