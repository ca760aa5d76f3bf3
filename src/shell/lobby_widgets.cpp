/*
 * Drives two timed behaviours, a cheer that recurs and a button that repeats while held. Both run
 * on named timers, and the name is what lets LetGo stop the repeat.
 */
#include "shell/lobby_widgets.h"

#include "engine/engine.h"
#include "engine/ui/bindings.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenCheers = 30;
constexpr float kFirstRepeat = 0.25f;
constexpr float kRepeatInterval = 0.1f;

}  // namespace

void Lobby_Princess_Cntr::expose(Operations<Lobby_Princess_Cntr>& operations) {
  operations.add("Cheer", &Lobby_Princess_Cntr::Cheer);
}

void Lobby_Princess_Cntr::configure(Attributes& attributes) {
  cheerAfter_ = attributes.number("cheerAfter");  // seconds; different for each, so that they take turns
}

void Lobby_Princess_Cntr::onStart() {
  every("Cheer", cheerAfter_, kSecondsBetweenCheers, [this] { Cheer(); });
}

void Lobby_Princess_Cntr::Cheer() { object().animator().trigger("flourish"); }

void Repeat_Button_Cntr::expose(Operations<Repeat_Button_Cntr>& operations) {
  operations.add("Hold", &Repeat_Button_Cntr::Hold);
  operations.add("LetGo", &Repeat_Button_Cntr::LetGo);
}

void Repeat_Button_Cntr::Hold() {
  // Ends a repeat that is still running, so a second Hold starts over with the longer first delay.
  // Held for 0.5 seconds, the button taps at about 0.25, 0.35 and 0.45.
  LetGo();
  every("Repeat", kFirstRepeat, kRepeatInterval, [this] { object().require<Bindings>().fire(Gesture::Tap); });
}

}  // namespace qv
