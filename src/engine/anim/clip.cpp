/*
 * Works out what a curve gives at a moment and which state a trigger leads to. Blended and
 * switching channels both find their place among the keys by binary search, so the keys have to be
 * in order of time and there must be at least one.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/core/lookup.h"

namespace qv {
namespace {

template <class ValueOf>
auto sample(const std::vector<Curve::Key>& keys, float time, ValueOf valueOf) {
  // A key exactly at `time` counts as passed, so `after` is strictly later than `before` and the
  // division below never meets zero, even where two keys share a time.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
  if (after == keys.begin()) return valueOf(keys.front());
  if (after == keys.end()) return valueOf(keys.back());
  const Curve::Key& before = *(after - 1);
  // The ease is that of the key being approached: between keys at 0 and 2, time 0.5 gives
  // `after`'s ease a share of 0.25.
  return blend(valueOf(before), valueOf(*after),
               eased(after->ease, (time - before.time) / (after->time - before.time)));
}

}  // namespace

float Curve::number(float time) const {
  return sample(keys, time, [](const Key& key) { return key.number; });
}

Color Curve::color(float time) const {
  return sample(keys, time, [&](const Key& key) { return colors[static_cast<size_t>(key.number)]; });
}

float Curve::held(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? after->number : (after - 1)->number;
}

bool Curve::staysOn(float from, float to) const {
  if (held(from) == 0) return false;
  const auto first = std::ranges::upper_bound(keys, from, {}, &Key::time);
  const auto last = std::ranges::upper_bound(keys, to, {}, &Key::time);
  return std::all_of(first, last, [](const Key& key) { return key.number != 0; });
}

const AnimationState* Controller::find(std::string_view name) const {
  return findRow(states, name, &AnimationState::name);
}

const AnimationState* Controller::follow(const AnimationState& current, std::string_view trigger) const {
  if (current.isFinal) return nullptr;
  // The first match in the order of the states wins.
  return findIf(states, [&](const AnimationState& state) {
    return lists(state.triggers, trigger) && (state.from.empty() || lists(state.from, current.name));
  });
}

bool Controller::keeps(std::string_view trigger) const {
  return std::ranges::any_of(
      states, [&](const AnimationState& state) { return !state.dropsTrigger && lists(state.triggers, trigger); });
}

}  // namespace qv
