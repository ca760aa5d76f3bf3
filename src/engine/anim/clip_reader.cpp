/*
 * Turns the XML of a controller, or of clips inside an object's element, into a Controller whose
 * states are ready to play. A Reader is made for one controller: it adds the states, each with its
 * clip, tracks and events, and only then resolves the names by which states refer to one another.
 * Clips and controllers are kept in the resources' cache under their element's hash, so states
 * that play the same clip share it. Faults are reported as complaints, and what cannot be read is
 * left out or replaced by a default.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/anim/clip.h"
#include "engine/core/lookup.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/trouble.h"
#include "engine/scene/attributes.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

using NamedChannel = std::pair<std::string_view, Channel>;
constexpr NamedChannel kChannels[] = {
    {"x", Channel::X},           {"y", Channel::Y},           {"rotate", Channel::Rotate}, {"scale", Channel::Scale},
    {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY}, {"alpha", Channel::Alpha},   {"shown", Channel::Shown},
    {"fill", Channel::Fill},     {"color", Channel::Color},   {"sprite", Channel::Sprite}, {"reach", Channel::Reach},
};

Ease readEase(Attributes& attributes, Ease fallback) {
  const std::string_view name = attributes.text("ease");
  const auto ease = name.empty() ? fallback : parseEase(name);
  if (!ease) attributes.complain(fmt::format("unknown ease {}", name));
  return ease.value_or(fallback);
}

// Takes what stands before the first separator off the front.
std::string_view takeUpTo(char separator, std::string_view& text) {
  // Without a separator `find` gives npos, so the whole text is taken; the `min` below then keeps
  // the removal from going past the end and leaves the text empty.
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

// A sprite or colour goes into the curve's own list and its index becomes the key's number, so the
// second colour of a track gives 1. Other channels hold the number itself.
std::optional<float> readValue(std::string_view text, Curve& curve) {
  if (curve.channel == Channel::Sprite) {
    curve.sprites.emplace_back(text);
    return curve.sprites.size() - 1;
  }
  if (curve.channel != Channel::Color) return parseFloat(text);
  const auto color = parseColor(text);
  if (!color) return std::nullopt;
  curve.colors.push_back(*color);
  return curve.colors.size() - 1;
}

// A key is `value`, `time:value` or `time:value:ease`. "0.5:3" gives time 0.5, value 3 and the
// usual ease; a bare "3" stands at time 0. An ease needs the time written too, since whatever
// precedes the first colon is read as the time.
bool readKey(std::string_view text, Ease usual, Curve& curve) {
  const auto time = contains(text, ":") ? parseFloat(takeUpTo(':', text)) : 0.0f;
  const auto number = readValue(takeUpTo(':', text), curve);
  const auto ease = text.empty() ? usual : parseEase(text);
  // A key with any unreadable piece is dropped whole. A sprite or colour already listed for it
  // stays there unused, which leaves the indices of the other keys right.
  if (time && number && ease) curve.keys.push_back({*time, *ease, *number});
  return time && number && ease;
}

std::vector<std::string> readNames(std::string_view list) {
  const auto names = splitWords(list);
  return {names.begin(), names.end()};
}

class Reader {
 public:
  explicit Reader(Resources& resources) : resources_(resources) {}

  Controller controller(pugi::xml_node element) {
    Attributes attributes(element, resources_.trouble());
    // Only a <controller> may take its clips from another document and have a rig placement and a
    // start state. For any other element, the element itself is the set of clips.
    const bool standsAlone = element.name() == std::string_view("controller");
    const std::string_view setPath = standsAlone ? attributes.text("clips") : "";
    const pugi::xml_node set = setPath.empty() ? element : resources_.document(setPath);

    Controller made;
    const std::string_view rig = attributes.text("rig", set.attribute("rig").value());
    if (!rig.empty()) made.rig = resources_.rig(rig);
    if (standsAlone) made.placement = Transform::of(attributes.pair("offset"), 0, attributes.pair("scale", Vec2{1}));

    for (const pugi::xml_node each : element.children("state")) addState(made, each, set);
    // With no <state> at all, every clip of the set becomes a state of its own.
    if (!element.child("state")) {
      for (const pugi::xml_node each : set.children("clip")) addState(made, each, set);
    }
    // Done after all states are added, because `next` may name a state that is written further
    // down.
    for (size_t n = 0; n < made.states.size(); ++n) made.states[n].next = stateIndex(made, stateElements_[n], "next");
    // A missing or unknown start gives -1, which becomes the first state.
    if (standsAlone) made.start = static_cast<size_t>(std::max(0, stateIndex(made, element, "start")));
    return made;
  }

 private:
  int stateIndex(const Controller& made, pugi::xml_node element, const char* attribute) {
    Attributes attributes(element, resources_.trouble());
    const std::string_view name = attributes.text(attribute);
    if (name.empty()) return -1;
    if (const AnimationState* state = made.find(name)) return static_cast<int>(state - made.states.data());
    attributes.complain(fmt::format("no state {}", name));
    return -1;
  }

  // From a <state>, or from a <clip> that stands for a state of its own name.
  void addState(Controller& made, pugi::xml_node element, pugi::xml_node set) {
    Attributes attributes(element, resources_.trouble());
    AnimationState state;
    state.name = attributes.text("name");
    const std::string clipName(attributes.text("clip", state.name));
    // An element with a length of its own is the clip itself. Otherwise the clip is looked up by
    // name beside the element first and then in the set, so a clip written next to the state hides
    // one of the same name in the set.
    pugi::xml_node source = attributes.has("length") ? element : pugi::xml_node();
    for (const pugi::xml_node holder : {element.parent(), set}) {
      if (!source) source = holder.find_child_by_attribute("clip", "name", clipName.c_str());
    }
    // Nothing has been added yet, so `states` and `stateElements_` stay in step when a state is
    // skipped.
    if (!source) return attributes.complain(fmt::format("no clip {}", clipName));

    state.clip = &resources_.cached<Clip>(std::to_string(source.hash_value()), [&] { return clip(source); });
    // Without a `trigger` attribute the state answers to its own name; an empty one leaves it with
    // no trigger.
    state.triggers = readNames(attributes.has("trigger") ? attributes.text("trigger") : state.name);
    state.from = readNames(attributes.text("from"));
    state.dropsTrigger = attributes.choice<bool>("else", {{"keep", false}, {"drop", true}});
    state.isFinal = attributes.flag("final");
    state.speed = std::max(attributes.number("speed", 1), 0.001f);
    state.blend = attributes.number("blend", 0.08f);
    state.events = state.clip->events;
    // If the element is its own clip, its events are already in the copy and would otherwise fire
    // twice.
    if (source != element) readEvents(element, state.clip->length, state.events);
    // Stable, so that at equal times the clip's events come before the state's own.
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
    // One entry for each part curve, even where the rig lacks the part, since the poser pairs the
    // two lists by index. They belong to the state because the shared clip knows no rig.
    for (const Curve& curve : state.clip->partCurves) state.parts.push_back(partIndex(made.rig, curve.target));
    // These are read through other Attributes objects; asking for them here keeps them from being
    // reported as unread.
    for (const char* readElsewhere : {"next", "length", "loop", "ease"}) attributes.text(readElsewhere);
    attributes.complainOfUnread();

    made.states.push_back(std::move(state));
    stateElements_.push_back(element);
  }

  static int partIndex(const RigArt* rig, std::string_view name) {
    if (name == "root") return AnimationState::kRoot;
    if (!rig) return AnimationState::kNoPart;
    const auto found = std::ranges::find(rig->parts, name, &RigPart::name);
    return found == rig->parts.end() ? AnimationState::kNoPart : static_cast<int>(found - rig->parts.begin());
  }

  Clip clip(pugi::xml_node element) {
    Attributes attributes(element, resources_.trouble());
    // The minimum keeps the length above zero when it is missing or negative.
    Clip made{std::string(attributes.text("name")), std::max(attributes.number("length"), 0.01f),
              attributes.flag("loop")};
    const Ease ease = readEase(attributes, Ease::InOutSine);
    for (const pugi::xml_node track : element.children("track")) readTrack(track, ease, made);
    readEvents(element, made.length, made.events);
    return made;
  }

  // A figure has hundreds of these, so it goes through the attributes once instead of asking for each channel.
  // A track that names several parts moves each of them alike.
  void readTrack(pugi::xml_node element, Ease clipEase, Clip& into) {
    Attributes attributes(element, resources_.trouble());
    const bool movesPart = attributes.has("part");
    const std::string_view targets = movesPart ? attributes.text("part") : attributes.text("object", ".");
    // An object target is kept as one name, spaces and all; only part names are split into
    // several.
    const std::vector<std::string_view> parts = movesPart ? splitWords(targets) : std::vector{targets};
    if (parts.empty()) attributes.complain("a track that names no part");
    const Ease ease = readEase(attributes, clipEase);
    const bool momentary = attributes.flag("momentary");
    std::vector<Curve>& curves = movesPart ? into.partCurves : into.objectCurves;
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const auto* channel = findRow(kChannels, attribute.name(), &NamedChannel::first);
      if (!channel || parts.empty()) continue;
      Curve curve{{}, channel->second};
      curve.momentary = momentary;
      std::string_view keys = attributes.text(attribute.name());
      curve.keys.reserve(static_cast<size_t>(std::ranges::count(keys, ' ')) + 1);
      while (!keys.empty()) {
        const std::string_view key = takeUpTo(' ', keys);
        // Two spaces in a row give an empty key, which is passed over without complaint.
        if (!key.empty() && !readKey(key, ease, curve)) attributes.complain(fmt::format("cannot read the key {}", key));
      }
      // Sampling searches the keys by time. Those with equal times keep their written order, so
      // the last one holds from that time on.
      if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time))
        std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
      // Keeps the rule that a curve has at least one key; sampling reads the first without
      // checking.
      if (curve.keys.empty()) continue;
      // Every part but the last gets a copy, and the last takes the curve itself, so a track for
      // one part copies nothing.
      for (size_t n = 0; n + 1 < parts.size(); ++n) curves.emplace_back(curve).target = parts[n];
      curve.target = parts.back();
      curves.push_back(std::move(curve));
    }
    attributes.complainOfUnread();
  }

  void readEvents(pugi::xml_node holder, float clipLength, std::vector<AnimationEvent>& into) {
    for (const pugi::xml_node element : holder.children("event")) {
      Attributes attributes(element, resources_.trouble());
      into.push_back({attributes.number("time"), std::string(attributes.text("call")),
                      std::string(attributes.text("text")), attributes.number("number"),
                      std::string(attributes.source())});
      // Such an event is reported but still kept.
      if (into.back().time > clipLength) attributes.complain("an event after the clip's end");
      attributes.complainOfUnread();
    }
  }

  Resources& resources_;
  // The element of each state, at the same index as in the controller's `states`.
  std::vector<pugi::xml_node> stateElements_;
};

}  // namespace

const Controller* Controller::load(Resources& resources, std::string_view path) {
  return inlined(resources, resources.document(path));
}

const Controller* Controller::inlined(Resources& resources, pugi::xml_node element) {
  const auto& controller = resources.cached<Controller>(std::to_string(element.hash_value()),
                                                        [&] { return Reader(resources).controller(element); });
  // A controller without states stays in the cache but is given out as none.
  return controller.states.empty() ? nullptr : &controller;
}

}  // namespace qv
