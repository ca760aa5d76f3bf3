/*
 * Drives coroutines from the scene's clock. start() runs a routine up to its first unfinished
 * wait, and update() resumes it when that wait is over. Stopping only sets a flag; sweep()
 * destroys the frames later, so a routine can stop itself while it runs.
 */
#include "engine/time/routines.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace qv {

void Routines::start(Component& owner, std::string_view name, Routine routine) {
  // Each Run has its own allocation, so references to it and its progress hold when a routine
  // starts another and runs_ grows.
  Run& run = *runs_.emplace_back(new Run{&owner, std::string(name), {&clock_}, std::move(routine)});
  resume(run, run.routine.begin(run.progress));
  if (!owner.object().shown()) run.progress.stopped = true;
}

void Routines::resume(Run& run, std::coroutine_handle<> frame) {
  frame.resume();
  if (!run.routine.done()) return;
  run.progress.stopped = true;
  // Rethrows what escaped the routine, inside the guard.
  trouble_.guard([&] { run.routine.await_resume(); });
}

void Routines::stop(const Component& owner, std::string_view name) {
  for (const auto& run : runs_) {
    if (run->owner == &owner && run->name == name) run->progress.stopped = true;
  }
}

void Routines::stopAll(const Component& owner) {
  for (const auto& run : runs_) {
    if (run->owner == &owner) run->progress.stopped = true;
  }
}

bool Routines::running(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(
      runs_, [&](const auto& run) { return run->owner == &owner && run->name == name && !run->progress.stopped; });
}

void Routines::update() {
  // By index, since a resumed routine may add to runs_. The newcomers slept in this frame, so they
  // are passed over until a later one.
  for (size_t n = 0; clock_.delta > 0 && n < runs_.size(); ++n) {
    const RoutineProgress& progress = runs_[n]->progress;
    if (!progress.stopped && progress.sleptInFrame < clock_.frame && clock_.reached(progress.wakeAt)) {
      resume(*runs_[n], progress.waiting);
    }
  }
  sweep();
}

void Routines::sweep() {
  std::erase_if(runs_, [](const auto& run) { return run->progress.stopped; });
}

}  // namespace qv
