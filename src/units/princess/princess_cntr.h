// One princess in a battle. Each group of operations has a source file of its own; docs/princess-unit.md is the map.
#pragma once

#include "data/princess.h"
#include "units/princess/blows.h"
#include "units/princess/casting.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {

struct SlotStatistics;

constexpr bool hasGuard(PrincessType type) { return rowOf(type).subWeapon == ItemKind::Shield; }
inline constexpr int kGuardSlot = 1;
inline constexpr int kWholeLine = 2;  // steps from one end of the line to the other

class Princess_Cntr : public Unit {
 public:
  PrincessType Princess_Type = PrincessType::A;  // her template's attribute
  int Princess_No = 0;                           // her team slot; 0 for an actor of the story
  BattlePosition Princess_Position = BattlePosition::Front;
  Princess PrincessClass;  // her totalled record
  float EXP = 0, EXP_MAX = 0;
  float Bleeding_Amount = 0, Poison_Amount = 0;
  int GoodMarkCount = 0;

  Princess_Cntr() : Unit(1, 1) {}
  static void expose(Operations<Princess_Cntr>& ops);

  int number() const override { return Princess_No; }
  BattlePosition& place() override { return Princess_Position; }
  TeamControl_Manager_Cntr& team() const { return *TCM; }
  ActionMenu& menu() { return menu_; }
  Object& body() const { return *Body; }
  Animator& animator() const { return *AnimatorPrincess; }
  int skillLevel(int slot) const { return PrincessClass.Skill_Level.at(static_cast<size_t>(slot)); }
  bool affords(int slot) const { return Behavior >= cost(slot); }
  void spend(int slot) { Behavior -= cost(slot); }
  // Whether that floor acts on her: one that covers the whole field reaches everyone, the others miss the support and
  // the reserve.
  bool standsOn(Floor floor) const;
  // That stat of hers as the floors that she stands on leave it.
  float floored(Stat stat, float own) const;
  // Whether she is the one who lays that floor.
  bool laid(Floor floor) const;
  // The folder of her controller and her casting pose, in the skin she wears.
  std::string skinFolder() const;
  // The sound "<stem><her letter><ending>".
  void voice(std::string_view stem, std::string_view ending = {});

  // Takes her pools and stats from PrincessClass.
  void GetBattleStat();

  // ---- Orders
  void OpenPrincessActionMenu();
  void ClosePrincessActionMenu() { team().InitAction(); }
  void SelectPrincessAction(std::string_view Action);
  void SelectedByTeam();
  void OpenSkillWindow();
  void CancelTarget();
  void OpenCancelTargetButton();
  void CloseCancelTargetButton() { menu_.prompt().hide(); }
  void Attack();
  void Skill(std::string_view No);
  // False if she cannot pay for it.
  bool Buff(std::string_view BuffType) { return casting_.Buff(BuffType); }
  void DefensiveEnd();
  void InitAction() { team().InitAction(); }
  void MoveRight() { team().stepForward(Princess_No); }
  void MoveLeft() { team().stepBack(Princess_No); }
  void CallTagPrincess();

  // ---- Events of her clips
  void AniEvent(std::string_view type) { AniEventPower(type, 1); }
  void AniEventPower(std::string_view type, float power) { strikeByEvent(*this, type, power); }
  void AniEffect(std::string_view type);
  void SkillPortrait(float DoTime);

  // ---- What is done to her
  void Hurt(const AttackList& DamageArr) override;
  void Bleeding(float bleedingAmount);
  void Poison(float poisonAmount);
  void Stun();
  void Push();
  void Pull();
  void DEFDown() {}
  // A buff, heal or cure that an ally casts on her alone. Any other kind does nothing.
  void BuffApply(std::string_view BuffType, int BuffLevel);
  void ATKDown(int SkillLevel);
  void RemoveBehavior();
  void Recovery();
  void Heal(int HealAmountPercent, bool withSound = true);
  // A quarter of her health, the price of two skills. It never kills.
  void payInHealth();
  void Die();
  void Callback_Die();

  // ---- The tick
  void SliderSetting();
  void StaminaRegen();
  void SliderUpdate();
  float CheckBuff(BuffSum BuffType) const;
  void ResetStatusMark();

  // ---- Experience
  void GetExp(float ExpAmount);
  void StoryLevelUp();

 private:
  void configure(Attributes& attributes) override;
  void onCreate() override;
  void onUpdate() override;
  Object* echo() const override { return panel() ? &panel()->object() : nullptr; }
  // Over her head where she is drawn: a blow, a level or a word that comes while she lunges rises about her, not over
  // the place she left.
  Vec2 numberPoint() const override;
  // Smaller than on a foe of her size, and low on her front (her anchor "Blood_1"), so that her face shows through a
  // blow, also in a close-up.
  float sparkScale() const override { return 0.75f; }
  bool numbersOverHead() const override { return true; }
  // How far from her place she is drawn, as a lunge or a step carries her.
  Vec2 drawnAway() const;

  float cost(int slot) const;
  PadPanel* panel() const { return team().panelAt(Princess_Position); }
  // The twin of a number, that far above her portrait, if she is on a panel.
  void showOnPanel(NumberKind kind, float amount, float lift, int size = 3, std::string text = {});
  void credit(float SlotStatistics::*statistic, float amount);
  bool inDanger() const { return HP < 0.3f * HP_MAX; }

  void shoot(const Shot& shot);
  void toggleGuard();
  void setGuard(bool on);
  void takeAim();
  void releaseLockAfter(float delay);
  Routine IE_CallTagPrincess();

  float evasion() const;
  float damageFrom(float incoming);
  // The red of a blow on her: in full at the first. A sweep over the whole line, and each blow that follows close on
  // the last, only flush her, so that a flurry or a run of bolts does not blink her red over and over.
  void flashHurt(bool sweeping);
  void sufferSideEffects(const AttackList& list);

  void layOutMarks();
  void runLasting(Mark mark, NumberKind number, float& amount);
  void showButtons();
  void repeatOn(PadPanel& panel);
  void keepOffTheirHeads(const Rect& reach);

  void levelUp();
  void IE_LevelUp();

  TeamControl_Manager_Cntr* TCM = nullptr;
  Object* Body = nullptr;
  Animator* AnimatorPrincess = nullptr;
  Image* Image_Button_Tag = nullptr;
  Vec2 Origin_Action_Menu_Position{0};
  Gauges gauges_;
  ActionMenu menu_;
  Casting casting_{*this};
  int skillInUse_ = 0;         // the slot whose name her cut-in shows
  double lastHurtFlash_ = -1;  // on the scene's clock
};

}  // namespace qv
