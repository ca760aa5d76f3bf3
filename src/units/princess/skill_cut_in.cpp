#include "units/princess/skill_cut_in.h"

#include "battle/effects/damage_value_manager_cntr.h"
#include "data/common.h"
#include "data/looks.h"
#include "shell/system_manager_cntr.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {
namespace {

constexpr Vec2 kPictureSweep{1100, 0};
constexpr Vec2 kTitleFrom{-753, -391};
constexpr Vec2 kTitleTo{1681, 239};
constexpr float kStepAside = 0.1f;  // in real time: a menu is opened at once, whatever the time scale
// The low plate is read at a glance, not in the blink that is left of a sweep.
constexpr float kLowStays = 0.7f, kLowFades = 0.2f;

}  // namespace

void SkillCutIn::onCreate() {
  portrait_ = &object()["SkillPortrait"];
  portraitRest_ = portrait_->position;
  picture_ = &(*portrait_)["Mask_Princess/Img_Princess"];
  title_ = &(*portrait_)["Txt_Princess"];
  pictureRest_ = picture_->position;
  titleRest_ = title_->position;
  low_ = &object()["SkillLow"];
}

void SkillCutIn::show(PrincessType type, int slot, float DoTime) {
  picture_->image().setSprite(portraitSprite(actorName(type), "Skill"));
  title_->text().set(Common::getSkillName(words(), type, slot));
  (*low_)["Txt_Skill"].text().set(title_->text().get());
  stop("IE_SkillPortrait");
  stop("IE_StandLow");
  start("IE_SkillPortrait", IE_SkillPortrait(DoTime));
}

// The boss's name takes the top: the skill's name stands low, until the boss's name needs that plate too.
void SkillCutIn::makeRoomForBanner() {
  if (portrait_->active() && !aside_) stepAside(!leaving_);
}

// A boss's name across the top of the field, where the portrait would sweep; or on the low plate, where its name would
// stand.
std::optional<bool> SkillCutIn::bossNameLow() const {
  const Object* banner = scene().find("BossBanner");
  if (!banner) return std::nullopt;
  return (*banner)["Low"].active();
}

Routine SkillCutIn::IE_SkillPortrait(float DoTime) {
  const auto sweep = [this, DoTime](Vec2 picture, Vec2 title, float alpha, Ease ease) {
    play(tween::moveLocal(*picture_, picture, DoTime).ease(ease));
    play(tween::moveLocal(*title_, title, DoTime).ease(ease));
    if (!aside_) play(tween::fade(*portrait_, alpha, DoTime).ease(ease));
  };
  portrait_->position = portraitRest_;
  picture_->position = pictureRest_ + kPictureSweep;
  title_->position = kTitleFrom;
  portrait_->alpha = 0;
  portrait_->show();
  System_Manager_Cntr::in(scene()).waveMessageGivesWay();
  low_->hide();
  aside_ = false;
  leaving_ = false;
  // Below a boss's name it would lie across the team's faces: the name stands low at once instead.
  if (bossNameLow() == false) stepAside(true);
  sweep(pictureRest_, titleRest_, 1, Ease::OutExpo);
  co_await seconds(DoTime);
  leaving_ = true;
  sweep(pictureRest_ - kPictureSweep, kTitleTo, 0, Ease::InExpo);
  co_await seconds(DoTime);
  portrait_->hide();
}

Routine SkillCutIn::IE_StandLow() {
  low_->alpha = 1;
  low_->show();
  co_await seconds(kLowStays);
  play(tween::fade(*low_, 0, kLowFades).ease(Ease::InQuad));
  co_await seconds(kLowFades);
  low_->hide();
}

// While a boss's name stands on the low plate, the portrait only goes, and so it does once its name has been read and
// is leaving. A boss's name that comes down to the plate takes it from the skill's.
void SkillCutIn::onUpdate() {
  const std::optional<bool> bossLow = bossNameLow();
  if (bossLow == true && low_->active()) {
    stop("IE_StandLow");
    low_->hide();
  }
  if (!portrait_->active() || aside_) return;
  if (menuInTheWay() || numberInTheWay()) stepAside(bossLow != true && !leaving_);
}

bool SkillCutIn::numberInTheWay() const {
  const Object* view = scene().find("Damage_Value_Manager");
  const auto* numbers = view ? view->get<DamageValue_Manager_Cntr>() : nullptr;
  return numbers &&
         (numbers->showsOver((*portrait_)["Band"].seenOnScreen()) || numbers->showsOver(picture_->seenOnScreen()));
}

bool SkillCutIn::menuInTheWay() const {
  const Object* team = scene().find("TeamControl_Manager");
  const auto* commands = team ? team->get<TeamControl_Manager_Cntr>() : nullptr;
  return commands && commands->menuShown();
}

void SkillCutIn::stepAside(bool nameStandsLow) {
  aside_ = true;
  play(tween::fade(*portrait_, 0, kStepAside).unscaled());
  if (nameStandsLow) start("IE_StandLow", IE_StandLow());
}

}  // namespace qv
