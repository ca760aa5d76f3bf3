// The option window and those that open from it: the battle's details, the thanks and the repair-code box.
#pragma once

#include "engine/scene/component.h"

namespace qv {

class Option_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Option_Manager_Cntr>& ops);

  // Opens or closes. In battle, open means paused.
  void ButtonClick_OpenOptionWindow();
  void ButtonClick_CloseOptionWindow();
  void OpenOptionWindow();
  void CloseOptionWindow();

  void MusicVolumeChange();
  void EffectVolumeChange();
  void ZoomVolumeChange();

  // Opens or closes.
  void ButtonClick_OpenOptionDetailWindow();
  void OpenOptionDetailWindow();
  void OptionDetailToggle();
  void SaveOptionDetailToggle();

  void OpenThanksWindow();
  void CloseThanksWindow();

  void BugFix_Step_1();
  void BugFix_Step_2();
  void CloseBugFix();

 private:
  void onStart() override;
  Object& Option() const;
  Object& OptionDetail() const;
  // Returns the slider's value.
  float storeSlider(std::string_view slider, std::string_view key);
};

}  // namespace qv
