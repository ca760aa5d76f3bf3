// The components that scene files can name, and the operations that each offers to calls by name.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/lookup.h"
#include "engine/core/strings.h"
#include "engine/scene/argument.h"
#include "engine/scene/component.h"

namespace qv {

struct ComponentType {
  std::unique_ptr<Component> (*make)() = nullptr;
  StringMap<std::function<void(Component&, const Argument&)>> operations;
};

// Handed to a component's `static void expose(Operations<Self>&)`.
template <class Self>
class Operations {
 public:
  explicit Operations(ComponentType& type) : type_(type) {}

  // A method with no parameter, one, or a text and a number. One that returns a Routine is started under this name.
  template <class Result, class Owner, class... Parameters>
  void add(const std::string& name, Result (Owner::*method)(Parameters...)) {
    addCall<Result, Parameters...>(name, method);
  }
  // The same for a lambda that takes the component first: for an operation that a collaborator carries out.
  template <class Lambda>
  requires std::is_class_v<Lambda>
  void add(const std::string& name, Lambda lambda) { addLambda(name, lambda, &Lambda::operator()); }

 private:
  template <class Lambda, class Result, class... Parameters>
  void addLambda(const std::string& name, Lambda lambda, Result (Lambda::*)(Self&, Parameters...) const) {
    addCall<Result, Parameters...>(name, lambda);
  }

  template <class Parameter>
  using Held = std::conditional_t<std::is_same_v<std::decay_t<Parameter>, std::string_view>, std::string,
                                  std::decay_t<Parameter>>;

  template <class Result, class... Parameters, class Call>
  void addCall(const std::string& name, Call call) {
    constexpr bool kIsRoutine = std::is_same_v<Result, Routine>;
    static_assert(!kIsRoutine || (std::is_same_v<Parameters, Held<Parameters>> && ...), "routines own their arguments");
    type_.operations[name] = [name, call](Component& component, [[maybe_unused]] const Argument& argument) {
      Self& self = static_cast<Self&>(component);
      if constexpr (kIsRoutine) {
        self.start(name, std::invoke(call, self, argument.as<Held<Parameters>>()...));
      } else {
        std::invoke(call, self, argument.as<Held<Parameters>>()...);
      }
    };
  }

  ComponentType& type_;
};

class Registry {
 public:
  template <class Self>
  void add(const std::string& name) {
    ComponentType& type = types_[name];
    type.make = []() -> std::unique_ptr<Component> { return std::make_unique<Self>(); };
    if constexpr (requires(Operations<Self> & ops) { Self::expose(ops); }) {
      Operations<Self> ops(type);
      Self::expose(ops);
    }
    names_[typeid(Self)] = name;
  }

  const ComponentType* find(std::string_view name) const { return findValue(types_, name); }
  const ComponentType* find(const Component& component) const {
    const auto found = names_.find(typeid(component));
    return found == names_.end() ? nullptr : find(found->second);
  }
  const StringMap<ComponentType>& types() const { return types_; }

 private:
  StringMap<ComponentType> types_;
  std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace qv
