// Makes objects from the elements of scenes and templates (docs/scenes.md). It runs no creation steps.
#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace qv {

class Attributes;
class Object;
class Scene;

class TreeBuilder {
 public:
  explicit TreeBuilder(Scene& scene) : scene_(scene) {}

  void buildChildren(pugi::xml_node element, Object& parent);
  // Throws Missing.
  Object& buildTemplate(std::string_view path, Object& parent);

 private:
  Object& build(pugi::xml_node element, Object& parent);
  void addComponents(Attributes& attributes, Object& object);

  Scene& scene_;
};

}  // namespace qv
