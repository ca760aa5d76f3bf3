/*
 * Keeps delayed calls in a list and makes those due in order of time. A timer without an owner is
 * over; it stays in the list until update() has finished its calls, so positions hold meanwhile.
 */
#include "engine/time/timers.h"

#include <algorithm>

namespace qv {

void Timers::add(Component& owner, std::string_view name, float delay, float interval, std::function<void()> call) {
  timers_.emplace_back(new Timer{owner, std::string(name), clock_.in(delay), interval, std::move(call)});
}

void Timers::cancel(const Component& owner, std::string_view name) {
  for (const auto& timer : timers_) {
    if (timer->owner == &owner && timer->name == name) timer->owner = nullptr;
  }
}

bool Timers::pending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->owner == &owner && timer->name == name; });
}

void Timers::update() {
  // Fixed beforehand, so timers added by a call lie beyond it.
  const size_t count = clock_.delta > 0 ? timers_.size() : 0;
  while (true) {
    Timer* next = nullptr;
    for (size_t n = 0; n < count; ++n) {
      Timer& timer = *timers_[n];
      if (clock_.reached(timer.due) && timer.owner && (!next || timer.due < next->due)) next = &timer;
    }
    if (!next) break;
    // Counted from the due time, not from now: due at 0.1 with interval 0.1, a timer calls twice
    // in an update at 0.25.
    next->due += static_cast<double>(next->interval);
    // Ended before its call, so pending() inside the call no longer counts it.
    if (!(next->interval > 0)) next->owner = nullptr;
    trouble_.guard(next->call);
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

}  // namespace qv
