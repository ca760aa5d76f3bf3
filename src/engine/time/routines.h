// The routines that a scene has running. Components use it through start() and stop().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Routines {
 public:
  Routines(const Clock& clock, Trouble& trouble) : clock_(clock), trouble_(trouble) {}

  void start(Component& owner, std::string_view name, Routine routine);
  // One that stops itself runs on to its next wait.
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  bool running(const Component& owner, std::string_view name) const;

  void update();
  // Frees what has stopped. Never called from inside a routine.
  void sweep();

 private:
  struct Run {
    const Component* owner;
    std::string name;
    RoutineProgress progress;
    Routine routine;
  };
  void resume(Run& run, std::coroutine_handle<> frame);

  const Clock& clock_;
  Trouble& trouble_;
  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace qv
