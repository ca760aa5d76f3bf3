#include "battle/effects/damage_value_manager_cntr.h"

#include "shell/camera_cntr.h"
#include "shell/system_manager_cntr.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

namespace qv {
namespace {

constexpr int kCriticalSize = 6;
constexpr int kUsualSize = 3;    // for which the spots are drawn
constexpr float kNumberGap = 6;  // in pixels, between two numbers at one point
// Where, in pixels from its point, a number is written while earlier ones still show there.
constexpr Vec2 kSpots[] = {{0, 0}, {22, 58}, {-22, -58}, {-16, 116}, {18, -116}};
// Over a great body they stand side by side above its head, never down over its face.
constexpr Vec2 kSpotsOverAGreatBody[std::size(kSpots)] = {{0, 0}, {-124, 10}, {124, 10}, {-62, 60}, {62, 60}};
constexpr float kGreatRise = 0.35f;  // of a number's rise: there is little room above a great head
// A level or experience is won by the whole team at once, and its words are wider than the room between two
// princesses: they stand one under the other, down from the top of the screen, never up into its bar.
constexpr Vec2 kSpotsOfTheTeam[std::size(kSpots)] = {{0, 0}, {0, -56}, {0, -112}, {0, -168}, {0, -224}};
// On her panel of the pad they stand side by side from her portrait across the panel, never up over its top edge onto
// the marks of the princess who stands above it.
constexpr Vec2 kSpotsOnAPanel[std::size(kSpots)] = {{0, 0}, {66, 0}, {132, 0}, {198, 0}, {33, -26}};
constexpr float kTeamGap = 12;  // in pixels, between the words of two princesses side by side
constexpr float kEdge = 8;      // in pixels, between a number and the screen's edge
// In real seconds: how quickly a word fades under a number, how long it waits once the number has passed, and how
// slowly it comes back.
constexpr float kGivingWay = 0.05f, kStayingAway = 0.25f, kComingBack = 0.15f;

bool wonByTheTeam(NumberKind kind) { return kind == NumberKind::Exp; }

// The rectangle of its letters, in its own units.
std::optional<Rect> lettersOf(Object& number) {
  const std::vector<Rect> lines = number.text().lineRects();
  if (lines.empty()) return std::nullopt;
  Rect drawn = lines.front();
  for (const Rect& line : lines) drawn = around(drawn, line);
  return drawn;
}

// The rectangle of its letters on the screen.
std::optional<Rect> drawnOf(Object& number) {
  const std::optional<Rect> letters = lettersOf(number);
  return letters ? std::optional(number.screenTransform().bounds(*letters)) : std::nullopt;
}

Rect around(Vec2 middle, Vec2 extent) { return {middle - extent / 2.0f, middle + extent / 2.0f}; }

// What moves a rectangle on the screen into that room, or as far into it as it goes.
Vec2 shiftInto(const Rect& drawn, const Rect& room) {
  Vec2 shift{0};
  for (const int axis : {0, 1}) {
    if (drawn.min[axis] < room.min[axis])
      shift[axis] = room.min[axis] - drawn.min[axis];
    else if (drawn.max[axis] > room.max[axis])
      shift[axis] = room.max[axis] - drawn.max[axis];
  }
  return shift;
}

// Where a number may stand on the screen: under the row across its top, and under the wave's count where it lies
// across the number's way.
Rect roomFor(const Rect& way, const std::optional<Rect>& band) {
  Rect room{kScreen.min + kEdge, kScreen.max - Vec2{kEdge, kTopRow + kEdge}};
  if (band && band->min.x < way.max.x && way.min.x < band->max.x)
    room.max.y = std::min(room.max.y, band->min.y - kEdge);
  return room;
}

}  // namespace

DamageValue_Manager_Cntr& DamageValue_Manager_Cntr::in(Scene& scene) {
  return scene["Damage_Value_Manager"].require<DamageValue_Manager_Cntr>();
}

void DamageValue_Manager_Cntr::CallDamageValue(const NumberRequest& request) {
  const NumberRow& row = rowOf(request.kind);
  Object& number = StackDamageValue[request.kind].take(scene(), row.look);
  number.attachTo(request.parent ? request.parent : CanvasDamage_Transform);
  number.scale = Vec2(static_cast<float>(request.size) * shareOfTheZoom(number));
  number.text().set(request.text.empty() ? std::to_string(toInt(std::ceil(request.amount))) : request.text);
  number.setWorldPosition(request.position);
  const auto& spots = wonByTheTeam(request.kind) ? kSpotsOfTheTeam
                      : request.parent           ? kSpotsOnAPanel
                      : request.great            ? kSpotsOverAGreatBody
                                                 : kSpots;
  const float rise = request.great ? row.rise * kGreatRise : row.rise;
  const Vec2 offset = takeSpot(number, request, spots, rise);
  number.pivot = 0.5f - offset / (number.size * number.scale);
  number.show();
  number.animator().speed = lookSpeed();
  // It swings about its point, which would carry one written away from it across its neighbours.
  if (request.size == kCriticalSize) number.animator().enter(offset == Vec2{0} ? "critical" : "critical aside");

  play(tween::move(number, request.position + Vec2(0, rise), 0.2f).ease(Ease::OutExpo));
  after("UncallDamageValue", 0.4f,
        [this, kind = request.kind, held = Handle<Object>(number)] { UncallDamageValue(kind, held.get()); });
}

// Where a new number may be written among those that still show: which of them stand at its point (or, for the
// team's words, beside it), which of the spots are free of them, and which keep it under the top of the screen.
class DamageValue_Manager_Cntr::SpotSearch {
 public:
  SpotSearch(const DamageValue_Manager_Cntr& manager, Object& number, const NumberRequest& request,
             std::span<const Vec2> spots, float rise);

  // The first free one that keeps it under the top of the screen and over its foot where it will have risen to. Under
  // the top of the screen the spots below it come first: each spot also stands mirrored, after them all. Over a
  // princess none stands below her point, where her face is: they all rise over it, and the top of the screen at most
  // pushes them down onto it. On a panel of the pad they stand only as drawn, beside one another.
  std::optional<size_t> firstThatFits() const {
    const bool mirrored = !request_.overHead && !request_.parent;
    return firstFree(mirrored ? 2 * spots_.size() : spots_.size(), [&](size_t spot) { return fits(spot); });
  }
  // With no room over her head, the top of the screen would push them all down onto one another: a number then stands
  // beside the first, as over a great body.
  std::optional<size_t> besideTheFirst() {
    if (!request_.overHead || wonByTheTeam(request_.kind) || spots_.data() != std::data(kSpots)) return std::nullopt;
    spots_ = kSpotsOverAGreatBody;
    const std::optional<size_t> chosen = firstFree(spots_.size(), [](size_t spot) { return spot > 0; });
    if (!chosen) spots_ = kSpots;
    return chosen;
  }
  // Any free one, wherever it takes the number.
  std::optional<size_t> anyFree() const {
    return firstFree(spots_.size(), [](size_t) { return true; });
  }
  // In a hail of hits, the oldest number here, which gives up its spot.
  std::vector<Showing>::iterator oldest(std::vector<Showing>& showing) const {
    return std::ranges::find_if(showing, [&](const Showing& each) { return isHere(each); });
  }

  Vec2 offsetOf(size_t spot) const {
    const Vec2 drawnAt = spots_[spot % spots_.size()] * apart_;
    if (request_.overHead) return Vec2{drawnAt.x, std::abs(drawnAt.y)};
    return spot < spots_.size() ? drawnAt : Vec2{drawnAt.x, -drawnAt.y};
  }
  Vec2 extent() const { return extent_; }

 private:
  bool atItsPoint(const Showing& each) const { return glm::distance(each.point, request_.position) < 1; }
  // At its point, or one of the team's words beside it, also of a neighbour.
  bool isHere(const Showing& each) const {
    if (atItsPoint(each)) return true;
    if (!mine_ || each.kind != request_.kind || !each.number) return false;
    const std::optional<Rect> theirs = drawnOf(*each.number);
    return theirs && theirs->min.x < mine_->max.x + kTeamGap && mine_->min.x < theirs->max.x + kTeamGap;
  }
  bool isFree(size_t spot) const {
    const Rect box = around(offsetOf(spot), extent_);
    return std::ranges::none_of(showing_, [&](const Showing& each) {
      if (!isHere(each)) return false;
      return each.spot == spot || (atItsPoint(each) && crosses(box, around(each.offset, each.extent)));
    });
  }
  bool fits(size_t spot) const {
    number_.pivot = 0.5f - offsetOf(spot) / (number_.size * number_.scale);
    const std::optional<Rect> drawn = drawnOf(number_);
    number_.pivot = Vec2(0.5f);
    if (!drawn) return true;
    const Rect room = roomFor(around(*drawn, {drawn->min + risen_, drawn->max + risen_}), band_);
    return drawn->min.y + risen_.y >= room.min.y && drawn->max.y + risen_.y <= room.max.y;
  }
  template <class Wanted>
  std::optional<size_t> firstFree(size_t count, Wanted wanted) const {
    for (size_t spot = 0; spot < count; ++spot) {
      if (isFree(spot) && wanted(spot)) return spot;
    }
    return std::nullopt;
  }

  const std::vector<Showing>& showing_;
  Object& number_;
  const NumberRequest& request_;
  std::span<const Vec2> spots_;
  Vec2 extent_{0};
  std::optional<Rect> mine_;  // the team's words, on the screen
  float apart_ = 1;
  Vec2 risen_{0};  // on the screen
  std::optional<Rect> band_;
};

// The spots lie further apart for a critical number, which is twice as large.
DamageValue_Manager_Cntr::SpotSearch::SpotSearch(const DamageValue_Manager_Cntr& manager, Object& number,
                                                 const NumberRequest& request, std::span<const Vec2> spots, float rise)
    : showing_(manager.showing_), number_(number), request_(request), spots_(spots) {
  const std::optional<Rect> letters = lettersOf(number);
  extent_ = letters ? letters->size() * number.scale + kNumberGap : Vec2{0};
  if (wonByTheTeam(request.kind) && !request.parent) mine_ = drawnOf(number);
  int largest = request.size;
  for (const Showing& each : showing_) {
    if (atItsPoint(each)) largest = std::max(largest, each.size);
  }
  apart_ = std::max(1.0f, static_cast<float>(request.size + largest) / (2 * kUsualSize));
  const Transform toScreen = number.parent()->screenTransform() * number.parent()->worldTransform().inverse();
  risen_ = toScreen(request.position + Vec2{0, rise}) - toScreen(request.position);
  const System_Manager_Cntr* system = manager.system_;
  if (system && !system->waveCountRead()) band_ = system->waveBand();
}

// Clear of the others at its point, as far as it goes. The team's words count those over her neighbours too.
Vec2 DamageValue_Manager_Cntr::takeSpot(Object& number, const NumberRequest& request, std::span<const Vec2> spots,
                                        float rise) {
  std::erase_if(showing_, [&](const Showing& each) {
    return !each.number || !each.number->active() || each.number.get() == &number;
  });
  number.pivot = Vec2(0.5f);
  SpotSearch search(*this, number, request, spots, rise);
  std::optional<size_t> chosen = search.firstThatFits();
  if (!chosen) chosen = search.besideTheFirst();
  if (!chosen) chosen = search.anyFree();
  size_t spot = chosen.value_or(0);
  Vec2 offset = search.offsetOf(spot);
  if (!chosen) {
    const auto oldest = search.oldest(showing_);
    oldest->number->text().reveal(0);
    spot = oldest->spot;
    offset = oldest->offset;
    showing_.erase(oldest);
  }
  number.text().reveal(1);
  showing_.push_back({&number, request.position, spot, request.kind, offset, search.extent(), request.size});
  return offset;
}

void DamageValue_Manager_Cntr::onUpdate() {
  if (!fullSpeed_) return;
  for (const Showing& each : showing_) {
    if (each.number && each.number->active()) each.number->animator().speed = lookSpeed();
  }
}

// Its pivot moves it, so that its rise and its spot stay as they were. Its point is where it was asked for. After the
// tweens, as it will be drawn: its rise and the camera move it in the frame, after the updates. It keeps under the
// wave's count until that has been read, and then the count gives way to it: pushed further down, it would stand over
// the faces of a close-up.
void DamageValue_Manager_Cntr::onLateUpdate() {
  if (showing_.empty()) return;
  const std::optional<Rect> band = system_ ? system_->waveBand() : std::nullopt;
  // Once read, it gives way to a number that would stand there, which keeps under it until it has begun to go.
  const bool mayGiveWay = band && system_->waveCountRead() && !system_->waveGivingWay();
  const std::optional<Rect> held = band && (mayGiveWay || !system_->waveCountRead()) ? band : std::nullopt;
  bool givesWay = false;
  for (const Showing& each : showing_) {
    Object* number = each.number.get();
    if (!number || !number->active()) continue;
    number->scale = Vec2(static_cast<float>(each.size) * shareOfTheZoom(*number));
    number->pivot = 0.5f - each.offset / (number->size * number->scale);
    const std::optional<Rect> drawn = drawnOf(*number);
    // A number over one who is out of the picture, such as the reserve, stays out of it. One over a head that a
    // close-up takes up past the top of the screen comes down into it.
    const Transform parent = number->parent()->screenTransform() * number->parent()->worldTransform().inverse();
    const Vec2 point = parent(each.point);
    if (!drawn || point.x < kScreen.min.x || point.x > kScreen.max.x || point.y < kScreen.min.y) continue;
    if (mayGiveWay) {
      const Vec2 free = shiftInto(*drawn, roomFor(*drawn, std::nullopt));
      givesWay = givesWay || crosses({drawn->min + free, drawn->max + free}, *band);
    }
    const Vec2 shift = shiftInto(*drawn, roomFor(*drawn, held));
    if (shift == Vec2{0}) continue;
    const Transform screen = number->screenTransform();
    number->pivot -= screen.inverse().direction(shift) / number->size;
  }
  if (givesWay) system_->waveMessageGivesWay();
}

// A close-up would blow the numbers up with the field, over the faces it comes close to: they keep the size that
// they have at rest.
float DamageValue_Manager_Cntr::shareOfTheZoom(const Object& number) const {
  if (!camera_ || number.parent() != CanvasDamage_Transform) return 1;
  const float rest = camera_->restingView().size().y / 2;
  return rest > 0 ? std::min(1.0f, camera_->camera().size / rest) : 1;
}

void DamageValue_Manager_Cntr::onCreate() {
  CanvasDamage_Transform = &scene()["CanvasDamage"];
  const Object* eye = scene().locate("MainCamera");
  camera_ = eye ? eye->get<Camera_Cntr>() : nullptr;
  const Object* system = scene().locate("System_Manager");
  system_ = system ? system->get<System_Manager_Cntr>() : nullptr;
}

bool DamageValue_Manager_Cntr::showsOver(const Rect& screen) const {
  return std::ranges::any_of(showing_, [&](const Showing& each) {
    Object* number = each.number.get();
    const std::optional<Rect> drawn = number && number->active() ? drawnOf(*number) : std::nullopt;
    if (!drawn) return false;
    return crosses(*drawn, screen);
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
