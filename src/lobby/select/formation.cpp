/*
 * Shows the stored teams and bench as cards. Opening clears the old icons, shows the panel with
 * the chosen destination, then walks the slots and builds the cards from the store. Loading can
 * also change the store, by moving princesses who are away from a team to the bench.
 */
#include "lobby/select/formation.h"

#include "data/keys.h"
#include "data/looks.h"
#include "data/princess.h"
#include "items/item_icons.h"
#include "shell/shell.h"

namespace qv {
namespace {

// A princess who is away is drawn in skin 0, whatever she wears.
std::string cardPicture(const Prefs& prefs, PrincessType type) {
  const bool away = !prefs.getFlag(keys::online(type));
  return cardSprite(type, away ? 0 : wornSkin(prefs, type), away);
}

}  // namespace

void Formation::expose(Operations<Formation>& ops) {
  ops.add("OpenBatch", &Formation::OpenBatch);
  ops.add("CloseBatch", &Formation::CloseBatch);
  ops.add("LoadInvBatch", &Formation::LoadInvBatch);
}

void Formation::OpenBatch() {
  CloseBatch();
  panel()["BatchClose"].setActive(prefs().getInt(keys::Chapter) == 0);
  showDestination();
  panel().show();
  manager().CheckBlur();
  LoadInvBatch();
}

void Formation::CloseBatch() {
  switchWindow(panel(), false);
  manager().CheckBlur();
  for (const Object* child : panel().children()) {
    if (auto* slot = child->get<Slot_Cntr>()) slot->removeIcon();
  }
}

void Formation::LoadInvBatch() {
  // The teams go first, because benchIfAway may write a token to a bench slot; drawing the bench
  // earlier would leave her card out.
  for (int number = 1; number <= kTeamSlots; ++number) {
    benchIfAway(keys::teamSlot(number));
    layCard(keys::teamSlot(number));
  }
  for (int number = 1; number <= InvBatchSize; ++number) layCard(keys::bench(number));
}

void Formation::refreshCards() {
  if (panel().active()) LoadInvBatch();
}

// Leaves an empty slot and an available princess alone, and erases a token that names no princess.
// Otherwise the token goes to the first free seat before the team slot is cleared, so a second
// absentee in the same pass finds the next seat.
void Formation::benchIfAway(const std::string& key) {
  const std::string letter = Item::stored(prefs(), key).Type2;
  if (letter.empty()) return;
  if (const auto type = named<PrincessType>(letter)) {
    // With no room on the bench she stays where she is, rather than be lost.
    const int seat = firstEmptyBenchSlot(prefs());
    if (prefs().getFlag(keys::online(*type)) || seat == 0) return;
    prefs().setString(keys::bench(seat), teamToken(*type));
  }
  prefs().erase(key);
}

void Formation::layCard(const std::string& key) {
  const std::string letter = Item::stored(prefs(), key).Type2;
  if (letter.empty()) return;
  const auto type = named<PrincessType>(letter);
  const Object& card = makeCard(panel()[key]).object();
  card["Img_Item"].image().setSprite(type ? cardPicture(prefs(), *type) : "");
  if (type) card["Txt_Name"].text().setWord("PRINCESS_NAME_" + letter);
}

void Formation::showDestination() {
  const auto dungeon = Sortie::stored(prefs()).dungeon;
  Object& sign = panel()["Destination"];
  sign.setActive(dungeon.has_value());
  if (!dungeon) return;
  sign["Img_Dungeon"].image().setSprite("Sprite/UI/Map/Map_" + nameOf(*dungeon));
  sign["Txt_Dungeon"].text().setWord("DUNGEON_NAME_" + nameOf(*dungeon));
}

}  // namespace qv
