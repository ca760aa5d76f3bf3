/*
 * Puts a princess's state onto bars, buttons and pad panels found by their object names. Each bind
 * must run before the other methods of its class, which use the stored pointers unchecked. Blinks,
 * gems and ready signs remember in an optional what they last showed, so that repeated calls with
 * the same state cost nothing, and an empty optional lets the next call through.
 */
#include "units/princess/displays.h"

#include "battle/effects/loops.h"
#include "battle/result_window.h"
#include "data/common.h"
#include "data/skill_icons.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

struct GemLook {
  std::string_view sprite;
  Color color;

  void dress(Image& image) const {
    image.setSprite(sprite);
    image.color = color;
  }
};
// Colour channels run from 0 to 1, so 100 of 255 becomes about 0.39.
constexpr float kDim = 100 / 255.0f;
constexpr float kPale = 122 / 255.0f;
constexpr GemLook kEmptyGem{"Sprite/Item/Material/material_01", {kDim, kDim, kDim, 1}};
constexpr GemLook kChargedGem{"Sprite/Item/Material/material_01_Fill", {kDim, kDim, 1, 1}};
constexpr GemLook kFullGem{"Sprite/Item/Material/material_01_Full", {1, kPale, kPale, 1}};

// Down past the screen's edge, which the pad stands on, so that a card leaves by no other card.
constexpr float kAwayDrop = 130;
constexpr float kSlideSeconds = 0.5f;

// Stores the new state and tells whether it differs. An empty optional equals neither true nor
// false, so the first call counts as a change.
bool changes(std::optional<bool>& state, bool now) { return std::exchange(state, now) != now; }

void blink(const Object& object, bool on) {
  auto& twinkle = object.require<Twinkle_Cntr>();
  if (on) {
    twinkle.Play();
  } else {
    twinkle.Stop();
  }
}

}  // namespace

void Gauges::bind(const Object& holder) {
  bars_.bind(holder);
  Slider_EXP = &holder["Slider_EXP"].slider();
  Img_Behavior = &holder["Img_Behavior"];
}

void Gauges::reset(const Princess_Cntr& princess) {
  show(princess);
  // Must follow show, so that the bar ends at HP_MAX whatever show put there.
  bars_.Slider_HP->setValue(princess.HP_MAX);
  showDanger(false);
  showFull(false);
  // Cleared last, because the two calls above store false; cleared, even another false goes
  // through.
  Danger_YN = BehaviorMax_YN = std::nullopt;
}

void Gauges::show(const Princess_Cntr& princess) {
  bars_.show(princess);
  // The threshold depends on her level, which may have risen since the last call, so the range is
  // renewed before the value.
  Slider_EXP->setRange(0, static_cast<float>(Common::getExpMaxValue(princess.PrincessClass.LV)));
  Slider_EXP->setValue(princess.EXP);
}

void Gauges::showDanger(bool danger) {
  if (changes(Danger_YN, danger)) blink(bars_.Slider_HP->object()["Fill Area/Fill"], danger);
}

// Short of full the badge wears the charged gem; the empty one is used only on the buttons.
void Gauges::showFull(bool full) {
  if (!changes(BehaviorMax_YN, full)) return;
  (full ? kFullGem : kChargedGem).dress(Img_Behavior->image());
  blink(*Img_Behavior, full);
}

void ActionMenu::bind(const Object& holder) {
  menu_ = &holder["Menu"];
  prompt_ = &holder["TargetPrompt"];
  // The index is the slot number used for icons, names and costs, so slot 0 must be the attack and
  // slot 1 Button_Skill_1.
  for (size_t slot = 0; slot < buttons_.size(); ++slot) {
    buttons_[slot].image = &(*menu_)[slot == 0 ? "Button_Attack" : fmt::format("Button_Skill_{}", slot)].image();
  }
}

void ActionMenu::label(PrincessType type) {
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    setIcon(slot, skillIcon(type, slot));
    button(slot).object()["Txt_Name"].text().setWord(fmt::format("SKILL_NAME_{}_{}", nameOf(type), slot));
  }
}

// The button's own image, whose fill show moves, and its child must carry the same sprite, or two
// icons would share one button.
void ActionMenu::setIcon(int slot, std::string_view sprite) {
  button(slot).setSprite(sprite);
  button(slot).object()["Image"].image().setSprite(sprite);
}

void ActionMenu::reset(PrincessType type) {
  menu_->hide();
  for (int slot = 0; SlotButton & each : buttons_) {
    each.image->setFill(0);
    each.image->object()["NeedBehavior/Txt"].text().set(std::to_string(Common::getSkillChargedCount(type, slot++)));
    each.showAffordable(false);
  }
}

void ActionMenu::show(const Princess_Cntr& princess) {
  // Stamina counts as a fraction of a point: 500 adds 0.5, if kFullStamina is no lower. This moves
  // only the fill; readiness comes from affords.
  const float points = princess.Behavior + std::min(princess.ST, kFullStamina) * 0.001f;
  for (int slot = 0; SlotButton & each : buttons_) {
    each.image->setFill(Common::getSkillFillFactor(princess.Princess_Type, slot) * points);
    each.showAffordable(princess.affords(slot++));
  }
}

void ActionMenu::SlotButton::showAffordable(bool now) {
  if (!changes(affordable, now)) return;
  (now ? kChargedGem : kEmptyGem).dress(image->object()["NeedBehavior/Img"].image());
  image->object()["Ready"].setActive(now);
  image->object()["Txt_Name"].alpha = now ? 1 : 0.6f;
}

void PadPanel::bind(Object& panel) {
  panel_ = &panel;
  // Taken as the resting place for both slides, so the panel must not be slid away when it is
  // bound.
  origin_ = panel.position;
  gauges.bind(panel);
  marks.bind(panel["Status_Mark"]);
}

void PadPanel::seat(PrincessType type) {
  showCard(portrait(), type, false);
  panel_->show();
}

// The goal is measured from the resting place, not from where the panel is, so a second call goes
// no further: from a resting y of 0 it ends at -130. The caller has to play the tween.
Tween PadPanel::slideAway() const {
  return tween::moveLocalY(*panel_, origin_.y - kAwayDrop, kSlideSeconds).ease(Ease::InExpo);
}

Tween PadPanel::slideBack() const { return tween::moveLocal(*panel_, origin_, kSlideSeconds).ease(Ease::OutExpo); }

}  // namespace qv
