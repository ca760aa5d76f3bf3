/*
 * Ties the gestures named in a scene file to operations on objects. configure turns each attribute
 * into a list of Binding, wants tells Input which gestures to bring, and take passes them to fire.
 * fire finds the target of each matching binding and calls its operation, in the order written.
 */
#include "engine/ui/bindings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/lookup.h"
#include "engine/core/strings.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {

// In the order of Gesture.
constexpr const char* kAttributes[] = {"onPress",   "onRelease", "onTap",   "onDragBegin", "onDrag",
                                       "onDragEnd", "onDrop",    "onWheel", "onChange"};

// "Shop_Manager.OpenTab(Skin)" gives the argument "Skin", then the target "Shop_Manager" and the
// operation "OpenTab".
Binding parse(Gesture gesture, std::string_view text) {
  Binding binding{gesture};
  // The argument comes off first, so that a dot inside it, as in "Set(0.5)", splits nothing. Empty
  // brackets still count as an argument and keep out the value of the gesture.
  if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    binding.argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  if (dot != std::string_view::npos) binding.target = text.substr(0, dot);
  // Without a dot, npos + 1 wraps to 0 and the whole text is the operation.
  binding.operation = text.substr(dot + 1);
  return binding;
}

// Relies on the drag gestures standing next to each other in Gesture.
bool isDragging(Gesture gesture) { return gesture >= Gesture::DragBegin && gesture <= Gesture::DragEnd; }

}  // namespace

bool Bindings::givenIn(const Attributes& attributes) {
  const auto all = attributes.element().attributes();
  // NOLINTNEXTLINE(modernize-use-ranges): the parser's iterators do not meet the concepts
  return std::any_of(all.begin(), all.end(), [](pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name.starts_with("on") && *attribute.value() && lists(kAttributes, name);
  });
}

std::string_view Bindings::attributeOf(Gesture gesture) { return kAttributes[static_cast<size_t>(gesture)]; }

void Bindings::configure(Attributes& attributes) {
  Control::configure(attributes);
  source_ = attributes.source();
  follows_ = attributes.flag("follow");
  for (size_t n = 0; n < std::size(kAttributes); ++n) {
    for (const std::string_view text : split(attributes.text(kAttributes[n]), ';')) {
      // Blank pieces are skipped, so a closing semicolon does no harm.
      if (!trim(text).empty()) bindings_.push_back(parse(static_cast<Gesture>(n), trim(text)));
    }
  }
}

// Whoever takes one step of a press or of a drag takes them all.
bool Bindings::wants(Gesture gesture) const {
  return std::ranges::any_of(bindings_, [&](const Binding& binding) {
    return binding.gesture == gesture || (isDragging(gesture) && isDragging(binding.gesture)) ||
           (gesture == Gesture::Press && binding.gesture == Gesture::Release);
  });
}

void Bindings::take(Gesture gesture) {
  // Moved before firing, so the operations find the object at its new place. The position counts
  // from the parent, which must exist.
  if (gesture == Gesture::Drag && follows_) object().position = scene().input().pointerIn(*object().parent());
  fire(gesture);
}

void Bindings::fire(Gesture gesture, const Argument& value) {
  for (const Binding& binding : bindings_) {
    if (binding.gesture != gesture) continue;
    if (Object* target = targetOf(binding)) {
      target->call(binding.operation, binding.argument ? Argument(*binding.argument) : value);
    } else {
      // The bindings after this one still fire.
      scene().trouble().missing(fmt::format("{}: no target for {}", source_, binding.operation));
    }
  }
}

Object* Bindings::targetOf(const Binding& binding) const {
  if (!binding.target.empty()) return scene().locate(binding.target);
  return object().nearestTaker(binding.operation);
}

}  // namespace qv
