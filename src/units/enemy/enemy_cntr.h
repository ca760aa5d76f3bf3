// One enemy on the field. Its template names its code; whoever spawns it sets its number, place and record and then
// calls GetBattleStat(). The life and tick are in enemy_cntr.cpp, its skills in enemy_skills.cpp, and what it suffers
// in enemy_damage.cpp.
#pragma once

#include "data/enemy.h"
#include "units/bars.h"
#include "units/enemy/action_choice.h"
#include "units/enemy/enemy_team_control_manager_cntr.h"

namespace qv {

class TeamControl_Manager_Cntr;
struct EnemyEvent;

class Enemy_Cntr : public Unit {
 public:
  std::string Enemy_Type;
  int Enemy_No = 0;
  BattlePosition Enemy_Position = BattlePosition::Front;
  bool Status_Angry = false;
  // Its drawing as it rests, part by part, from its feet in world units; one box as wide as the bestiary says if its
  // rig is missing.
  std::vector<Rect> shape;
  Enemy EnemyClass;  // already scaled for this battle
  ActionChoice mind{*this};

  Enemy_Cntr() : Unit(-1, 3) {}
  static void expose(Operations<Enemy_Cntr>& ops);

  int number() const override { return Enemy_No; }
  BattlePosition& place() override { return Enemy_Position; }
  // A boss stands behind every ordinary enemy.
  void drawAt(int order) override { object().order = isBoss() ? order / 10 : order; }
  bool isBoss() const { return contains(Enemy_Type, "Boss"); }
  // Whether its record has it fight away from the line, at a stand point of its own (as the dragon does).
  bool standsApart() const { return !apart_.empty(); }
  const std::string& apartAt() const { return apart_; }
  EnemyTeamControl_Manager_Cntr& allies() const { return *ETCM; }
  TeamControl_Manager_Cntr& foes() const { return *TCM; }

  void GetBattleStat();
  void SliderSetting();
  // The two halves of the tick. The second also runs after every hit that lands, and may start a skill.
  void StaminaRegen();
  void SliderUpdate();
  float CheckBuff(BuffSum BuffType) const;
  void SelectedByTeam();
  void SetStatus(std::string_view status);
  void FirstBuff();
  void ReLife();
  void ChangeColorWhite() override;
  Color restingTint() const override { return Status_Angry ? angerTint() : kWhite; }
  // A tint as this body takes it: whole on a figure of a princess's size; on a great one a faint flush, so that a hit
  // reads on that body and neither a pink shape nor a cream glare covers half the field.
  Color onBody(Color tint) const;
  // How tall its drawing stands, in world units.
  float height() const;
  // How much of a tint it takes: all on a figure of a princess's size, less on a great one.
  float bodyShare() const;
  void ChangeColorBlack() override { tint(kBlack, true); }
  // The spark of a blow grows with the body, so that a hit on a great one still flares where it landed.
  float sparkScale() const override;
  bool tall() const override { return bodyShare() < 1; }
  void ChangeColorBlue() { tint(kFrostTint); }

  // Skills.
  void Action();
  void Skill(std::string_view No);
  void AniEvent(std::string_view type) { AniEventPower(type, 1); }
  void AniEventPower(std::string_view type, float power);
  void AniEffect(std::string type);
  AttackList getAttackArr(HitKind AttackType, const Unit& TargetPrincess, float Power) const;
  void AttackStart();
  void AttackEnd();
  // Without moving, and without asking whose place it is.
  void claimPlace(BattlePosition claimed);
  void Heal(int SkillLevel);
  void ATKUp(int SkillLevel) { takeBuff(Mark::PhygicsDamageUp, SkillLevel, "ATKUp", Effect::Attack_Up); }
  void DEFUp(int SkillLevel) { takeBuff(Mark::PhygicsDefenceUp, SkillLevel, "DEFUp", Effect::Damage_Bounce); }
  void STRegenUp(int SkillLevel) { takeBuff(Mark::StaminaRegenUp, SkillLevel, "STRegenUp", Effect::Speed_Up); }
  void Invincible(int SkillLevel);

  // What the princesses do to it.
  void Hurt(const AttackList& DamageArr) override;
  void Stun();
  void StunSkill(int SkillLevel);
  void Push();
  void Pull();
  void RemoveBehavior(int SkillLevel);
  void Concentration(int SkillLevel);
  // A sight that marks it for the team's blows: at `usual` on a common enemy; on a boss smaller, over its head wherever
  // its clip carries it.
  void showSight(Effect sight, Vec2 usual);
  void CancelAttack();
  void Angry();
  void Die();

 private:
  static constexpr Color kFrostTint{0, 0, 1, 1};
  // The damage of a pulse, by the princess who laid it on.
  using Stacks = std::array<float, kTeamSize>;

  void configure(Attributes& attributes) override;
  void onCreate() override;
  void onStart() override { SliderSetting(); }
  void onUpdate() override;
  // Over the head of a boss as its clip has posed it, or beside the head, on its back, where the picture has no room
  // above; never on its face.
  void keepOverHead(Object& sight, float half) const;

  bool holdsLock() const { return Enemy_No != 0 && ETCM->EnemyTeamAttack_No == Enemy_No; }
  void endAttack();
  void layOutMarks();
  void suffer(Mark mark);
  Stacks& stacksOf(Mark mark) { return mark == Mark::Bleeding ? HT_Bleeding_Princess : HT_Poison_Princess; }

  // The blows still to come of the skill it plays, the next one last, each with the place it is meant for; where a
  // blow lands by chance, its place is drawn as the skill starts.
  struct Aimed {
    const EnemyEvent* event;
    float time;
    BattlePosition place;
  };
  void takeAim(std::string_view state);
  // Where it would stand to strike that place.
  float markFor(BattlePosition place) const;
  Routine IE_AniEffect(std::string type);
  void takeBuff(Mark mark, int level, std::string_view sound, Effect effect);
  // Anger beats in the body: a flush that swells and ebbs, with the body's own colours always showing through.
  Color angerTint() const;
  void throb();
  // Where an effect of that half-size shows about `at` and stays whole in the picture.
  Vec2 inPicture(Vec2 at, Vec2 half) const;

  float avoidThreshold() const;
  void takeSideEffects(const AttackList& list);
  void stack(Mark mark, int attacker, float amount);
  void tryStun(bool resisted, int level);
  void flinch();
  void shareExperience(int killer);
  void countBossKill();
  Routine IE_SlowMotion();
  void Callback_Die();

  EnemyTeamControl_Manager_Cntr* ETCM = nullptr;
  TeamControl_Manager_Cntr* TCM = nullptr;
  Animator* AnimatorEnemy = nullptr;
  Bars bars_;
  int TempOrder = 0;
  std::vector<Aimed> aimed_;
  float angerBeat_ = 0;  // seconds into its anger
  Stacks HT_Bleeding_Princess{}, HT_Poison_Princess{};
  Handle<Object> sight_;  // the last sight shown over its head, which may since have gone back to its pool
  std::optional<BattlePosition> braced_;  // its record's
  std::string apart_;                     // its record's
};

}  // namespace qv
