// Checked references to objects and components.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/trouble.h"

namespace qv {

// Something that handles can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Reads as none once its target is destroyed. Going through a handle that is none throws Missing.
template <class Target>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<Target> Actual>
  Handle(Actual* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
  template <std::derived_from<Target> Actual>
  Handle(Actual& target) : Handle(&target) {}

  Target* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Target* operator->() const { return &**this; }
  Target& operator*() const {
    if (!get()) throw Missing("an object that is gone");
    return *target_;
  }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const Target* other) const { return get() == other; }

 private:
  Target* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace qv
