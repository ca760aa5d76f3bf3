// What may rise over any screen: the toast, the wave banner, the confirm dialog and the exit dialog.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "shell/confirmations.h"

namespace qv {

enum class TextColor { White, Black, Yellow, Red };

// The toast stands where its scene puts it: low in the lobby, under the windows, and high in battle, over the pad.
// A screen may give it a place that covers nothing it speaks of, and the room there. A text too long for that width
// takes a second line, and the toast grows downwards to hold it.
void toast(Scene& scene, std::string_view text, float seconds, TextColor color = TextColor::White,
           std::optional<Vec2> at = std::nullopt, std::optional<float> width = std::nullopt);
// Plays no click: the asker plays its own.
void askToConfirm(Scene& scene, Confirmation type);

class System_Manager_Cntr : public Component {
 public:
  static void expose(Operations<System_Manager_Cntr>& ops);
  static System_Manager_Cntr& in(Scene& scene);

  // Without a colour it keeps the last one.
  void BattleMessage(std::string_view Message, float Duration, std::optional<TextColor> color,
                     std::optional<Vec2> at = std::nullopt, std::optional<float> width = std::nullopt);
  void WaveMessage(std::string_view Message, float Duration);
  // The wave's count, read by now, leaves the top of the field to what sweeps across it, such as a skill's portrait.
  void waveMessageGivesWay();
  // On the screen, the band of the wave's count while it shows. What rises at the top of the field keeps under it
  // until it has been read; then it gives way.
  std::optional<Rect> waveBand() const;
  bool waveCountRead() const;
  bool waveGivingWay() const;
  void CloseMessage();

  // A question of no known type keeps the last text, and its answer only closes it.
  void OpenConfirmCommon(std::optional<Confirmation> Type);
  void ConfirmCommon(bool yes);
  void CloseConfirmCommon();

  void OpenExitConfirmWindow() { showExitDialog(true); }
  void CloseExitConfirmWindow() { showExitDialog(false); }
  void ExitGame();

 private:
  void onCreate() override;
  void onBack() override;
  void showFor(Object& panel, std::string_view message, float duration);
  void showExitDialog(bool open);
  Object& canvas() const;

  std::optional<Confirmation> ConfirmCommonType;
  Vec2 toastAt_{0};
  // The scene's line for the toast's text, and its plate's height.
  Vec2 toastLine_{0};
  float toastHeight_ = 0;
  double waveShownAt_ = 0;  // in real seconds
};

}  // namespace qv
