/*
 * Moves settings between the preferences and the controls of the option windows, and applies them
 * to the running scene. Opening a window copies the stored values into its controls; a change
 * handler then stores the new value and, for volume and zoom, applies it at once. In battle the
 * main window also stops time, so every way of closing it has to go through CloseOptionWindow. The
 * code box hands its text to runRepair and reloads the main scene on success.
 */
#include "shell/option_manager_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "shell/repairs.h"
#include "shell/shell.h"

namespace qv {
namespace {

// Camera size at a zoom setting of 0; the slider's value is added to it.
constexpr float kBattleCameraSize = 5.68f;
constexpr std::string_view kThanks = "CanvasOption/Thankyou";
constexpr std::string_view kCodeBox = "CanvasSystem/Confirm_BugFix";

SoundSource& dialogueSource(Scene& scene) { return scene["Sound/Chat_Sound"].require<SoundSource>(); }

}  // namespace

void Option_Manager_Cntr::expose(Operations<Option_Manager_Cntr>& ops) {
  using Self = Option_Manager_Cntr;
  ops.add("ButtonClick_OpenOptionWindow", &Self::ButtonClick_OpenOptionWindow);
  ops.add("ButtonClick_CloseOptionWindow", &Self::ButtonClick_CloseOptionWindow);
  ops.add("OpenOptionWindow", &Self::OpenOptionWindow);
  ops.add("CloseOptionWindow", &Self::CloseOptionWindow);
  ops.add("MusicVolumeChange", &Self::MusicVolumeChange);
  ops.add("EffectVolumeChange", &Self::EffectVolumeChange);
  ops.add("ZoomVolumeChange", &Self::ZoomVolumeChange);
  ops.add("ButtonClick_OpenOptionDetailWindow", &Self::ButtonClick_OpenOptionDetailWindow);
  ops.add("OpenOptionDetailWindow", &Self::OpenOptionDetailWindow);
  ops.add("OptionDetailToggle", &Self::OptionDetailToggle);
  ops.add("SaveOptionDetailToggle", &Self::SaveOptionDetailToggle);
  ops.add("OpenThanksWindow", &Self::OpenThanksWindow);
  ops.add("CloseThanksWindow", &Self::CloseThanksWindow);
  ops.add("BugFix_Step_1", &Self::BugFix_Step_1);
  ops.add("BugFix_Step_2", &Self::BugFix_Step_2);
  ops.add("CloseBugFix", &Self::CloseBugFix);
}

Object& Option_Manager_Cntr::Option() const { return scene()["CanvasOption/Option"]; }
Object& Option_Manager_Cntr::OptionDetail() const { return scene()["CanvasOptionDetail/OptionDetail"]; }

void Option_Manager_Cntr::onStart() {
  // Volumes live in the preferences, so each scene with this component has to apply them to its
  // own sources.
  musicSource(scene()).setVolume(prefs().getFloat(keys::MusicVolume));
  dialogueSource(scene()).setVolume(prefs().getFloat(keys::EffectVolume));
  Option().hide();
}

void Option_Manager_Cntr::ButtonClick_OpenOptionWindow() {
  // The same button closes an open window, and returning here keeps the opening click from
  // sounding as well.
  if (Option().active()) return ButtonClick_CloseOptionWindow();
  clickOpen(scene());
  OpenOptionWindow();
}

void Option_Manager_Cntr::ButtonClick_CloseOptionWindow() {
  clickClose(scene());
  CloseOptionWindow();
}

void Option_Manager_Cntr::OpenOptionWindow() {
  Object& window = Option();
  // The sliders take the stored values before the window shows, so that it opens on the current
  // settings.
  window["Slider_Music"].slider().setValue(prefs().getFloat(keys::MusicVolume));
  window["Slider_Effect"].slider().setValue(prefs().getFloat(keys::EffectVolume));
  window.show();
  // Outside battle the zoom slider is left alone and time keeps running.
  if (!isBattle(scene())) return;

  window["Slider_Zoom"].slider().setValue(prefs().getFloat(keys::ZoomVolume));
  // A hit-stop that ran out would end the pause.
  for (const char* side : {"Princess", "Enemy"}) {
    // Has to reach the units of both sides before time stops, or a leftover hit-stop could set the
    // time scale again behind the open window.
    for (Object* unit : scene().tagged(side)) unit->send("DeleteStopSecond");
  }
  scene().setTimeScale(0);
}

void Option_Manager_Cntr::CloseOptionWindow() {
  Option().hide();
  // Sets normal speed whatever the scale was before, in the lobby too, where it was never stopped.
  scene().setTimeScale(1);
}

// The three change handlers share this, so the value they apply is the very one that was stored.
float Option_Manager_Cntr::storeSlider(std::string_view slider, std::string_view key) {
  const float value = Option()[slider].slider().value();
  prefs().setFloat(key, value);
  return value;
}

void Option_Manager_Cntr::MusicVolumeChange() {
  musicSource(scene()).setVolume(storeSlider("Slider_Music", keys::MusicVolume));
}

void Option_Manager_Cntr::EffectVolumeChange() {
  // Only the dialogue source needs telling: SoundPool reads the stored effect volume each time it
  // starts a clip, so the next one-shot sound follows by itself.
  dialogueSource(scene()).setVolume(storeSlider("Slider_Effect", keys::EffectVolume));
}

void Option_Manager_Cntr::ZoomVolumeChange() {
  // With the slider at 0.5 the resting size becomes 0.5 + 5.68 = 6.18.
  Camera_Cntr::in(scene()).setRestingSize(storeSlider("Slider_Zoom", keys::ZoomVolume) + kBattleCameraSize);
}

void Option_Manager_Cntr::ButtonClick_OpenOptionDetailWindow() {
  // switchWindow brings its own closing click, so none is played here.
  if (OptionDetail().active()) return switchWindow(OptionDetail(), false);
  clickOpen(scene());
  OpenOptionDetailWindow();
}

void Option_Manager_Cntr::OpenOptionDetailWindow() {
  OptionDetail()["Toggle_Floor_Effect"].toggle().setOn(prefs().getFlag(keys::OptionDetail_Floor_Effect_YN));
  OptionDetail().show();
}

void Option_Manager_Cntr::OptionDetailToggle() {
  // Clicks whether the toggle went on or off; SaveOptionDetailToggle stores the state without a
  // sound.
  clickOpen(scene());
  SaveOptionDetailToggle();
}

void Option_Manager_Cntr::SaveOptionDetailToggle() {
  prefs().setFlag(keys::OptionDetail_Floor_Effect_YN, OptionDetail()["Toggle_Floor_Effect"].toggle().on());
}

void Option_Manager_Cntr::OpenThanksWindow() { switchWindow(scene()[kThanks], true); }
void Option_Manager_Cntr::CloseThanksWindow() { switchWindow(scene()[kThanks], false); }

void Option_Manager_Cntr::BugFix_Step_1() { switchWindow(scene()[kCodeBox], true); }
void Option_Manager_Cntr::CloseBugFix() { switchWindow(scene()[kCodeBox], false); }

void Option_Manager_Cntr::BugFix_Step_2() {
  // The repair has already run when this returns true. Reloading the main scene then lets its
  // components start again from the changed preferences; a refused code leaves the box open for
  // another try.
  if (runRepair(scene(), scene()[kCodeBox]["Input_BugFix"].require<InputField>().value())) {
    game().loadScene(kMainScene);
  } else {
    toast(scene(), "Invailed Passward", 2);
  }
}

}  // namespace qv
