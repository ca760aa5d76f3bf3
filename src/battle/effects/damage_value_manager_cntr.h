// The numbers and words that pop up over a unit, or over her portrait on the battle pad.
//
//   DamageValue_Manager_Cntr::in(scene()).CallDamageValue({NumberKind::Heal, 120, head});
#pragma once

#include <span>

#include "battle/effects/pool.h"
#include "data/enums.h"
#include "engine/engine.h"

namespace qv {

class Camera_Cntr;
class System_Manager_Cntr;

// In pixels: the row of the stage, the potions and the pause button across the top of the screen, which would hide a
// number or a mark under it.
inline constexpr float kTopRow = 80;

enum class NumberKind {
  Normal,
  Normal_Support,
  Heal,
  Heal_Support,
  Avoid,
  Avoid_Support,
  Stun_Resist,
  Stun_Resist_Support,
  Stun,
  Stun_Support,
  Invincible,
  Invincible_Support,
  Exp,
  Exp_Support,
  Bleeding,
  Bleeding_Support,
  Poison,
  Poison_Support,
};

struct NumberRow {
  std::string_view name;
  std::string_view look;  // its template
  float rise;             // in world units; on the pad, in the pad's
};

inline constexpr NumberRow kNumbers[] = {
    {"Normal", "Number/Normal_Damage_Value", 2},
    {"Normal_Support", "Number/Normal_Damage_Value", 2},
    {"Heal", "Number/Heal_Damage_Value", 2},
    {"Heal_Support", "Number/Heal_Damage_Value", 2},
    {"Avoid", "Number/Avoid_Damage_Value", 2},
    {"Avoid_Support", "Number/Avoid_Damage_Value", 2},
    {"Stun_Resist", "Number/Stun_Resist_Damage_Value", 3},
    {"Stun_Resist_Support", "Number/Stun_Resist_Damage_Value", 2},
    {"Stun", "Number/Stun_Damage_Value", 3},
    {"Stun_Support", "Number/Stun_Damage_Value", 2},
    {"Invincible", "Number/Invincible_Damage_Value", 3},
    {"Invincible_Support", "Number/Invincible_Damage_Value", 2},
    {"Exp", "Number/Exp_Damage_Value", 4},
    {"Exp_Support", "Number/Exp_Damage_Value", 8},
    {"Bleeding", "Number/Normal_Damage_Value", -1},
    {"Bleeding_Support", "Number/Normal_Damage_Value", -1},
    {"Poison", "Number/Poison_Damage_Value", -0.5f},
    {"Poison_Support", "Number/Poison_Damage_Value", -0.5f},
};
constexpr const auto& rowsOf(NumberKind) { return kNumbers; }

// The twin of a kind that shows on the Support or Tag panel.
constexpr NumberKind onPanel(NumberKind kind) { return static_cast<NumberKind>(indexOf(kind) | 1); }

struct NumberRequest {
  NumberKind kind;
  float amount = 0;          // shown rounded up
  Vec2 position;             // as worldPosition() gives it: for a number on the pad, that of an object of the pad
  int size = 3;              // 2 is small, 6 a critical hit
  Object* parent = nullptr;  // none is the damage canvas; any other is the pad's, where they stand side by side
  std::string text = {};     // shown instead of the amount
  bool great = false;        // over a great body: it rises less, and numbers at one point stand side by side
  bool overHead = false;     // every spot stands over its point, never under it, also under the top of the screen
};

class DamageValue_Manager_Cntr : public Component {
 public:
  static DamageValue_Manager_Cntr& in(Scene& scene);

  void CallDamageValue(const NumberRequest& request);
  // Makes one object ready, unseen.
  void warmUp(NumberKind kind) { StackDamageValue[kind].warmUp(scene(), rowOf(kind).look); }
  // Whether a number now shows over that rectangle of the screen, which a banner then leaves to it.
  bool showsOver(const Rect& screen) const;
  // While the last kill's fall plays slowed, every number flashes and fades as at full speed, those that show and those
  // that come, so that none stands over the fall for seconds. Their places, rises and times stay the game's.
  void fadeAtFullSpeed(bool on);

 private:
  struct Showing {
    Handle<Object> number;
    Vec2 point;
    size_t spot;
    NumberKind kind;
    Vec2 offset{0};  // of its spot, in pixels
    Vec2 extent{0};  // of its letters, in pixels
    int size = 3;
  };
  class SpotSearch;

  void onCreate() override;
  void onUpdate() override;
  // Keeps every number whole inside the screen, under its top row and, until it has been read, under the wave's
  // count, also when the camera zooms or pans while it shows.
  void onLateUpdate() override;
  // What of its size it keeps under the camera's zoom.
  float shareOfTheZoom(const Object& number) const;
  // Of their flash and fade, against the game's time.
  float lookSpeed() const;
  // Gives its offset from its point.
  Vec2 takeSpot(Object& number, const NumberRequest& request, std::span<const Vec2> spots, float rise);
  void UncallDamageValue(NumberKind kind, Object* number);

  Object* CanvasDamage_Transform = nullptr;
  const Camera_Cntr* camera_ = nullptr;
  System_Manager_Cntr* system_ = nullptr;
  EnumArray<NumberKind, Pool> StackDamageValue;
  std::vector<Showing> showing_;
  bool fullSpeed_ = false;
};

// A word that fades while a number shows over it and comes back once the number has gone, such as the title of a
// panel of the pad, over which the numbers of her portrait rise. It stays away a moment after one has passed, so that
// a number rising across it does not make it blink.
class GivesWayToNumbers : public Component {
 private:
  void onUpdate() override;

  float clear_ = 1;  // real seconds since a number was last over it
};

}  // namespace qv
