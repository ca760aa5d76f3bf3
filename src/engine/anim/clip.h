// Clips and controllers as read from content. docs/animation.md gives the format.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/art.h"
#include "engine/time/ease.h"

namespace qv {

class Resources;

enum class Channel { X, Y, Reach, Rotate, Scale, ScaleX, ScaleY, Alpha, Shown, Fill, Color, Sprite };

// The keys of one channel of one rig part or object.
struct Curve {
  struct Key {
    float time = 0;
    Ease ease = Ease::InOutSine;
    float number = 0;  // for a colour or a sprite, its place in the list below
  };
  std::string target;
  Channel channel = Channel::X;
  std::vector<Key> keys;  // never empty
  std::vector<Color> colors;
  std::vector<std::string> sprites;
  // A flash (a streak, a flare): once it shows, it may run on in real time while the clip is slowed (Animator).
  bool momentary = false;

  float number(float time) const;
  Color color(float time) const;
  // The number of the last key at or before that time, for channels that switch.
  float held(float time) const;
  // Whether a channel that switches is on at `from` and stays on until `to`.
  bool staysOn(float from, float to) const;
  const std::string& sprite(float time) const { return sprites[static_cast<size_t>(held(time))]; }
};

struct AnimationEvent {
  float time = 0;
  std::string operation;
  std::string text;
  float number = 0;
  std::string source;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<Curve> partCurves;
  std::vector<Curve> objectCurves;
  std::vector<AnimationEvent> events;
};

struct AnimationState {
  static constexpr int kRoot = -1, kNoPart = -2;

  std::string name;
  const Clip* clip = nullptr;
  std::vector<int> parts;              // for each of the clip's part curves, the rig's part
  std::vector<AnimationEvent> events;  // its own and the clip's, in order of time
  std::vector<std::string> triggers;
  std::vector<std::string> from;
  bool dropsTrigger = false;
  bool isFinal = false;
  int next = -1;
  float speed = 1;
  float blend = 0;
};

struct Controller {
  const RigArt* rig = nullptr;
  Transform placement;  // of the rig on its object, in drawing units
  std::vector<AnimationState> states;
  size_t start = 0;

  // Read once a game. None if it is missing or has no state; faults are reported with their file and line.
  static const Controller* load(Resources& resources, std::string_view path);
  // The same for the clips written inside an object's element.
  static const Controller* inlined(Resources& resources, pugi::xml_node element);

  const AnimationState* find(std::string_view name) const;
  // The state that the trigger leads to from `current`, if any.
  const AnimationState* follow(const AnimationState& current, std::string_view trigger) const;
  // Whether a trigger that cannot be taken now stays set.
  bool keeps(std::string_view trigger) const;
};

}  // namespace qv
