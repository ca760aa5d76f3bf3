// What a princess and an enemy have in common on the field: pools, marks, tints, and the steps of taking a hit.
#pragma once

#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "data/princess_types.h"
#include "units/attack_list.h"
#include "units/marks.h"

namespace qv {

class Battle_Manager_Cntr;
class Camera_Cntr;

enum class UnitStatus { Idle, Stun, Die };
inline constexpr NameRow kUnitStatuses[] = {{"Idle"}, {"Stun"}, {"Die"}};
constexpr const auto& rowsOf(UnitStatus) { return kUnitStatuses; }

// The points of a figure at which effects and numbers appear.
enum class Anchor { DamageValue, Body, Head, Foot, Center, Blood_1, Magic, Attack_Up, Weakness_Analysis };
inline constexpr NameRow kAnchors[] = {{"DamageValue"}, {"Body"},      {"Head"},
                                       {"Foot"},        {"Center"},    {"Blood_1"},
                                       {"Magic"},       {"Attack_Up"}, {"Weakness_Analysis"}};
constexpr const auto& rowsOf(Anchor) { return kAnchors; }

enum class Shake { Short, Middle, Long };
struct ShakeRow {
  std::string_view name;
  float strength;
};
inline constexpr ShakeRow kShakes[] = {{"ShakeShort", 0.1f}, {"ShakeMiddle", 0.3f}, {"ShakeLong", 0.5f}};
constexpr const auto& rowsOf(Shake) { return kShakes; }

// Stamina above this becomes a behaviour point.
inline constexpr float kFullStamina = 1000;

// Clips are drawn for a foe of ordinary size who stands this far away, its drawing reaching this far before its feet.
inline constexpr float kStrikingDistance = 3.2f, kOrdinaryFront = 1.4f;
// About how tall a princess stands, in world units.
inline constexpr float kFigureHeight = 3.4f;

constexpr bool inLine(BattlePosition place) { return place >= BattlePosition::Front && place <= BattlePosition::Back; }
// Where the child "PositionPoint_<name>" of "PositionPoint" lies.
Vec2 standPoint(Scene& scene, std::string_view name);

class Unit : public Component {
 public:
  UnitStatus Status = UnitStatus::Idle;
  bool Status_Guard = false;
  Stats stats;  // as they are now; the tick rebuilds four of them from the record and the marks
  float HP = 0, HP_MAX = 0, ST = 0, Behavior = 0;
  int Gaurd_Count = 0;  // hits that the Invincible mark still absorbs
  int TicCount = 0;
  Marks marks;
  float bulk = 0;      // how much further than an ordinary figure it juts out toward its foes
  float jut = 0;       // how far its drawing at rest reaches before its feet toward its foes, up to a princess's height
  bool great = false;  // taller than the field leaves room for over its head
  bool standsTall = false;  // a head taller than a princess, or more: her lunge stops at its edge

  // What both sides offer by name; call it from the unit's own expose().
  template <class Self>
  static void exposeUnit(Operations<Self>& ops) {
    ops.add("AniSound", &Unit::AniSound);
    ops.add("AniCamera", &Unit::AniCamera);
    ops.add("ChangeColorWhite", &Unit::ChangeColorWhite);
    ops.add("ChangeColorBlack", &Unit::ChangeColorBlack);
    ops.add("ChangeColorRed", &Unit::ChangeColorRed);
    ops.add("DeleteStopSecond", &Unit::DeleteStopSecond);
    ops.add("IE_StopSecond", &Unit::IE_StopSecond);
    ops.add("RemoveBuff", &Unit::RemoveBuff);
    ops.add("SuckBlood", &Unit::SuckBlood);
    ops.add("Talk", &Unit::Talk);
    ops.add("TalkClose", &Unit::TalkClose);
  }

  virtual int number() const = 0;
  virtual BattlePosition& place() = 0;
  virtual void drawAt(int order) { object().order = order; }
  virtual void Hurt(const AttackList& DamageArr) = 0;

  bool dead() const { return Status == UnitStatus::Die; }
  Battle_Manager_Cntr& battle() const { return *BMC; }
  Object& canvas() const { return *CanvasUI; }
  Vec2 anchor(Anchor point) const { return (*anchors_)[rowOf(point).name].worldPosition(); }

  // An effect of the attached kind follows this unit: as its own child, or, for the glow of a buff, on its anchors.
  Object* showEffect(Effect effect, Vec2 position, Vec2 scale, float turn = 0);
  void showGlow(Effect effect, Vec2 position, Vec2 scale);
  void showNumber(NumberKind kind, float amount, int size = 3, std::string text = {});
  void AniSound(std::string_view type);
  void AniCamera(std::string_view type);
  // Skipped while the camera zooms.
  void shakeCamera(Shake shake);

  virtual void ChangeColorWhite() { tint(kWhite); }
  virtual void ChangeColorBlack() { tint(kBlack); }
  void ChangeColorRed() { tint(kHurtTint); }
  void DeleteStopSecond() { stop("IE_StopSecond"); }
  void RemoveBuff();
  void SuckBlood();
  // The bubble closes a while after the last line.
  void Talk(std::string_view str);
  void TalkClose();

 protected:
  static constexpr Color kHurtTint{1, 0, 0, 1};

  // `facing` is 1 for a unit that looks to the right, -1 for one that looks to the left.
  Unit(float facing, float talkSeconds) : facing_(facing), talkSeconds_(talkSeconds) {}
  // For onCreate: `holder` has the children "CanvasUI" and `anchorsName`.
  void bindParts(Object& holder, std::string_view anchorsName);

  // What else shows its speech, if anything does.
  virtual Object* echo() const { return nullptr; }
  // How large the spark of a blow on it is drawn.
  virtual float sparkScale() const { return 1; }
  // Taller than a princess: the cut of a blow on it lies low, under its face.
  virtual bool tall() const { return false; }
  // Where its numbers and words rise from; over a princess they never stand down over her face.
  virtual Vec2 numberPoint() const { return anchor(Anchor::DamageValue); }
  virtual bool numbersOverHead() const { return false; }
  void onUpdate() override {}
  // What hangs under its feet on its canvas (its bars, its badge and its marks) shows whole or not at all. Where a
  // close-up takes it down onto the pad or a plate at the foot of the field, or past the screen's edge, it goes; it
  // fades back in as the camera goes back. Lifted, it would lie over the legs above it.
  void onLateUpdate() override;

  // Steps of the tick.
  void takeStats(const Stats& record);
  bool behaviorFull() const { return Behavior >= stats[Stat::Max_Behavior]; }
  void gainStamina(float amount);
  void regenerateEvery(int ticks);
  void gainHealth(float amount) { HP = std::min(HP + amount, HP_MAX); }
  void endStun();
  // Bleeding or poison: whether it strikes in this tick; and its strike, which stops at 1 health and then ends it.
  bool pulseDue(Mark mark) const;
  void takePulse(Mark mark, float amount);
  // Shows its mark, full, and its lasting effect; and gives that effect back, once, when the mark has run out.
  void beginLasting(Mark mark);
  void endLasting(Mark mark);
  // A body that falls takes its drops and fumes with it, though its marks stay.
  void endEveryLasting();

  // Steps of a hit. Invincibility, evasion and a stun that holds show their word over the unit.
  void absorbHit();
  bool evades(float threshold);
  // The damage after defence, which takes off at most `mostShare` of it; spread by a tenth and rounded up.
  float damageThrough(float damage, float mostShare, float defence);
  // The splash of a hit, or the life that it steals for the attacker, who may be gone.
  void splash(const AttackList& list, Unit* attacker);
  bool resistsStun();
  void beStunned(int level, Vec2 effectOffset = {});
  // A body that falls takes its stun stars with it: neither the burst nor the ring of them circles over the fall.
  void dropStunStars();
  // RemoveBuff and RemoveBehavior look and sound alike.
  void showTheft(Effect effect);
  void hitStop();
  // Strikes at once and dies away, back to its resting colour an eighth of a second after the last one.
  void flash(Color color);
  // What a flash dies away to.
  virtual Color restingTint() const { return kWhite; }
  void cancelFlash() { cancel("ChangeColorWhite"); }
  void tint(Color color, bool everySprite = false);

  // Without the effects that hang on it, which go back to their pools and must keep their colours.
  std::vector<Sprite*> sprites() const;

 private:
  Routine IE_StopSecond();
  Handle<Object>& lastingEffect(Mark mark) { return mark == Mark::Bleeding ? bleedingEffect_ : poisonEffect_; }

  float facing_;
  float talkSeconds_;
  Battle_Manager_Cntr* BMC = nullptr;
  Ani_Manager_Cntr* Ani_Manager = nullptr;
  DamageValue_Manager_Cntr* Damage_Value_Manager = nullptr;
  Object* CanvasUI = nullptr;
  Object* anchors_ = nullptr;
  Object* confusion_ = nullptr;
  Handle<Object> bleedingEffect_, poisonEffect_, stunBurst_;
  float barsAlpha_ = 1;
  std::vector<Object*> barParts_;
  std::array<Object*, 3> footPlates_{};
  Object* damageCanvas_ = nullptr;
  const Camera_Cntr* camera_ = nullptr;
};

}  // namespace qv
