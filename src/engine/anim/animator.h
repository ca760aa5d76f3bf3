// Plays a controller on its object: moves the rig and the objects below, and calls the clips' events by name.
#pragma once

#include "engine/anim/rig.h"

namespace qv {

class Animator : public Component {
 public:
  float speed = 1;
  bool paused = false;
  // Goes on in real time, also at time scale 0.
  bool unscaled = false;
  // The world x at which the figure would have to stand for its blows to land. A clip's `reach` makes up the
  // difference.
  std::optional<float> mark;
  // How high, in world units, a reaching part rises on its way to the mark, over those that stand between.
  float vault = 0;
  // How far over its object the picture is drawn, in world units: a hop that only the eye sees. Where a tap finds the
  // figure, what it carries and what hangs on it stay with the object.
  float lift = 0;
  // While time is slowed, what its clips flash (their `momentary` tracks) fades in real time, as it would at full
  // speed, instead of hanging in the air; the rest of the pose and every event keep the clip's time.
  bool flashesInRealTime = false;

  // Starts it from the beginning. An empty path is no controller.
  void setController(std::string_view path);
  const std::string& controllerPath() const { return path_; }
  const Controller* controller() const { return controller_; }

  // Stays set until a state takes it, on a later frame. An unknown one is ignored.
  void trigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // Enters the state at once.
  void enter(std::string_view state);

  // False as soon as a trigger is set that will take it out of that state.
  bool isIn(std::string_view state) const;
  // How far the clip and the lift have carried the whole rig from its object, in the object's units.
  Vec2 travel() const;
  // The upright rectangle that the named part of its rig covers at this moment, in world units, as the clip has posed
  // it (without the blend from the state before); none if the rig has no such part.
  std::optional<Rect> drawnPart(std::string_view part) const;
  // The same around the part and everything it carries that shows, however deep: a head with its hat, ears and hair.
  std::optional<Rect> drawnWithAllItCarries(std::string_view part) const;
  // The same part's map from its drawing (its bounds in the rig) to the world, turned and all.
  std::optional<Transform> posedPart(std::string_view part) const;
  std::string_view state() const { return now_.state ? std::string_view(now_.state->name) : ""; }

 protected:
  void configure(Attributes& attributes) override;
  void onCreate() override;
  void onShow() override;
  void onHide() override;
  void onUpdate() override;

 private:
  friend class Rig;

  void restart();
  void switchTo(const AnimationState& state);
  void takeTriggers();
  void advance(float seconds);
  void runFlashesOn(float seconds);
  bool fireEvents();
  void moveObjects();
  float lingering() const;
  Reaching reach() const;
  std::optional<Rect> drawn(std::string_view part, bool withCarried) const;
  // From the rig's drawing to the world: its object's place, the lift, the world unit and the clip's placement.
  Transform rigToWorld() const;

  std::string path_;
  const Controller* controller_ = nullptr;
  float unit_ = kWorldUnit;
  bool steady_ = false;
  std::optional<uint64_t> hiddenInFrame_;

  Moment now_, before_;
  float sinceSwitch_ = 0;
  size_t nextEvent_ = 0;
  unsigned switches_ = 0;
  std::vector<std::string> triggers_;
  std::vector<Handle<Object>> targets_;  // of the clip's object curves
};

}  // namespace qv
