/*
 * Checks judgeMove, which decides from stored data alone whether a drag is allowed, redirected to
 * the fitting slot or refused, and who says why. No scene is needed: a table row gives the two
 * ends of the move, the princess on show and the verdict expected. The expected sentences are put
 * together from the game's own words, so they follow its texts. One table covers items and
 * equipment, the other the cards of the team and the bench.
 */
#include "lobby/inventory/move_rules.h"

#include "data/common.h"
#include "data/keys.h"
#include "support/content.h"

namespace qv::test {
namespace {

using enum ItemKind;
using Outcome = Verdict::Outcome;
using P = PrincessType;

class MoveRules : public ContentTest {
 protected:
  // A row that leaves out the line and the speaker still checks them: the verdict must then have
  // an empty line and Princess A as its speaker.
  struct Case {
    const char* what;
    MoveEnd source, target;
    std::optional<P> shown;
    Outcome outcome;
    std::string line = "";
    P speaker = P::A;
  };

  void check(std::initializer_list<Case> cases) {
    for (const Case& one : cases) {
      // The checks do not stop at a failure, so one run reports every wrong row, each under its
      // own description.
      const Verdict verdict = judgeMove(game_.prefs(), game_.words(), one.source, one.target, one.shown);
      EXPECT_EQ(verdict.outcome, one.outcome) << one.what;
      EXPECT_EQ(verdict.line, one.line) << one.what;
      EXPECT_EQ(verdict.speaker, one.speaker) << one.what;
    }
  }
  std::string word(std::string_view key) { return game_.words().text(key); }
  std::string name(P type) { return Common::getPrincessClassName(game_.words(), type); }

  // Only the kind is filled in, so the verdicts below must not depend on value, set or grade.
  static Item item(ItemKind kind) { return {.Type1 = kind}; }
  // Builds the card from its team token, so it goes through the same reading of records as a
  // stored one.
  static Item card(P type) { return Item::fromRecord(teamToken(type)); }
  static SlotKind worn(ItemKind kind) { return {SlotPlace::Equipment, kind}; }
  static SlotKind team(BattlePosition position) { return {.place = SlotPlace::Team, .position = position}; }
  static constexpr SlotKind kBag{SlotPlace::Bag}, kBench{SlotPlace::Bench};
};

TEST_F(MoveRules, ItemsFindTheirSlotOrAreRefusedInWords) {
  // A stray ring goes to the ring slot if a princess is shown and is refused without words if none
  // is. An axe is redirected for E, but B refuses it herself and names E. In a swap the item
  // coming back is judged as well: a worn sword may go into the bag, yet the ring would land in
  // the sword's slot. That refusal ends in CANT_EQUIP, while a drop onto another equipment slot
  // ends in ONLY_USE.
  check({
      {"own slot", {kBag, item(Staff)}, {worn(Staff), item(Staff)}, P::I, Outcome::Allowed},
      {"stray ring", {kBag, item(Ring)}, {worn(Helmet)}, P::A, Outcome::Redirected},
      {"stray ring, nobody shown", {kBag, item(Ring)}, {worn(Helmet)}, {}, Outcome::Refused},
      {"her axe", {kBag, item(Axe)}, {worn(Ring)}, P::E, Outcome::Redirected},
      {"the guardian's sword", {kBag, item(Sword)}, {worn(Shield)}, P::G, Outcome::Redirected},
      {"another's axe",
       {kBag, item(Axe)},
       {worn(Ring)},
       P::B,
       Outcome::Refused,
       word("AXE_IS") + " " + name(P::E) + word("ONLY_USE"),
       P::B},
      {"the healer's stray staff",
       {kBag, item(Staff)},
       {worn(Ring)},
       P::I,
       Outcome::Refused,
       word("STAFF_IS") + " " + name(P::H) + word("ONLY_USE"),
       P::I},
      {"worn sword for a ring",
       {worn(Sword), item(Sword)},
       {kBag, item(Ring)},
       P::J,
       Outcome::Refused,
       word("SWORD_IS") + " " + name(P::B) + " / " + name(P::G) + word("CANT_EQUIP"),
       P::J},
      {"both ends wrong",
       {worn(Sword), item(Sword)},
       {worn(Ring), item(Ring)},
       P::J,
       Outcome::Refused,
       word("SWORD_IS") + " " + name(P::B) + "/" + name(P::G) + word("ONLY_USE"),
       P::J},
      {"stray spear", {kBag, item(Spear)}, {worn(Ring)}, P::L, Outcome::Refused},
      {"box", {kBag, item(Box)}, {worn(Ring)}, P::A, Outcome::Refused},
      {"item on the bench", {worn(Ring), item(Ring)}, {kBench, card(P::B)}, P::A, Outcome::Refused},
  });
}

TEST_F(MoveRules, CardsKeepToTheFormation) {
  // D is left out on purpose, as she is the absent one in the "away" rows.
  for (const P type : {P::A, P::B, P::C, P::I}) game_.prefs().setFlag(keys::online(type), true);
  using enum BattlePosition;
  // Both cards of a swap have to fit their new places. "Partner away" drags B, who is present, but
  // would bring in D. In the last row both C and A would stand wrongly, and the rule of the
  // support place is the one told, by C.
  check({
      {"melee in", {kBench, card(P::B)}, {team(Front), card(P::A)}, {}, Outcome::Allowed},
      {"ranged swap", {team(Support), card(P::C)}, {kBench, card(P::I)}, {}, Outcome::Allowed},
      {"into the bag", {kBench, card(P::B)}, {kBag}, {}, Outcome::Refused},
      {"worn", {kBench, card(P::B)}, {worn(Ring)}, P::C, Outcome::Refused, word("CANT_EQUIP"), P::C},
      {"away", {kBench, card(P::D)}, {team(Support)}, {}, Outcome::Refused, word("ONLINE_ONLY")},
      {"partner away", {team(Front), card(P::B)}, {kBench, card(P::D)}, {}, Outcome::Refused, word("ONLINE_ONLY")},
      {"melee as support", {kBench, card(P::B)}, {team(Support)}, {}, Outcome::Refused, word("ONLY_LONG"), P::B},
      {"ranged in front", {kBench, card(P::I)}, {team(Front)}, {}, Outcome::Refused, word("ONLY_MELEE"), P::I},
      {"partner as tag", {team(Tag), card(P::B)}, {kBench, card(P::C)}, {}, Outcome::Refused, word("ONLY_TAG"), P::B},
      {"support speaks first",
       {team(Support), card(P::C)},
       {team(Front), card(P::A)},
       {},
       Outcome::Refused,
       word("ONLY_LONG"),
       P::C},
  });
}

}  // namespace
}  // namespace qv::test
