#include "battle/effects/damage_value_manager_cntr.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace qv {
namespace {

constexpr int kCriticalSize = 6;
// Where, in pixels from its point, a number is written while earlier ones still show there.
constexpr Vec2 kSpots[] = {{0, 0}, {22, 58}, {-22, -58}, {-16, 116}, {18, -116}};
// Over a great body they stand side by side above its head, never down over its face.
constexpr Vec2 kSpotsOverAGreatBody[std::size(kSpots)] = {{0, 0}, {-124, 10}, {124, 10}, {-62, 60}, {62, 60}};
constexpr float kGreatRise = 0.35f;  // of a number's rise: there is little room above a great head

}  // namespace

DamageValue_Manager_Cntr& DamageValue_Manager_Cntr::in(Scene& scene) {
  return scene["Damage_Value_Manager"].require<DamageValue_Manager_Cntr>();
}

void DamageValue_Manager_Cntr::CallDamageValue(const NumberRequest& request) {
  const NumberRow& row = rowOf(request.kind);
  Object& number = StackDamageValue[request.kind].take(scene(), row.look);
  number.attachTo(request.parent ? request.parent : CanvasDamage_Transform);
  number.scale = Vec2(static_cast<float>(request.size));
  number.text().set(request.text.empty() ? std::to_string(toInt(std::ceil(request.amount))) : request.text);
  number.setWorldPosition(request.position);
  const auto& spots = request.great ? kSpotsOverAGreatBody : kSpots;
  number.pivot = 0.5f - spots[takeSpot(number, request.position, std::size(spots))] / (number.size * number.scale);
  number.show();
  if (request.size == kCriticalSize) number.animator().enter("critical");

  const float rise = request.great ? row.rise * kGreatRise : row.rise;
  play(tween::move(number, request.position + Vec2(0, rise), 0.2f).ease(Ease::OutExpo));
  after("UncallDamageValue", 0.4f,
        [this, kind = request.kind, held = Handle<Object>(number)] { UncallDamageValue(kind, held.get()); });
}

// The first free one; in a hail of hits, that of the oldest number, which is then no longer drawn.
size_t DamageValue_Manager_Cntr::takeSpot(Object& number, Vec2 point, size_t spots) {
  std::erase_if(showing_, [&](const Showing& each) {
    return !each.number || !each.number->active() || each.number.get() == &number;
  });
  const auto isHere = [&](const Showing& each) { return glm::distance(each.point, point) < 1; };
  size_t spot = 0;
  while (std::ranges::any_of(showing_, [&](const Showing& each) { return each.spot == spot && isHere(each); })) ++spot;
  if (spot == spots) {
    const auto oldest = std::ranges::find_if(showing_, isHere);
    oldest->number->text().reveal(0);
    spot = oldest->spot;
    showing_.erase(oldest);
  }
  number.text().reveal(1);
  showing_.push_back({&number, point, spot});
  return spot;
}

void DamageValue_Manager_Cntr::UncallDamageValue(NumberKind kind, Object* number) {
  if (number) StackDamageValue[kind].giveBack(*number);
}

}  // namespace qv
