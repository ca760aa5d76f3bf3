/*
 * Builds tweens as flat lists of steps with start times and plays them against the clock. The
 * chaining calls consume a Tween and hand it back, shifting the joined steps to their place in
 * time. play stores the result under an owner, and update passes the elapsed time on to advance,
 * which begins, applies and ends the steps. An empty owner marks a tween as over; update erases it
 * after its loop, so steps may play or kill tweens meanwhile.
 */
#include "engine/time/tween.h"

#include <algorithm>

namespace qv {

Tween::Tween(Tracked* target, unsigned properties, float seconds, std::function<Apply()> begin) {
  // The flag tells a step that had a target and lost it from one that was given none.
  steps_.push_back({target, target != nullptr, properties, std::max(seconds, 0.0f), std::move(begin)});
}

float Tween::length() const {
  float end = 0;
  // The step added last need not end last: 2 s with 0.5 s beside it gives 2.
  for (const Step& step : steps_) end = std::max(end, step.start + step.seconds);
  return end;
}

Tween Tween::join(Tween other, float start) && {
  for (Step& step : other.steps_) {
    step.start += start;
    steps_.push_back(std::move(step));
  }
  return std::move(*this);
}

Tween Tween::ease(Ease curve) && {
  if (!steps_.empty()) steps_.back().ease = curve;
  return std::move(*this);
}

Tween Tween::then(Tween next) && { return std::move(*this).join(std::move(next), length()); }

Tween Tween::with(Tween other) && {
  return std::move(*this).join(std::move(other), steps_.empty() ? 0 : steps_.back().start);
}

Tween Tween::onComplete(std::function<void()> call) && { return std::move(*this).then(tween::call(std::move(call))); }

Tween Tween::id(std::string name) && {
  id_ = std::move(name);
  return std::move(*this);
}

Tween Tween::unscaled() && {
  unscaled_ = true;
  return std::move(*this);
}

void Tweens::play(Component& owner, Tween tween) {
  // Held by pointer, so the reference in advance survives when a step plays another tween and the
  // vector grows.
  advance(*playing_.emplace_back(std::make_unique<Playing>(Playing{owner, std::move(tween), clock_.frame})), 0);
}

bool Tweens::running(std::string_view id) const {
  return std::ranges::any_of(playing_, [&](const auto& each) { return each->owner && each->tween.id_ == id; });
}

void Tweens::kill(std::string_view id) {
  for (const auto& each : playing_) {
    if (each->tween.id_ == id) each->owner = nullptr;
  }
}

void Tweens::killOn(const Tracked& target) {
  for (const auto& each : playing_) {
    if (std::ranges::any_of(each->tween.steps_, [&](const Tween::Step& step) { return step.target == &target; })) {
      each->owner = nullptr;
    }
  }
}

void Tweens::update() {
  for (size_t n = 0; n < playing_.size(); ++n) {
    Playing& playing = *playing_[n];
    const float seconds = playing.tween.unscaled_ ? clock_.realDelta : clock_.delta;
    // A tween played in this frame has had its advance by 0, and takes time from the next frame
    // on.
    if (seconds > 0 && playing.beganInFrame < clock_.frame) advance(playing, seconds);
  }
  std::erase_if(playing_, [](const auto& each) { return !each->owner; });
}

void Tweens::advance(Playing& playing, float seconds) {
  using State = Tween::Step::State;
  constexpr float kRounding = 1e-5f;
  playing.elapsed += seconds;
  bool allDone = true;
  for (Tween::Step& step : playing.tween.steps_) {
    if (step.state == State::Done) continue;
    if (step.targeted && !step.target) playing.owner = nullptr;
    if (!playing.owner) return;
    const float into = playing.elapsed + kRounding - step.start;
    const bool ends = into >= step.seconds;
    allDone = allDone && ends;
    if (into < 0) continue;
    trouble_.guard([&] {
      if (step.state == State::Waiting) {
        // Must come while this step is still Waiting, or it would overtake itself.
        overtake(step);
        step.state = State::Running;
        step.apply = step.begin();
      }
      if (step.state == State::Running && step.apply) {
        // A step of no length always ends here, so the division never meets 0.
        step.apply(ends ? 1 : eased(step.ease, (into - kRounding) / step.seconds));
      }
    });
    if (ends) step.state = State::Done;
  }
  if (allDone) playing.owner = nullptr;
}

// An overtaken step keeps its time, so that what follows it still happens, but writes no more.
void Tweens::overtake(const Tween::Step& later) {
  if (later.properties == Tween::None) return;
  for (const auto& each : playing_) {
    for (Tween::Step& step : each->tween.steps_) {
      // A later move (3) covers a running X step (1), but a later X step leaves a move running, as
      // Y remains.
      const bool covered = step.properties != Tween::None && (step.properties & ~later.properties) == 0;
      if (covered && step.state == Tween::Step::State::Running && step.target == later.target) {
        step.state = Tween::Step::State::Overtaken;
      }
    }
  }
}

}  // namespace qv
