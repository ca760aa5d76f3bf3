#include "units/princess/skill_cut_in.h"

#include "data/common.h"
#include "data/looks.h"

namespace qv {
namespace {

constexpr Vec2 kPictureSweep{1100, 0};
constexpr Vec2 kTitleFrom{-753, -391};
constexpr Vec2 kTitleTo{1681, 239};
constexpr Vec2 kUnderTheBossBanner{0, -150};
constexpr float kMakingRoom = 0.15f;

}  // namespace

void SkillCutIn::onCreate() {
  portrait_ = &object()["SkillPortrait"];
  portraitRest_ = portrait_->position;
  picture_ = &(*portrait_)["Mask_Princess/Img_Princess"];
  title_ = &(*portrait_)["Txt_Princess"];
  pictureRest_ = picture_->position;
  titleRest_ = title_->position;
}

void SkillCutIn::show(PrincessType type, int slot, float DoTime) {
  picture_->image().setSprite(portraitSprite(actorName(type), "Skill"));
  title_->text().set(Common::getSkillName(words(), type, slot));
  stop("IE_SkillPortrait");
  start("IE_SkillPortrait", IE_SkillPortrait(DoTime));
}

void SkillCutIn::makeRoomForBanner() {
  if (portrait_->active()) play(tween::moveLocal(*portrait_, portraitRest_ + kUnderTheBossBanner, kMakingRoom));
}

Routine SkillCutIn::IE_SkillPortrait(float DoTime) {
  const auto sweep = [this, DoTime](Vec2 picture, Vec2 title, float alpha, Ease ease) {
    play(tween::moveLocal(*picture_, picture, DoTime).ease(ease));
    play(tween::moveLocal(*title_, title, DoTime).ease(ease));
    play(tween::fade(*portrait_, alpha, DoTime).ease(ease));
  };
  portrait_->position = portraitRest_ + (scene().find("BossBanner") ? kUnderTheBossBanner : Vec2{0});
  picture_->position = pictureRest_ + kPictureSweep;
  title_->position = kTitleFrom;
  portrait_->alpha = 0;
  portrait_->show();
  sweep(pictureRest_, titleRest_, 1, Ease::OutExpo);
  co_await seconds(DoTime);
  sweep(pictureRest_ - kPictureSweep, kTitleTo, 0, Ease::InExpo);
  co_await seconds(DoTime);
  portrait_->hide();
}

}  // namespace qv
