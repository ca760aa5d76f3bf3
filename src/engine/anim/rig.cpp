#include "engine/anim/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/scene/attributes.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

// A pure tint would leave nothing of a figure that lacks its colour. So it takes only some of the other colours away,
// and shines with its own instead. Black likewise leaves a violet shade of the figure. A tint on its way to black
// shows its dark early, so that a fade that starts slowly still reads from its first frames.
void paintTinted(Brush brush, const Rect& area, const Region& region, float kept = kTintKeeps) {
  constexpr float kShine = 0.8f;
  constexpr Color kDusk{0.85f, 0.6f, 1, 1};
  const Color stored = brush.color;
  const float light = std::max({stored.r, stored.g, stored.b});
  const float darkening = light * light * light;  // the brightest channel goes as its fourth power
  const Color tint{stored.r * darkening, stored.g * darkening, stored.b * darkening, stored.a};
  const auto [least, most] = std::minmax({tint.r, tint.g, tint.b});
  brush.color = blend(tint, blend(kDusk, kWhite, most).withAlpha(tint.a), kept);
  brush.rectangle(area, region.texture, region.uv);
  if (least == most) return;
  brush.color = {tint.r - least, tint.g - least, tint.b - least, tint.a * kShine};
  brush.blend = Blend::Add;
  brush.rectangle(area, region.texture, region.uv);
}

}  // namespace

float vaulting(float reached) {
  constexpr float kFlatness = 6;
  if (reached <= 0 || reached >= 1) return 0;
  return 1 - std::pow(std::abs(2 * reached - 1), kFlatness);
}

Vec2 rootOffset(Moment moment, Reaching reach) {
  Vec2 offset{0};
  const std::vector<Curve>& curves = moment.state->clip->partCurves;
  for (size_t n = 0; n < curves.size(); ++n) {
    if (moment.state->parts[n] != AnimationState::kRoot) continue;
    if (curves[n].channel == Channel::X) offset.x += curves[n].number(moment.time);
    if (curves[n].channel == Channel::Reach) {
      const float reached = curves[n].number(moment.time);
      offset += Vec2{reached * reach.x, vaulting(reached) * reach.y};
    }
    if (curves[n].channel == Channel::Y) offset.y += curves[n].number(moment.time);
  }
  return offset;
}

void Poser::sample(const RigArt& rig, Moment moment, Reaching reach, std::vector<Pose>& poses) {
  poses.assign(rig.parts.size() + 1, {});
  for (size_t n = 0; n < rig.parts.size(); ++n) poses[n + 1].shown = !rig.parts[n].hidden;
  const std::vector<Curve>& curves = moment.state->clip->partCurves;
  for (size_t n = 0; n < curves.size(); ++n) {
    if (moment.state->parts[n] == AnimationState::kNoPart) continue;
    Pose& pose = poses[static_cast<size_t>(moment.state->parts[n] + 1)];
    const Curve& curve = curves[n];
    // A flash that has run on is gone once its own time has passed, though the clip has not yet come so far.
    const float time = curve.momentary ? moment.time + moment.ahead : moment.time;
    const float value = curve.number(time);
    switch (curve.channel) {
      case Channel::X: pose.offset.x += value; break;
      case Channel::Y: pose.offset.y += value; break;
      case Channel::Reach: pose.offset += Vec2{value * reach.x, vaulting(value) * reach.y}; break;
      case Channel::Rotate: pose.angle += value; break;
      case Channel::Scale: pose.scale *= value; break;
      case Channel::ScaleX: pose.scale.x *= value; break;
      case Channel::ScaleY: pose.scale.y *= value; break;
      case Channel::Alpha: pose.alpha *= value; break;
      case Channel::Shown:
        pose.shown = time > moment.time ? curve.staysOn(moment.time, time) : curve.held(time) != 0;
        break;
      default: break;
    }
  }
}

const Poser::Solved& Poser::solve(const RigArt& rig, int part) {
  const auto index = static_cast<size_t>(part + 1);
  Solved& solved = solved_[index];
  if (std::exchange(solved.known, true)) return solved;
  const Pose& pose = poses_[index];
  const Vec2 pivot = part < 0 ? Vec2{0} : rig.parts[index - 1].pivot;
  const Solved above = part < 0 ? Solved{} : solve(rig, rig.parts[index - 1].parent);
  Transform local = Transform::of(pivot + pose.offset, pose.angle, pose.scale);
  local.origin -= local.direction(pivot);
  solved.transform = above.transform * local;
  solved.alpha = pose.shown ? above.alpha * clamp01(pose.alpha) : 0;
  return solved;
}

Transform Poser::place(const RigArt& rig, Moment now, Reaching reach, int part) {
  pose(rig, now, reach);
  return solve(rig, part).transform;
}

void Poser::pose(const RigArt& rig, Moment now, Reaching reach) {
  sample(rig, now, reach, poses_);
  solved_.assign(poses_.size(), {});
}

// None where the part is hidden or faded out.
std::optional<Transform> Poser::placed(const RigArt& rig, int part) {
  const Solved& solved = solve(rig, part);
  if (solved.alpha <= 0) return std::nullopt;
  return solved.transform;
}

void Poser::draw(const Brush& brush, const Controller& controller, Moment now, Moment before, float lingering,
                 Reaching reach, float kept) {
  const RigArt& rig = *controller.rig;
  sample(rig, now, reach, poses_);
  if (lingering > 0 && before.state) {
    sample(rig, before, reach, earlier_);
    for (size_t n = 0; n < poses_.size(); ++n) {
      Pose& pose = poses_[n];
      pose.offset = blend(pose.offset, earlier_[n].offset, lingering);
      // The short way round, so that a finished spin does not unwind.
      pose.angle += std::remainder(earlier_[n].angle - pose.angle, 360.0f) * lingering;
      pose.scale = blend(pose.scale, earlier_[n].scale, lingering);
    }
  }
  solved_.assign(poses_.size(), {});
  const Transform toScreen = brush.toScreen * controller.placement;
  for (size_t n = 0; n < rig.parts.size(); ++n) {
    const RigPart& part = rig.parts[n];
    const Solved& solved = solve(rig, static_cast<int>(n));
    if (!part.region.texture || solved.alpha <= 0) continue;
    const Brush partBrush{brush.list, toScreen * solved.transform, brush.color * kWhite.withAlpha(solved.alpha),
                          part.additive ? Blend::Add : brush.blend, brush.clip};
    paintTinted(partBrush, part.bounds, part.region, kept);
  }
}

Rect Rig::bounds() const { return art() ? Sprite::bounds() : object().rect(); }

void Rig::draw(const Brush& brush) {
  if (art()) return paintTinted(brush, bounds(), art()->region, tintKeeps);
  const Animator& animator = object().animator();
  const Controller* controller = animator.controller_;
  if (!controller || !controller->rig) return;
  Brush scaled = brush;
  scaled.toScreen = brush.toScreen * Transform::of({0, animator.lift / object().scale.y}, 0, Vec2{animator.unit_});
  poser_.draw(scaled, *controller, animator.now_, animator.before_, animator.lingering(), animator.reach(), tintKeeps);
}

void GroundShadow::configure(Attributes& attributes) {
  Sprite::configure(attributes);
  figure_ = attributes.text("of");  // the rig's object, from the shadow's parent; by default that itself
}

void GroundShadow::draw(const Brush& brush) {
  constexpr float kShrinking = 0.25f;  // for each unit of height
  const Object& holder = *object().parent();
  const Object& figure = figure_.empty() ? holder : holder[figure_];
  const Vec2 travel = figure.animator().travel() * (figure_.empty() ? Vec2{1} : figure.scale);
  Brush moved = brush;
  moved.toScreen =
      brush.toScreen * Transform::of({travel.x, 0}, 0, Vec2{1 / (1 + kShrinking * std::max(travel.y, 0.0f))});
  Sprite::draw(moved);
}

}  // namespace qv
