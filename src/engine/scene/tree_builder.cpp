/*
 * Builds objects from XML, one for each element, by walking down the document. For each element,
 * build() adds the object to its parent, reads the common attributes, adds components and then
 * turns to the child elements. Components are adopted and configured here, but their creation
 * steps are left to the scene, which runs them once the tree stands.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/lookup.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particles.h"
#include "engine/scene/attributes.h"
#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/bindings.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qv {
namespace {

using Make = std::unique_ptr<Component> (*)();

template <class Type>
std::unique_ptr<Component> make() {
  return std::make_unique<Type>();
}

// What each element gives its object.
struct Kind {
  std::string_view tag;
  Make graphic = nullptr;
  Make behaviour = nullptr;
};

constexpr Kind kKinds[] = {
    {"object"},
    {"template"},
    {"canvas"},
    {"sprite", make<Sprite>},
    {"shadow", make<GroundShadow>},
    {"image", make<Image>},
    {"text", make<Text>},
    {"particles", make<Particles>},
    {"area", make<HitArea>},
    {"button", make<Image>, make<Button>},
    {"slider", make<Image>, make<Slider>},
    {"toggle", make<Image>, make<Toggle>},
    {"input", make<Image>, make<InputField>},
    {"scroll", make<HitArea>, make<ScrollView>},
    {"sound", nullptr, make<SoundSource>},
    {"camera", nullptr, make<Camera>},
};

// What every element can say.
void place(Attributes& attributes, Object& object) {
  object.name = attributes.text("name", object.name);
  object.tag = attributes.text("tag", object.tag);
  object.position = attributes.pair("at", object.position);
  object.scale = attributes.pair("scale", object.scale);
  object.rotation = attributes.number("rotate", object.rotation);
  object.size = attributes.pair("size", object.size);
  object.pivot = attributes.pair("pivot", object.pivot);
  object.alpha = attributes.number("alpha", object.alpha);
  object.clips = attributes.flag("clips", object.clips);
  // Set only when given, because an empty order means that child order decides, while 0 would be a
  // real sorting value.
  if (!attributes.text("order").empty()) object.order = attributes.whole("order");
  // No components exist yet at this point, so an object built switched off sends no onHide().
  object.setActive(attributes.flag("active", object.active()));
}

}  // namespace

void TreeBuilder::buildChildren(pugi::xml_node element, Object& parent) {
  for (const pugi::xml_node child : element.children()) {
    // A clip is no object of its own; addComponents() takes its presence as a sign that the parent
    // element needs an Animator.
    if (child.type() != pugi::node_element || child.name() == std::string_view("clip")) continue;
    scene_.trouble().guard([&] { build(child, parent); });
  }
}

Object& TreeBuilder::buildTemplate(std::string_view path, Object& parent) {
  const pugi::xml_node element = scene_.game().resources().document(path);
  if (!element) throw Missing(fmt::format("resource {}", path));
  Object& object = build(element, parent);
  // The last part of the path: "Units/Guard" gives "Guard". Without a slash, npos + 1 wraps to 0
  // and the whole path is used.
  if (object.name.empty()) object.name = path.substr(path.rfind('/') + 1);
  return object;
}

Object& TreeBuilder::build(pugi::xml_node element, Object& parent) {
  Attributes attributes(element, scene_.trouble());
  Object& object = parent.addChild({});
  // Read and dropped, so that it does not count among the unread attributes below.
  attributes.text("path");
  place(attributes, object);
  addComponents(attributes, object);
  attributes.complainOfUnread();
  buildChildren(element, object);
  return object;
}

void TreeBuilder::addComponents(Attributes& attributes, Object& object) {
  const std::string_view tag = attributes.element().name();
  const auto add = [&](Make maker) {
    // Adopted first, so that the component already belongs to its object when configure() runs.
    if (maker) object.adopt(maker()).configure(attributes);
  };
  const Kind* kind = findRow(kKinds, tag, &Kind::tag);
  // The object stays in the tree without components, and build() still goes on to its children.
  if (!kind) return attributes.complain(fmt::format("unknown element <{}>", tag));
  object.onScreen = tag == "canvas";

  // The graphic comes first, so a button's Image is already there when its Button is configured.
  // Scripts come last and find both.
  add(kind->graphic);
  add(kind->behaviour);
  if (Bindings::givenIn(attributes)) add(make<Bindings>);
  if (attributes.has("controller") || attributes.element().child("clip")) add(make<Animator>);
  for (const std::string_view script : splitWords(attributes.text("script"))) {
    const ComponentType* type = scene_.game().registry().find(script);
    if (type) {
      add(type->make);
    } else {
      attributes.complain(fmt::format("unknown component {}", script));
    }
  }
}

}  // namespace qv
