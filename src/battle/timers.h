// A battle's repeating calls never stack.
#pragma once

#include "engine/scene/component.h"

namespace qv {

inline void restartTimer(Component& owner, std::string_view name, float firstDelay, float interval,
                         std::function<void()> call) {
  owner.cancel(name);
  owner.every(name, firstDelay, interval, std::move(call));
}

}  // namespace qv
