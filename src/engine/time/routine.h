// Timed sequences as coroutines. Take parameters by value: a routine outlives the call that starts it.
//
//   co_await seconds(0.5f);   at least one frame in which scaled time moved
//   co_await at(1.2f);        until that long after this routine began; no wait if that has passed
//   co_await beat(0.02f);     that long after the last at() or beat() was due, so that short steps do not stretch
//   co_await Other();         runs another routine as part of this one
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/time/clock.h"

namespace qv {

// Where a started routine stands.
struct RoutineProgress {
  const Clock* clock = nullptr;
  std::coroutine_handle<> waiting;
  double wakeAt = 0;
  uint64_t sleptInFrame = 0;
  bool stopped = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // NOLINTBEGIN(readability-convert-member-functions-to-static): the language calls these on an object
  struct promise_type {
    RoutineProgress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
    double began = 0;
    double cursor = 0;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Makes it ready to be resumed for the first time.
  Frame begin(RoutineProgress& progress) {
    promise_type& promise = frame_.promise();
    promise.progress = &progress;
    promise.began = promise.cursor = progress.clock->now;
    return frame_;
  }
  bool done() const { return frame_.done(); }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().caller = caller;
    return begin(*caller.promise().progress);
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }
  // NOLINTEND(readability-convert-member-functions-to-static)

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

struct [[nodiscard]] Wait : std::suspend_always {
  enum class From { Now, Beginning, Cursor };
  From from;
  float seconds;

  bool await_suspend(Routine::Frame frame) const {
    Routine::promise_type& promise = frame.promise();
    RoutineProgress& progress = *promise.progress;
    const Clock& clock = *progress.clock;
    const double planned = from == From::Beginning ? promise.began : promise.cursor;
    const double base = from == From::Now ? clock.now : planned;
    promise.cursor = progress.wakeAt = base + static_cast<double>(seconds);
    progress.waiting = frame;
    progress.sleptInFrame = clock.frame;
    return from == From::Now || progress.stopped || !clock.reached(progress.wakeAt);
  }
};

inline Wait seconds(float length) { return {{}, Wait::From::Now, length}; }
inline Wait nextFrame() { return seconds(0); }
inline Wait at(float offset) { return {{}, Wait::From::Beginning, offset}; }
inline Wait beat(float length) { return {{}, Wait::From::Cursor, length}; }

}  // namespace qv
