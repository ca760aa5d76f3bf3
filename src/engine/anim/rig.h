// Cut-out figures: posing a rig from a clip, and drawing it.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/gfx/sprite.h"

namespace qv {

// Where an animator stands in one of its states.
struct Moment {
  const AnimationState* state = nullptr;
  float time = 0;
  // How far its momentary tracks have run on ahead of `time`, in the clip's seconds.
  float ahead = 0;
};

// How far a part goes at a `reach` of 1 (x), and how high it rises on the way over those it passes (y), in drawing
// units. The rise is flat-topped: it leaves the ground at once and comes down on the mark.
using Reaching = Vec2;
float vaulting(float reached);

// Where the clip puts the rig's root at that moment, in drawing units.
Vec2 rootOffset(Moment moment, Reaching reach);

// Keeps its working space, so that posing allocates nothing from frame to frame.
// The share of a figure's own colours that a tint leaves, as it usually is.
inline constexpr float kTintKeeps = 0.56f;

class Poser {
 public:
  // Draws `now` in drawing units, with `lingering` (0 to 1) of the pose `before` mixed in.
  // `reach` is how far a part goes at a `reach` of 1, and how high it rises on the way.
  // `kept` is the share of the figure's own colours that a tint leaves.
  void draw(const Brush& brush, const Controller& controller, Moment now, Moment before = {}, float lingering = 0,
            Reaching reach = {}, float kept = kTintKeeps);
  // Where the part with that index is posed at `now`, from its own drawing units to the rig's.
  Transform place(const RigArt& rig, Moment now, Reaching reach, int part);
  // Poses the rig at `now` for `placed`, which then says where each part is and whether it shows.
  void pose(const RigArt& rig, Moment now, Reaching reach);
  std::optional<Transform> placed(const RigArt& rig, int part);

 private:
  struct Pose {
    Vec2 offset{0};
    float angle = 0;
    Vec2 scale{1};
    float alpha = 1;
    bool shown = true;
  };
  struct Solved {
    Transform transform;
    float alpha = 1;
    bool known = false;
  };
  static void sample(const RigArt& rig, Moment moment, Reaching reach, std::vector<Pose>& poses);
  const Solved& solve(const RigArt& rig, int part);

  // The root comes first, then the parts.
  std::vector<Pose> poses_, earlier_;
  std::vector<Solved> solved_;
};

// The Sprite that an Animator adds to its object to show a rig. While it is given a picture, that stands in.
class Rig : public Sprite {
 public:
  // More keeps a darkened figure readable.
  float tintKeeps = kTintKeeps;

  void draw(const Brush& brush) override;
  // Only the object's own rectangle: a clip may take the figure anywhere.
  Rect bounds() const override;

 private:
  Poser poser_;
};

// A sprite that lies under the rig beside it, wherever a clip takes that, and shrinks as it leaves the ground.
class GroundShadow : public Sprite {
 public:
  void draw(const Brush& brush) override;

 protected:
  void configure(Attributes& attributes) override;

 private:
  std::string figure_;
};

}  // namespace qv
