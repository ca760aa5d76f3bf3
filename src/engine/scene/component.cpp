/*
 * Gives a component short ways to what surrounds it: each call goes through object_ to the scene,
 * and from there to the game or to the scene's routines, timers and tweens. object_ is still null
 * while a component is being constructed, so none of this works in a constructor.
 */
#include "engine/scene/component.h"

#include "engine/scene/game.h"
#include "engine/scene/scene.h"

namespace qv {

Scene& Component::scene() const { return object_->scene(); }
Game& Component::game() const { return scene().game(); }
Prefs& Component::prefs() const { return game().prefs(); }
Random& Component::random() const { return game().random(); }
Resources& Component::resources() const { return game().resources(); }
const Words& Component::words() const { return game().words(); }

void Component::start(std::string_view name, Routine routine) {
  scene().routines().start(*this, name, std::move(routine));
}
void Component::stop(std::string_view name) { scene().routines().stop(*this, name); }
bool Component::running(std::string_view name) const { return scene().routines().running(*this, name); }

void Component::after(std::string_view name, float delay, std::function<void()> call) {
  // An interval of 0 marks a call that does not repeat.
  scene().timers().add(*this, name, delay, 0, std::move(call));
}
void Component::every(std::string_view name, float firstDelay, float interval, std::function<void()> call) {
  // A first delay of 2 and an interval of 5 call at 2, 7 and 12 seconds.
  scene().timers().add(*this, name, firstDelay, interval, std::move(call));
}
void Component::cancel(std::string_view name) { scene().timers().cancel(*this, name); }
bool Component::pending(std::string_view name) const { return scene().timers().pending(*this, name); }

void Component::play(Tween tween) { scene().tweens().play(*this, std::move(tween)); }

}  // namespace qv
