// Every button of every princess, pressed by taps.
#include "data/common.h"
#include "units/princess/squad.h"

namespace qv::test {
namespace {

using enum Mark;

// A row names only what its button does. A field left at its default is still checked, as the
// absence of that effect, so a button that does more than its row says fails too.
struct Outcome {
  std::string_view button;        // her letter and its slot
  // Enemies missing from the list count as zero: {4, 2} means four times her attack to the first
  // enemy, twice to the second and exactly nothing to the third.
  std::array<float, 3> damage{};  // to each enemy, in multiples of her attack
  std::optional<Mark> enemyMark;  // on the enemy that took the most, or the chosen one
  std::optional<Mark> allyMark;   // on the chosen ally alone
  // Expected on the caster and on her ally alike, while allyMark must stay off the caster.
  std::optional<Mark> teamMark;
  std::optional<Floor> floor;
  float allyHealed = 0;
  float ownWound = 0;
  bool guards = false;
  // When set, damage[0] holds the total over all three enemies, so K1's 2.4 may fall on them in
  // shares of its own.
  bool scattered = false;  // only the sum of the damage is known
  bool pushes = false;
  bool stripsBuffs = false;
  float pointsTaken = 0;
};

// clang-format off
const Outcome kOutcomes[] = {
    {"A0", {1}}, {.button = "A1", .allyMark = PhygicsDamageUp}, {"A2", {1.2f, 1.2f, 1.2f}}, {"A3", {1, 1, 1}, DEFDown},
    {.button = "A4", .teamMark = CriticalUp},
    {"B0", {1}}, {.button = "B1", .allyMark = PhygicsDefenceUp}, {"B2", {1.5f, 1.5f, 1.5f}, Bleeding},
    {.button = "B3", .teamMark = ATKUp}, {"B4", {4, 2}},
    {"C0", {0, 1}}, {.button = "C1", .allyHealed = 200}, {"C2", {}, Concentration}, {"C3", {0, 2.4f}}, {"C4", {1, 2, 1}, Stun},
    {"D0", {1}}, {.button = "D1", .allyMark = StaminaRegenUp}, {"D2", {1, 1, 1}, Bleeding},
    {.button = "D3", .teamMark = StaminaRegenUp2}, {"D4", {5}},
    {"E0", {1}}, {"E1", {}, Stun}, {"E2", {1.5f, 1.5f, 1.5f}, Stun}, {.button = "E3", .teamMark = DEFUp}, {"E4", {3, 3, 3}},
    {"F0", {1}}, {.button = "F1", .damage = {2}, .pushes = true}, {.button = "F2", .allyHealed = 300},
    {.button = "F3", .teamMark = ATKUp2, .allyHealed = 200}, {"F4", {2.5f, 5}},
    {"G0", {1}}, {.button = "G1", .guards = true}, {"G2", {1.2f, 1.2f}}, {.button = "G3", .teamMark = Invincible},
    {"G4", {4.2f, 4.2f, 4.2f}},
    {"H0", {1}}, {.button = "H1", .damage = {2}, .pushes = true}, {"H2", {0, 0, 1}, Poison},
    {.button = "H3", .damage = {1.5f, 1.5f, 1.5f}, .ownWound = 250}, {.button = "H4", .teamMark = CriticalUp2, .ownWound = 250},
    {.button = "I0", .floor = Floor::Blood}, {.button = "I1", .floor = Floor::Smoke}, {.button = "I2", .floor = Floor::Energy},
    {.button = "I3", .floor = Floor::YellowSmoke}, {.button = "I4", .floor = Floor::Heal},
    {"J0", {1}}, {.button = "J1", .stripsBuffs = true}, {"J2", {1, 1, 1}}, {.button = "J3", .floor = Floor::Ice},
    {.button = "J4", .floor = Floor::Black},
    {"K0", {0.8f}}, {.button = "K1", .damage = {2.4f}, .scattered = true}, {"K2", {1, 1, 1}, Bleeding},
    {.button = "K3", .pointsTaken = 1}, {.button = "K4", .floor = Floor::Target},
    {"L0", {1}}, {.button = "L1", .guards = true}, {"L2", {1}}, {"L3", {1, 1, 1}}, {.button = "L4", .floor = Floor::HurtBy},
};

// What her attack and her four skills charge, in points, princess by princess. J's strip is cast at the price of her
// third skill.
constexpr int kCharges[][kSkillSlots] = {
    {1, 1, 2, 3, 2}, {1, 1, 3, 2, 4}, {1, 1, 2, 2, 3}, {1, 2, 2, 4, 3}, {1, 1, 3, 2, 4}, {1, 2, 2, 3, 4},
    {1, 0, 2, 3, 5}, {1, 2, 2, 3, 2}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 3}, {2, 3, 2, 3, 3}, {1, 0, 2, 3, 2},
};
// clang-format on
static_assert(std::size(kOutcomes) == TotalPrincessCount * kSkillSlots);
// The asserts check only the number of rows. The order matters as well, because a row of kCharges
// is picked by the princess's index and its column by the slot.
static_assert(std::size(kCharges) == TotalPrincessCount);

// The parameter is an index into kOutcomes, so each button runs as a test of its own with a
// freshly mustered team.
class Buttons : public Squad, public testing::WithParamInterface<size_t> {};

TEST_P(Buttons, DoWhatTheySayForTheirPriceAndFreeTheLock) {
  const Outcome& expected = kOutcomes[GetParam()];
  const PrincessType type = *named<PrincessType>(expected.button.substr(0, 1));
  const int slot = expected.button[1] - '0';
  // A ranged princess is tried from the support's place and any other from second in line, always
  // with a companion in front as the ally: "A--C-" for C, "AB---" for B, and "BA---" for A
  // herself.
  const int number = rowOf(type).ranged ? kSupportNo : 2;
  const std::string companion = type == PrincessType::A ? "B" : "A";
  muster(companion + (number == 2 ? nameOf(type) + "---" : "--" + nameOf(type) + "-"));
  Princess_Cntr& actor = princess(number);
  Princess_Cntr& ally = princess(1);
  ally.HP = 500;
  // The second enemy gets a buff and three points beforehand, so that a strip or a theft of points
  // has something to take. For the same reason the check of the victim's marks below passes over
  // buffs.
  enemy(2).marks.inflict(StaminaRegenUp);
  enemy(2).Behavior = 3;

  const int charged = kCharges[indexOf(type)][slot];
  const std::string button = slot == 0 ? "Button_Attack" : fmt::format("Button_Skill_{}", slot);
  EXPECT_EQ(menuOf(number)[button + "/NeedBehavior/Txt"].text().get(), std::to_string(charged));
  pressButton(number, slot);
  // Some buttons ask for a target and some do not, so a mark is tapped only if it is shown.
  for (Unit* target : std::array<Unit*, 2>{&enemy(2), &ally}) {
    if (targetMark(*target).shown()) driver_.tap(targetMark(*target));
  }
  driver_.wait(0.5f);
  ASSERT_TRUE(driver_.until(5, [&] { return !team().TeamAttack_Status; }));
  driver_.wait(0.5f);

  EXPECT_EQ(actor.Behavior, kPoints - static_cast<float>(charged));
  // The margin is 11% of the expected power: a 4 may land between 3.56 and 4.44, while a 0 allows
  // no damage at all.
  const auto expectAbout = [](float dealt, float power) { EXPECT_NEAR(dealt, power, power * 0.11f); };
  if (expected.scattered) expectAbout(damageTo(1) + damageTo(2) + damageTo(3), expected.damage[0]);
  for (int n = 1; n <= 3 && !expected.scattered; ++n) expectAbout(damageTo(n), expected.damage[n - 1]);
  for (const Mark mark : allOf<Mark>()) {
    SCOPED_TRACE(nameOf(mark));
    // An unset optional equals no mark, so where a row names none, every mark has to be absent.
    EXPECT_EQ(ally.marks.fill(mark) > 0, mark == expected.allyMark || mark == expected.teamMark);
    EXPECT_EQ(actor.marks.fill(mark) > 0, mark == expected.teamMark);
    // The poisoning button, H2, hurts the third enemy alone, so its mark is looked for there and
    // not on the second.
    const Unit& victim = enemy(expected.enemyMark == Poison ? 3 : 2);
    if (!isBuff(mark)) {
      EXPECT_EQ(victim.marks.fill(mark) > 0, mark == expected.enemyMark);
    }
  }
  for (const Floor floor : allOf<Floor>()) EXPECT_EQ(battle().floors.on(floor), floor == expected.floor);
  EXPECT_FLOAT_EQ(ally.HP, 500 + expected.allyHealed);
  EXPECT_EQ(actor.HP, kHealth - expected.ownWound);
  EXPECT_EQ(actor.Status_Guard, expected.guards);
  EXPECT_EQ(enemy(1).place() != BattlePosition::Front, expected.pushes);
  EXPECT_EQ(enemy(2).marks.fill(StaminaRegenUp) == 0, expected.stripsBuffs);
  EXPECT_EQ(enemy(2).Behavior, 3 - expected.pointsTaken);

  EXPECT_TRUE(driver_.until(2, [&] { return actor.animator().isIn(expected.guards ? "defensive" : "Standing"); }));
  EXPECT_EQ(actor.body().sprite().spritePath(), "");
  EXPECT_EQ(scene().timeScale(), 1);
  // A tap opens no menu while the team's lock is held, so the opened menu shows that she can take
  // orders again.
  driver_.tap(actor.object());
  EXPECT_TRUE(actor.menu().object().shown());
}

// The button's name becomes the test's name, so it has to be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Princess, Buttons, testing::Range<size_t>(0, std::size(kOutcomes)),
                         [](const auto& info) { return std::string(kOutcomes[info.param].button); });

// The three teams together field all twelve princesses. The language is set before the lines are
// looked up, so each is spoken in the language under test, and the two panels are searched apart
// from the team.
TEST_F(Squad, EveryPrincessTextFitsInEveryLanguage) {
  for (const char* team : {"ABDCE", "FGHIJ", "KL---"}) {
    muster(team);
    for (const char* language : kLanguageColumns) {
      prefs().setString(keys::Lang, language);
      for (const char* line : {"TALK_1", "TALK_2", "TALK_3"}) {
        for (Princess_Cntr* each : this->team().princesses()) each->Talk(driver_.game().words().text(line));
        for (const char* holder : {"Team", "CanvasPad/Support", "CanvasPad/Tager"}) {
          object(holder).each<Text>([](Text& text) { EXPECT_FALSE(text.overflows()) << text.get(); });
        }
      }
    }
  }
}

}  // namespace
}  // namespace qv::test
