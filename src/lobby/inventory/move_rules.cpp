/*
 * Judges a move before anything is changed, and only reads the prefs. A move is a swap, so
 * judgeMove asks objectionTo about both ends: the dragged item in the target slot, and the
 * target's item in the source slot. If both object, the lesser Objection picks the answer, which
 * holds an outcome and perhaps a speaker and a line. A weapon or piece of armour dropped on the
 * wrong kind of slot may be redirected instead of refused.
 */
#include "lobby/inventory/move_rules.h"

#include <algorithm>

#include "data/common.h"
#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"

namespace qv {
namespace {

using enum ItemKind;
using Outcome = Verdict::Outcome;

// Ties a kind of weapon to those who wield it. A kind without a row, such as Claw or Dagger, gets
// no line.
struct WieldersRow {
  ItemKind kind;
  std::string_view word;
  std::string_view letters;  // whose classes the line names; a stray drop finds its slot only for them
};

// clang-format off
constexpr WieldersRow kWielders[] = {
    {Axe,        "AXE_IS",        "E"},
    {GreatSword, "GREATSWORD_IS", "A"},
    {Hammer,     "HAMMER_IS",     "F"},
    {Scythe,     "SCYTHE_IS",     "D"},
    {Shield,     "SHIELD_IS",     "G"},
    {Spear,      "SPEAR_IS",      "L"},
    {Staff,      "STAFF_IS",      "H"},
    {Sword,      "SWORD_IS",      "BG"},
    {SniperGun,  "SNIPERGUN_IS",  "C"},
};

// The order matters: an earlier kind gives a lower turn, so its slot's objection is heard first.
// Ring has turn 0, Armor 5 and SniperGun 18.
constexpr ItemKind kCheckingOrder[] = {Ring, Necklace, Coat, Helmet, Gloves, Armor, Belt, Shoes, Axe, Claw, Dagger,
                                       GreatSword, Hammer, Scythe, Shield, Spear, Staff, Sword, SniperGun};
// clang-format on

enum class Fault { NoCard, WrongKind, CardInBag, Offline, NotRanged, NotMelee };

// Of a move's two ends, the one with the lesser objection is heard.
struct Objection {
  ptrdiff_t turn;  // an equipment slot's place in kCheckingOrder; 0 for every other slot
  Fault fault;

  // Compares turn first and then fault, in the order in which Fault lists them. Reordering the
  // members or the enumerators changes which objection is heard.
  auto operator<=>(const Objection&) const = default;
};

// May this record lie here?
std::optional<Objection> objectionTo(const Prefs& prefs, const Item& item, const SlotKind& slot) {
  const bool card = item.Type1 == Princess;
  const auto unless = [](bool allowed, Fault fault, ptrdiff_t turn = 0) {
    return allowed ? std::nullopt : std::optional(Objection{turn, fault});
  };
  switch (slot.place) {
    case SlotPlace::Bag: return unless(!card, Fault::CardInBag);
    case SlotPlace::Bench: return unless(card, Fault::NoCard);
    // Nothing may be laid on a reward slot, so a swap cannot put anything back there either.
    case SlotPlace::Reward: return unless(false, Fault::NoCard);
    case SlotPlace::Equipment:
      // A slot that takes None refuses everything, even an item whose own kind is None.
      return unless(item.Type1 == slot.takes && slot.takes != None, Fault::WrongKind,
                    std::ranges::find(kCheckingOrder, slot.takes) - kCheckingOrder);
    case SlotPlace::Team: break;
  }
  const std::optional<PrincessType> who = item.princess();
  // From here on only team slots are left. A record without a princess gets the same fault as a
  // princess who is not online.
  if (!who || !prefs.getFlag(keys::online(*who))) return unless(false, Fault::Offline);
  const bool support = slot.position == BattlePosition::Support;
  // Support wants a ranged princess, and the other positions want one who is not.
  return unless(rowOf(*who).ranged == support, support ? Fault::NotRanged : Fault::NotMelee);
}

const WieldersRow* wieldersOf(ItemKind kind) { return findRow(kWielders, kind, &WieldersRow::kind); }

std::string wieldersLine(const Words& words, const WieldersRow& row, bool forSwap) {
  std::string line = words.text(row.word);
  std::string_view gap = " ";
  for (const char letter : row.letters) {
    // The first gap is a space and the later ones are slashes, so "BG" gives the word, a space,
    // B's class name, a slash and G's. Each letter must name a PrincessType, or value() throws.
    line += std::exchange(gap, forSwap ? " / " : "/");
    line += Common::getPrincessClassName(words, named<PrincessType>({&letter, 1}).value());
  }
  return line + words.text(forSwap ? "CANT_EQUIP" : "ONLY_USE");
}

// Whichever end was at fault, this goes by what was dragged.
Verdict onWrongKind(const Words& words, ItemKind dragged, bool forSwap, std::optional<PrincessType> shown) {
  // Spear has a row above, but a stray drop of one is refused in silence; its line is used only
  // through whoWields.
  if (!shown || dragged == Spear) return {Outcome::Refused};
  if (dragged == Princess) return {Outcome::Refused, *shown, words.text("CANT_EQUIP")};
  const WieldersRow* row = wieldersOf(dragged);
  if (!row) return {isArmour(dragged) ? Outcome::Redirected : Outcome::Refused};
  // A Sword dropped on a Ring slot is redirected if B or G is shown; for the others the line names
  // who may wield it.
  if (row->letters.find(nameOf(*shown)) != std::string_view::npos) return {Outcome::Redirected};
  return {Outcome::Refused, *shown, wieldersLine(words, *row, forSwap)};
}

}  // namespace

Verdict judgeMove(const Prefs& prefs, const Words& words, const MoveEnd& source, const MoveEnd& target,
                  std::optional<PrincessType> shown) {
  if (!source.item) return {Outcome::Refused};
  const auto there = objectionTo(prefs, *source.item, target.slot);
  // An empty target sends nothing back, so only the dragged item can meet an objection.
  const auto back = target.item ? objectionTo(prefs, *target.item, source.slot) : std::nullopt;
  if (!there && !back) return {};

  // A tie goes to the dragged item. If a Helmet is dragged from its slot onto a filled Armor slot,
  // there has turn 5 and back has turn 3, so the objection to the swap is heard.
  const bool forSwap = !there || (back && *back < *there);
  // Looks at the slot where the objection arose, which for a swap is the source.
  const bool tagSlot = (forSwap ? source : target).slot.position == BattlePosition::Tag;
  // The dragged princess speaks even if the fault lies with the card that would come back; without
  // one, the hall's speaker stands in.
  const PrincessType dragged = source.item->princess().value_or(kHallSpeaker);
  switch ((forSwap ? back : there).value().fault) {
    case Fault::WrongKind: return onWrongKind(words, source.item->Type1, forSwap, shown);
    case Fault::Offline: return {Outcome::Refused, kHallSpeaker, words.text("ONLINE_ONLY")};
    case Fault::NotRanged: return {Outcome::Refused, dragged, words.text("ONLY_LONG")};
    case Fault::NotMelee: return {Outcome::Refused, dragged, words.text(tagSlot ? "ONLY_TAG" : "ONLY_MELEE")};
    case Fault::NoCard:
    case Fault::CardInBag: break;
  }
  return {Outcome::Refused};
}

std::string whoWields(const Words& words, ItemKind kind) {
  const WieldersRow* row = wieldersOf(kind);
  return row ? wieldersLine(words, *row, false) : "";
}

}  // namespace qv
