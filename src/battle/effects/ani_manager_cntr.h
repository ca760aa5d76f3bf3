// Shows every effect animation of a battle from its pool, and raises and ends the floors.
//
//   Ani_Manager_Cntr::in(scene()).CallAni({Effect::Stun, head, {2, 2}, {}, &object()});
#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "battle/effects/effect.h"
#include "battle/effects/pool.h"
#include "engine/engine.h"

namespace qv {

// Tells an effect from the parts of the unit that it hangs on.
inline constexpr std::string_view kEffectTag = "Effect";

struct EffectRequest {
  Effect effect;
  Vec2 position;  // in the world
  Vec2 scale{0.5f};
  glm::vec3 angle{0};        // degrees about x, y and z
  Object* parent = nullptr;  // which an attached effect follows; a free one ignores it
  bool tall = false;      // struck on a body taller than a princess: a spark marks its edge and leaves its flinch seen
  bool sweeping = false;  // one of a blow's sparks on the whole line at once: small, with a level cut
};

class Ani_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Ani_Manager_Cntr>& ops);
  static Ani_Manager_Cntr& in(Scene& scene);

  // The object shown bears the effect's name. Gives none for a floor whose picture is switched off, and none for a
  // spark where one was shown a moment ago; see kSparksApart.
  Object* CallAni(const EffectRequest& request);
  // Ends a lasting effect. The object leaves its unit, so each bleeding or poisoning needs a request of its own.
  void UncallAni(Effect effect, Object* shown);
  // Makes one object ready, unseen and unheard, and raises no floor.
  void warmUp(Effect effect);
  // What shows now of these effects plays out in real time, as at full speed, however slowly the game then runs: a
  // killing blow's spark bursts and is gone while the fall plays slowed. It is back in the game's time when used again.
  void playOutInRealTime(std::span<const Effect> effects);

 private:
  // One of the effects with a time of their own, while it shows.
  struct Showing {
    Effect effect;
    Handle<Object> shown;
    double since;  // the scene's time when it was asked for
    unsigned use;  // tells this showing from a later one of the same object
  };

  // Whether a blow's spark was shown at that spot so many seconds ago or less.
  bool sparkedWithin(double seconds, Vec2 at) const;
  void raise(Floor floor);
  void lower(Floor floor);
  // What a pooled object keeps from its last showing is set again here. A spark that follows another at once is small.
  void prepare(const EffectRequest& request, bool followUp, Object& shown);
  void end(unsigned use);
  Pool& poolOf(Effect effect) { return StackAni[pictureOf(effect)]; }

  EnumArray<Effect, Pool> StackAni;
  std::vector<Showing> showing_;
  unsigned uses_ = 0;
};

}  // namespace qv
