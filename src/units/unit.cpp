/*
 * Holds the fighting parts that units of both sides share: effects and numbers, speech, stamina,
 * lasting wounds, stun, hit stop and flashes. bindParts has to run first, since the other methods
 * use the managers, canvas and anchors it stores without checking them. Lasting wounds pass
 * through marks: beginLasting starts effect and mark, pulseDue and takePulse spend health by
 * TicCount, and endLasting takes the effect away.
 */
#include "units/unit.h"

#include "battle/battle_manager_cntr.h"
#include "battle/effects/whole_in_close_ups.h"
#include "shell/camera_cntr.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr int kPulseTicks = 20;

Effect lastingEffectOf(Mark mark) { return mark == Mark::Bleeding ? Effect::Bleeding : Effect::Poison; }

// An effect is skipped with everything under it, so tinting the unit leaves the effects attached
// to it in their own colours.
void gatherSprites(const Object& part, std::vector<Sprite*>& found) {
  if (part.tag == kEffectTag) return;
  if (auto* sprite = part.get<Sprite>()) found.push_back(sprite);
  for (const Object* child : part.children()) gatherSprites(*child, found);
}

// What stands across the foot of the field: the pad's two panels, the plate of a skill's name, and on the canvas of
// the numbers, where it comes with its boss, the plate of a boss's name.
constexpr std::string_view kFootPlates[] = {"CanvasPad/Support", "CanvasPad/Tager",
                                            "CanvasSkillPortrait/SkillLow/Band"};
constexpr std::string_view kBossPlate = "BossBanner/Low/Face/Band";
// Its bars and its badge of behaviour points, which with its marks go as one where they would be cut.
constexpr std::string_view kBarParts[] = {"Slider_HP",         "Slider_ST",         "Slider_EXP",  "Img_Behavior",
                                          "Img_Behavior_Edge", "Img_Behavior_Ring", "Txt_Behavior"};

}  // namespace

Vec2 standPoint(Scene& scene, std::string_view name) {
  return scene["PositionPoint"][fmt::format("PositionPoint_{}", name)].worldPosition();
}

void Unit::bindParts(Object& holder, std::string_view anchorsName) {
  BMC = &Battle_Manager_Cntr::in(scene());
  Ani_Manager = &Ani_Manager_Cntr::in(scene());
  Damage_Value_Manager = &DamageValue_Manager_Cntr::in(scene());
  CanvasUI = &holder["CanvasUI"];
  anchors_ = &holder[anchorsName];
  confusion_ = &canvas()["Status_Mark/Ani_Confusion"];
  marks.bind(canvas()["Status_Mark"]);
  // Scenes may lack some of these plates, the damage canvas or the camera; each is kept as null
  // and tested where it is used.
  for (size_t n = 0; n < footPlates_.size(); ++n) footPlates_[n] = scene().locate(kFootPlates[n]);
  damageCanvas_ = scene().locate("CanvasDamage");
  const Object* eye = scene().locate("MainCamera");
  camera_ = eye ? eye->get<Camera_Cntr>() : nullptr;
  // Units do not all have every bar, so those missing are passed over.
  for (const std::string_view name : kBarParts) {
    if (Object* part = canvas().child(name)) barParts_.push_back(part);
  }
  for (Object* mark : marks.icons()) barParts_.push_back(mark);
}

void Unit::onLateUpdate() {
  // At rest, and as the camera shakes, they stand where they are drawn to stand.
  const bool closeUp = camera_ && camera_->inCloseUp();
  // After a close-up this goes on running until the bars have faded back to exactly 1; only then
  // is there nothing left to do.
  if (!closeUp && barsAlpha_ == 1) return;
  std::optional<Rect> drawn;
  for (const Object* part : barParts_) {
    if (!part->shown()) continue;
    const Rect seen = part->seenOnScreen();
    // The first visible part starts the rectangle with itself, so that the origin is not drawn
    // into it.
    drawn = around(drawn.value_or(seen), seen);
  }
  bool whole = true;
  if (drawn && closeUp) {
    const Rect inside{kScreen.min + kCloseUpEdge, kScreen.max - kCloseUpEdge};
    whole = inside.contains(drawn->min) && inside.contains(drawn->max);
    std::array<const Object*, std::size(kFootPlates) + 1> plates{};
    std::ranges::copy(footPlates_, plates.begin());
    // Looked up each time, because this plate may come after the unit was bound.
    plates.back() = damageCanvas_ ? damageCanvas_->child(kBossPlate) : nullptr;
    for (const Object* plate : plates) {
      if (!whole || !plate || !plate->shown()) continue;
      const Rect seen = plate->seenOnScreen();
      // The plate is widened by the edge on all sides, so the bars give way a little before they
      // touch it.
      whole = !crosses(*drawn, {seen.min - kCloseUpEdge, seen.max + kCloseUpEdge});
    }
  }
  barsAlpha_ = wholeAgain(barsAlpha_, whole, scene().clock().realDelta);
  for (Object* part : barParts_) part->alpha = barsAlpha_;
}

Object* Unit::showEffect(Effect effect, Vec2 position, Vec2 scale, float turn) {
  return Ani_Manager->CallAni({effect, position, scale, {0, 0, turn}, &object()});
}

// Hangs on the anchors instead of on the unit's own object, as showEffect does.
void Unit::showGlow(Effect effect, Vec2 position, Vec2 scale) {
  Ani_Manager->CallAni({effect, position, scale, {}, anchors_});
}

void Unit::showNumber(NumberKind kind, float amount, int size, std::string text) {
  Damage_Value_Manager->CallDamageValue(
      {kind, amount, numberPoint(), size, nullptr, std::move(text), great, numbersOverHead()});
}

void Unit::AniSound(std::string_view type) {
  if (!type.empty()) playGameSound(scene(), type);
}

void Unit::AniCamera(std::string_view type) {
  if (const std::optional<Shake> shake = named<Shake>(type)) shakeCamera(*shake);
}

void Unit::shakeCamera(Shake shake) {
  // The camera plays it, so that it also dies away when this unit does not outlive it.
  Camera_Cntr& camera = Camera_Cntr::in(scene());
  // No shake starts during a zoom, as both would move the same camera.
  if (!camera.zooming()) camera.play(tween::shake(camera.camera(), Vec2{rowOf(shake).strength}, 0.1f));
}

void Unit::Talk(std::string_view str) {
  // Drops the timer of an earlier line, which would otherwise close this one too soon.
  cancel("TalkClose");
  for (const Object* speaker : {CanvasUI, echo()}) {
    if (!speaker) continue;
    (*speaker)["Chat/ChatText"].text().set(str);
    (*speaker)["Chat"].show();
  }
  after("TalkClose", talkSeconds_, [this] { TalkClose(); });
}

void Unit::TalkClose() {
  for (const Object* speaker : {CanvasUI, echo()}) {
    if (speaker) (*speaker)["Chat"].hide();
  }
}

void Unit::RemoveBuff() {
  showTheft(Effect::RemoveBuff);
  marks.emptyBuffs();
}

void Unit::showTheft(Effect effect) {
  showEffect(effect, anchor(Anchor::Body), {facing_, 1});
  AniSound("RemoveBuff");
}

void Unit::SuckBlood() {
  showEffect(Effect::Suck_Blood, anchor(Anchor::Foot), {2 * facing_, 2});
  gainHealth(stats[Stat::Blood_Damage]);
  showNumber(NumberKind::Heal, stats[Stat::Blood_Damage]);
}

void Unit::takeStats(const Stats& record) {
  stats = record;
  HP = HP_MAX = record[Stat::Max_HP];
  ST = 0;
  Behavior = record[Stat::Start_Behavior];
}

// Only going beyond full earns a behaviour point, and the surplus is lost: were full 100, 98 plus
// 5 would leave 0, not 3. A stunned unit gains nothing.
void Unit::gainStamina(float amount) {
  if (Status != UnitStatus::Stun) ST += amount;
  if (ST > kFullStamina) {
    ST = 0;
    Behavior += 1;
  }
}

void Unit::regenerateEvery(int ticks) {
  if (TicCount % ticks == 0 && !dead()) gainHealth(stats[Stat::HP_Regen]);
}

void Unit::endStun() {
  Status = UnitStatus::Idle;
  confusion_->hide();
  marks.show(Mark::Stun, false);
}

bool Unit::pulseDue(Mark mark) const { return marks.fill(mark) > 0 && TicCount % kPulseTicks == 0 && !dead(); }

// Lasting damage does not kill. With 12 health a pulse of 15 leaves 1 and empties the mark, which
// ends the wound.
void Unit::takePulse(Mark mark, float amount) {
  HP -= amount;
  if (HP <= 1) {
    HP = 1;
    marks.setFill(mark, 0);
  }
}

// A second infliction keeps the effect already showing and only renews the mark, so effects do not
// stack.
void Unit::beginLasting(Mark mark) {
  Handle<Object>& effect = lastingEffect(mark);
  const Vec2 scale{mark == Mark::Bleeding ? 2.f : 1.f};
  if (!effect)
    effect = Ani_Manager->CallAni({lastingEffectOf(mark), anchor(Anchor::Body), scale, {}, anchors_->parent()});
  marks.inflict(mark);
}

void Unit::endLasting(Mark mark) {
  // The handle is cleared as it is read, so repeated calls are harmless; runLasting makes one on
  // every run without the mark.
  if (Object* effect = std::exchange(lastingEffect(mark), nullptr).get()) {
    Ani_Manager->UncallAni(lastingEffectOf(mark), effect);
  }
}

void Unit::endEveryLasting() {
  for (const Mark mark : {Mark::Bleeding, Mark::Poison}) endLasting(mark);
}

void Unit::absorbHit() {
  showNumber(NumberKind::Invincible, 0, 2, "Invincible");
  // With two shields the first hit leaves one and the mark stays; the second takes the last and
  // removes the mark at once, without waiting for it to run out.
  if (--Gaurd_Count > 0) return;
  marks.setFill(Mark::Invincible, 0);
  marks.show(Mark::Invincible, false);
}

// A tie evades: a threshold of 30 escapes a draw of 30 but not 31. A stunned unit is hit without a
// draw.
bool Unit::evades(float threshold) {
  if (Status == UnitStatus::Stun || threshold < static_cast<float>(random().draw(1, 101))) return false;
  showNumber(NumberKind::Avoid, 0, 3, "Avoid");
  return true;
}

// Defence takes off at most mostShare of the blow. With damage 100, a share of 0.8 and defence 90,
// 80 goes and 20 is left, which the random spread turns into roughly 18 to 22. Rounding up makes
// any positive blow cost at least 1.
float Unit::damageThrough(float damage, float mostShare, float defence) {
  return std::ceil(random().between(0.9f, 1.1f) * (damage - std::min(mostShare * damage, defence)));
}

void Unit::splash(const AttackList& list, Unit* attacker) {
  if (list.lifeSteal) {
    showEffect(Effect::Blood, anchor(Anchor::Body) + Vec2{facing_, 0}, {2, -2 * facing_}, 90);
    // The attacker may be gone by now, and then the blood shows but nobody is healed.
    if (attacker) attacker->SuckBlood();
  } else {
    // A sweep sparks on the whole line at once, so on each it keeps low, about the hips, under every face.
    constexpr float kSweepHeight = 0.55f;  // of the spark's usual height
    const Vec2 feet = anchor(Anchor::Foot), usual = anchor(Anchor::Blood_1);
    const Vec2 at = list.sweeping ? feet + (usual - feet) * kSweepHeight : usual;
    const float spark = 0.5f * sparkScale();
    Ani_Manager->CallAni(
        {Effect::Blood_1, at, {spark * facing_, spark}, {0, 0, 20 * facing_}, &object(), tall(), list.sweeping});
  }
}

// Here a tie fails, unlike in evades: 30 resists a draw of 29 but not 30.
bool Unit::resistsStun() { return stats[Stat::Stun_Reg] > static_cast<float>(random().draw(1, 101)); }

// Does not ask whether the unit is dead or resists; the caller settles both first, since this
// overwrites Status. The burst is kept so that dropStunStars can call it back early.
void Unit::beStunned(int level, Vec2 effectOffset) {
  Status = UnitStatus::Stun;
  marks.inflict(Mark::Stun, level);
  confusion_->show();
  showNumber(NumberKind::Stun, 0, 3, "Stun");
  stunBurst_ = showEffect(Effect::Stun, anchor(Anchor::Head) + effectOffset, {2, 2});
  AniSound("Stun");
}

void Unit::dropStunStars() {
  confusion_->hide();
  // Once its time is up the burst goes back to its pool, and may since burst over another.
  Object* burst = std::exchange(stunBurst_, nullptr).get();
  if (burst && burst->parent() == &object()) Ani_Manager->UncallAni(Effect::Stun, burst);
}

// Stops a running halt before starting anew, so that the end of an earlier one does not cut this
// one short.
void Unit::hitStop() {
  DeleteStopSecond();
  start("IE_StopSecond", IE_StopSecond());
}

Routine Unit::IE_StopSecond() {
  scene().setTimeScale(0.01f);
  co_await seconds(0.0003f);
  // A scale of 0 set in the meantime is left alone, so that this does not set a halted scene going
  // again.
  if (scene().timeScale() != 0) scene().setTimeScale(1);
}

// Full colour at once, three fifths of the way back to the resting tint after 0.06 seconds, and
// home at 0.12. The earlier flash is cancelled first, or its remaining steps would break into this
// one.
void Unit::flash(Color color) {
  constexpr float kFading = 0.06f, kGone = 0.12f, kFaded = 0.6f;
  cancelFlash();
  tint(color);
  after("ChangeColorWhite", kFading, [this, color] { tint(blend(color, restingTint(), kFaded)); });
  after("ChangeColorWhite", kGone, [this] { ChangeColorWhite(); });
}

std::vector<Sprite*> Unit::sprites() const {
  std::vector<Sprite*> found;
  gatherSprites(object(), found);
  return found;
}

void Unit::tint(Color color, bool everySprite) {
  for (Sprite* sprite : sprites()) {
    // The tag is read from the sprite's own object, so it does not protect sprites further down.
    if (everySprite || sprite->object().tag != "NoColorChange") sprite->color = color;
  }
}

}  // namespace qv
