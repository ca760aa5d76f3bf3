// Experience and levels. Every gain is saved at once, so that it survives a lost battle.
#include "battle/battle_manager_cntr.h"
#include "battle/effects/ani_manager_cntr.h"
#include "data/arithmetic.h"
#include "data/common.h"
#include "data/keys.h"
#include "services/gpgs.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// Over her portrait, so that her panel's words rise no further than its top edge, and not onto the bars and marks of
// the princess above it.
constexpr float kOnHerPanel = 16;

}  // namespace

Vec2 Princess_Cntr::drawnAway() const { return body().worldTransform().direction(animator().travel()); }

Vec2 Princess_Cntr::numberPoint() const { return anchor(Anchor::DamageValue) + drawnAway(); }

void Princess_Cntr::GetExp(float ExpAmount) {
  const float gain = ExpAmount * (1 + Common::getPotionBuffNo(prefs().getString(keys::ExpBuffType)));
  credit(&SlotStatistics::ExpAmount, gain);
  EXP += gain;
  if (EXP < EXP_MAX) {
    const std::string text = floatText(gain) + " Exp";
    showNumber(NumberKind::Exp, 0, 2, text);
    showOnPanel(NumberKind::Exp, 0, kOnHerPanel, 2, "+ " + text);
  } else if (PrincessClass.LV >= MaxPrincessLevel) {
    EXP = EXP_MAX;
  } else {
    levelUp();
  }
  PrincessClass.EXP = toInt(EXP);
  PrincessClass.SavePrincessLevelAndExp(prefs());
}

// One level only: what lies beyond the next threshold waits for the next gain.
void Princess_Cntr::levelUp() {
  IE_LevelUp();
  ++PrincessClass.LV;
  EXP = std::max(EXP - EXP_MAX, 0.0f);
  EXP_MAX = static_cast<float>(Common::getExpMaxValue(PrincessClass.LV));
  HP = HP_MAX;
  credit(&SlotStatistics::LevelAmount, 1);
  GPGS::in(scene()).reportLevel(Princess_Type, PrincessClass.LV);
}

void Princess_Cntr::StoryLevelUp() {
  const int today = prefs().getInt(keys::Day);
  if (prefs().getInt(keys::DayPractice) == today) return;
  grow(PrincessClass.LV, 1);
  PrincessClass.SavePrincessLevelAndExp(prefs());
  IE_LevelUp();
  prefs().setInt(keys::DayPractice, today);
}

// Most levels come with a kill, and the last kill of a battle falls slowed: the glow then rises and is gone at full
// speed, instead of standing over the whole team for seconds.
void Princess_Cntr::IE_LevelUp() {
  // Where she is drawn: the blow that raised it often has her lunging at her foe, far from her place.
  showGlow(Effect::Level_Up, anchor(Anchor::Foot) + drawnAway() + Vec2{0, -0.5f}, {1.2f, 1.2f});
  if (scene().timeScale() < 1) {
    constexpr Effect kLevelUp[] = {Effect::Level_Up};
    Ani_Manager_Cntr::in(scene()).playOutInRealTime(kLevelUp);
  }
  AniSound("LevelEffect");
  showNumber(NumberKind::Exp, 0, 3, "LV Up");
  showOnPanel(NumberKind::Exp, 0, kOnHerPanel, 2, "LV Up");
}

}  // namespace qv
