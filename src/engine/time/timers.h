// A scene's delayed and repeating calls. Components use it through after(), every() and cancel().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qv {

class Timers {
 public:
  Timers(const Clock& clock, Trouble& trouble) : clock_(clock), trouble_(trouble) {}

  // An interval of 0 calls once.
  void add(Component& owner, std::string_view name, float delay, float interval, std::function<void()> call);
  void cancel(const Component& owner, std::string_view name);
  bool pending(const Component& owner, std::string_view name) const;

  // Makes every call that is due, earliest first. Those added meanwhile wait for the next frame.
  void update();

 private:
  struct Timer {
    Handle<Component> owner;  // none once it is over
    std::string name;
    double due;
    float interval;
    std::function<void()> call;
  };

  const Clock& clock_;
  Trouble& trouble_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace qv
