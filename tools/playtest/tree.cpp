/*
 * Writes an object and all that is below it as indented text, one line for each object.
 * describeBelow walks down depth first, in the order of children(), and describe builds each line
 * from the components that it finds on the object.
 */
#include "engine/ui/bindings.h"
#include "playtest/driver.h"

namespace qv::playtest {
namespace {

std::string describe(const Object& object) {
  std::string line = object.name.empty() ? "-" : object.name;
  if (!object.active()) line += " (hidden)";
  if (const auto* button = object.get<Button>(); button && !button->enabled()) line += " (disabled)";
  // Line breaks are written as \n, so that a text of several lines stays on its object's line.
  if (const auto* text = object.get<Text>()) line += fmt::format(" \"{}\"", replaceAll(text->get(), "\n", "\\n"));
  if (const auto* picture = object.get<Picture>(); picture && !picture->spritePath().empty()) {
    line += " sprite=" + picture->spritePath();
  }
  if (const auto* image = object.get<Image>(); image && image->fill() < 1) line += " fill=" + floatText(image->fill());
  if (const auto* slider = object.get<Slider>()) line += " value=" + floatText(slider->value());
  if (const auto* toggle = object.get<Toggle>()) line += toggle->on() ? " on" : " off";
  if (const auto* animator = object.get<Animator>()) line += fmt::format(" state={}", animator->state());
  if (const auto* bindings = object.get<Bindings>()) {
    for (const Binding& binding : bindings->list()) {
      line += fmt::format(" {}={}{}{}({})", Bindings::attributeOf(binding.gesture), binding.target,
                          binding.target.empty() ? "" : ".", binding.operation, binding.argument.value_or(""));
    }
  }
  return line;
}

void describeBelow(const Object& object, size_t depth, std::string& lines) {
  // An object without a parent gets no line, and depth grows only with a line: below such a top,
  // the children stand at 0 spaces and their children at 2.
  if (object.parent()) lines += std::string(2 * depth++, ' ') + describe(object) + "\n";
  for (const Object* child : object.children()) describeBelow(*child, depth, lines);
}

}  // namespace

std::string describeTree(const Object& top) {
  std::string lines;
  describeBelow(top, 0, lines);
  return lines;
}

}  // namespace qv::playtest
