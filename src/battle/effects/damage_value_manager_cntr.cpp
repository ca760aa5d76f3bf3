#include "battle/effects/damage_value_manager_cntr.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

namespace qv {
namespace {

constexpr int kCriticalSize = 6;
// Where, in pixels from its point, a number is written while earlier ones still show there.
constexpr Vec2 kSpots[] = {{0, 0}, {22, 58}, {-22, -58}, {-16, 116}, {18, -116}};
// Over a great body they stand side by side above its head, never down over its face.
constexpr Vec2 kSpotsOverAGreatBody[std::size(kSpots)] = {{0, 0}, {-124, 10}, {124, 10}, {-62, 60}, {62, 60}};
constexpr float kGreatRise = 0.35f;  // of a number's rise: there is little room above a great head
// A level or experience is won by the whole team at once, and its words are wider than the room between two
// princesses: they stand one under the other, down from the top of the screen, never up into its bar.
constexpr Vec2 kSpotsOfTheTeam[std::size(kSpots)] = {{0, 0}, {0, -56}, {0, -112}, {0, -168}, {0, -224}};
constexpr float kTeamGap = 12;  // in pixels, between the words of two princesses side by side
constexpr float kEdge = 8;      // in pixels, between a number and the screen's edge
constexpr float kTopRow = 80;   // in pixels: the stage, the potions and the pause button across the top, over numbers
// In real seconds: how quickly a word fades under a number, how long it waits once the number has passed, and how
// slowly it comes back.
constexpr float kGivingWay = 0.05f, kStayingAway = 0.25f, kComingBack = 0.15f;

bool wonByTheTeam(NumberKind kind) { return kind == NumberKind::Exp; }

// The rectangle of its letters on the screen.
std::optional<Rect> drawnOf(Object& number) {
  const std::vector<Rect> lines = number.text().lineRects();
  if (lines.empty()) return std::nullopt;
  Rect drawn = lines.front();
  for (const Rect& line : lines) drawn = around(drawn, line);
  return number.screenTransform().bounds(drawn);
}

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
  const auto& spots = wonByTheTeam(request.kind) ? kSpotsOfTheTeam : request.great ? kSpotsOverAGreatBody : kSpots;
  const size_t spot = takeSpot(number, request, std::size(spots));
  showing_.back().offset = spots[spot];
  number.pivot = 0.5f - spots[spot] / (number.size * number.scale);
  number.show();
  number.animator().speed = lookSpeed();
  if (request.size == kCriticalSize) number.animator().enter("critical");

  const float rise = request.great ? row.rise * kGreatRise : row.rise;
  play(tween::move(number, request.position + Vec2(0, rise), 0.2f).ease(Ease::OutExpo));
  after("UncallDamageValue", 0.4f,
        [this, kind = request.kind, held = Handle<Object>(number)] { UncallDamageValue(kind, held.get()); });
}

// The first free one; in a hail of hits, that of the oldest number, which is then no longer drawn. The team's words
// count those over her neighbours too.
size_t DamageValue_Manager_Cntr::takeSpot(Object& number, const NumberRequest& request, size_t spots) {
  std::erase_if(showing_, [&](const Showing& each) {
    return !each.number || !each.number->active() || each.number.get() == &number;
  });
  const Vec2 point = request.position;
  number.pivot = Vec2(0.5f);
  const std::optional<Rect> mine =
      wonByTheTeam(request.kind) && !request.parent ? drawnOf(number) : std::optional<Rect>();
  const auto isHere = [&](const Showing& each) {
    if (glm::distance(each.point, point) < 1) return true;
    if (!mine || each.kind != request.kind || !each.number) return false;
    const std::optional<Rect> theirs = drawnOf(*each.number);
    return theirs && theirs->min.x < mine->max.x + kTeamGap && mine->min.x < theirs->max.x + kTeamGap;
  };
  size_t spot = 0;
  while (std::ranges::any_of(showing_, [&](const Showing& each) { return each.spot == spot && isHere(each); })) ++spot;
  if (spot == spots) {
    const auto oldest = std::ranges::find_if(showing_, isHere);
    oldest->number->text().reveal(0);
    spot = oldest->spot;
    showing_.erase(oldest);
  }
  number.text().reveal(1);
  showing_.push_back({&number, point, spot, request.kind});
  return spot;
}

// Its pivot moves it, so that its rise and its spot stay as they were. Its point is where it was asked for. It stays
// under the row of plates across the top of the screen, which would hide it.
void DamageValue_Manager_Cntr::onUpdate() {
  const Rect inside{kScreen.min + kEdge, kScreen.max - Vec2{kEdge, kTopRow + kEdge}};
  for (const Showing& each : showing_) {
    Object* number = each.number.get();
    if (!number || !number->active()) continue;
    if (fullSpeed_) number->animator().speed = lookSpeed();
    number->pivot = 0.5f - each.offset / (number->size * number->scale);
    const std::optional<Rect> drawn = drawnOf(*number);
    // A number over one who is out of the picture, such as the reserve, stays out of it.
    const Transform parent = number->parent()->screenTransform() * number->parent()->worldTransform().inverse();
    if (!drawn || !kScreen.contains(parent(each.point))) continue;
    Vec2 shift{0};
    for (const int axis : {0, 1}) {
      if (drawn->min[axis] < inside.min[axis])
        shift[axis] = inside.min[axis] - drawn->min[axis];
      else if (drawn->max[axis] > inside.max[axis])
        shift[axis] = inside.max[axis] - drawn->max[axis];
    }
    if (shift == Vec2{0}) continue;
    const Transform screen = number->screenTransform();
    number->pivot -= screen.inverse().direction(shift) / number->size;
  }
}

bool DamageValue_Manager_Cntr::showsOver(const Rect& screen) const {
  return std::ranges::any_of(showing_, [&](const Showing& each) {
    Object* number = each.number.get();
    const std::optional<Rect> drawn = number && number->active() ? drawnOf(*number) : std::nullopt;
    if (!drawn) return false;
    const Rect both = overlap(*drawn, screen);
    return both.size().x > 0 && both.size().y > 0;
  });
}

void DamageValue_Manager_Cntr::fadeAtFullSpeed(bool on) {
  fullSpeed_ = on;
  for (const Showing& each : showing_) {
    if (each.number) each.number->animator().speed = lookSpeed();
  }
}

// Against this frame's time, which was measured before the time scale changed in it. Paused, nothing moves at any
// speed.
float DamageValue_Manager_Cntr::lookSpeed() const {
  const Clock& clock = scene().clock();
  return fullSpeed_ && clock.delta > 0 ? clock.realDelta / clock.delta : 1;
}

void GivesWayToNumbers::onUpdate() {
  const Object* manager = scene().find("Damage_Value_Manager");
  const auto* numbers = manager ? manager->get<DamageValue_Manager_Cntr>() : nullptr;
  const std::optional<Rect> drawn = drawnOf(object());
  const float seconds = scene().clock().realDelta;
  clear_ = numbers && drawn && numbers->showsOver(*drawn) ? 0 : clear_ + seconds;
  const float step = clear_ > kStayingAway ? seconds / kComingBack : -seconds / kGivingWay;
  object().alpha = std::clamp(object().alpha + step, 0.0f, 1.0f);
}

void DamageValue_Manager_Cntr::UncallDamageValue(NumberKind kind, Object* number) {
  if (number) StackDamageValue[kind].giveBack(*number);
}

}  // namespace qv
