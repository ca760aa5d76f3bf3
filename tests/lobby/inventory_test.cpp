// The bag, the equipment and the item windows, used by taps and drags.
#include <map>

#include "data/common.h"
#include "items/item_icons.h"
#include "lobby/inventory/item_upgrade.h"
#include "lobby/inventory_scene.h"

namespace qv::test {
namespace {

using enum ItemKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The base class has already opened the lobby and stored the princesses when these members are
// built, which piece() relies on because it asks the scene for its catalogue. The rings are plain
// members, not constants, so a test can change them first and then call compareRings() to store
// both and open her screen.
class Inventory : public InventoryScene {
 protected:
  // Princess A wears one ring and has another in "Inv_7".
  void compareRings() {
    put(kRingKey, worn_);
    put("Inv_7", spare_);
    showPrincess(PrincessType::A);
  }
  // Answers the shared question window. A discard takes two steps: the one ending in Step_1 only
  // asks, and nothing is removed before this Y.
  void confirm() { run("press ConfirmCommon Y"); }

  const std::string kRingKey = keys::equipment(PrincessType::A, EquipSlot::Ring);
  // piece() walks on from sets 1 and 15 until the catalogue has a ring. The tests tell the two
  // apart by Code and Name, so they have to come from different sets.
  Item worn_ = piece(Ring, 1), spare_ = piece(Ring, 15);
};

TEST_F(Inventory, TheBagShowsItsItemsOverABlurredLobby) {
  Item sword = piece(Sword, 15);
  // The icon adds the upgrade to the value, 25 + 3 = 28, and puts the level behind it, which gives
  // "28+2". The item window keeps the two apart as 25 and (+3).
  sword.Value = 25, sword.UpgradeValue = 3, sword.UpgradeLevel = 2, sword.Lock_YN = true, sword.New_YN = true;
  put("Inv_4", sword);
  prefs().setString("Inv_100", boxRecord(Grade::Rare));
  // The discard choice is stored per grade, so the toggles must show it when the bag opens: Rare
  // was set here and reads 1, Epic was not and reads 0.
  prefs().setFlag(keys::trash(Grade::Rare), true);
  run("press ButtonClick_OpenInventory\nexpect value Toggle_Rare = 1\nexpect value Toggle_Epic = 0");
  EXPECT_TRUE(scene().camera()->blur);

  const Object& icon = iconOn("Inv_4");
  EXPECT_EQ(icon["Txt_Value"].text().get() + icon["Txt_UpgradeLevel"].text().get(), "28+2");
  EXPECT_EQ(icon["Img_Type"].image().spritePath(), "Sprite/Item/Skill/ATK");
  // The sword has a reason to show each of these badges. The box next to it must show none of
  // them, since nothing has been rolled for it yet.
  for (const char* badge : {"Img_Class", "Txt_Value", "Txt_UpgradeLevel", "Img_Lock", "Txt_New"}) {
    EXPECT_TRUE(icon[badge].shown()) << badge;
    EXPECT_FALSE(iconOn("Inv_100")[badge].shown()) << badge;
  }

  tapItem("Inv_4");
  EXPECT_EQ(text("ItemInfoWindow/Txt_Damage"), "25<color=#1D9200FF>(+3)</color>");
  // Looking at an item makes it old, both in the stored record and on the icon that is already on
  // screen.
  EXPECT_FALSE(at("Inv_4").New_YN || icon["Txt_New"].shown());
  // The sword is locked, so it cannot be thrown away, and only the bag is open, with no princess
  // to equip it on.
  EXPECT_FALSE(shown("ItemInfoWindow/Button_ThrowItem") || shown("ItemInfoWindow/Button_Equip"));

  // The tap opens the box in place: the rolled item is stored under the same key, keeps the grade
  // of the box, and the icon changes to its picture.
  tapItem("Inv_100");
  EXPECT_EQ(at("Inv_100").Class, Grade::Rare);
  EXPECT_EQ(iconOn("Inv_100")["Img_Item"].image().spritePath(), at("Inv_100").spritePath());
  // What came out of the box is shown at once.
  EXPECT_TRUE(shown("ItemInfoWindow"));
  EXPECT_EQ(text("ItemInfoWindow/Txt_ItemName"), at("Inv_100").Name);

  // The item window is opened once more so that closing the bag has something to take with it.
  // Window and blur must both go.
  tapItem("Inv_4");
  run("tap InvCommon/Button_Close");
  EXPECT_FALSE(shown("ItemInfoWindow") || scene().camera()->blur);
}

TEST_F(Inventory, TheScrollButtonsStopAtTheEndsWithAKnock) {
  run("press ButtonClick_OpenInventory\nwait 0.1");
  // A reference to the live position, so the later checks read where the list is by then. The line
  // below copies the starting value.
  const float& y = object("InvCommon/Scroll_View/Viewport/Content").position.y;
  const float top = y;
  // Forgets what was heard while the bag opened; otherwise the silence expected after the first
  // scroll could not be checked.
  takeHeard();
  run("press CommonInvScroll Up\nwait 0.2");
  EXPECT_FLOAT_EQ(y, top + 200);
  EXPECT_THAT(takeHeard(), IsEmpty());
  // The first Down undoes the 200 of the Up. The second finds the list at its end, so the position
  // must not pass the top and a sound must be heard.
  run("press CommonInvScroll Down\nwait 0.2\npress CommonInvScroll Down\nwait 0.2");
  EXPECT_FLOAT_EQ(y, top);
  EXPECT_THAT(takeHeard(), Not(IsEmpty()));
}

// The three items lie far apart, in places 3, 50 and 99, so one sort shows both the order and the
// closing of the gaps.
TEST_F(Inventory, SortingPacksTheBagAndKeepsEqualItemsInOrder) {
  const auto stock = [&](const char* key, ItemKind kind, int setNo, float value, float upgrade) {
    // The code comes from a real piece of the kind, while set, value and upgrade are chosen freely
    // to give ties and near misses.
    put(key, {.Code = piece(kind).Code, .SetNo = setNo, .Type1 = kind, .Value = value, .UpgradeValue = upgrade});
  };
  stock("Inv_3", Axe, 7, 30, 4);
  stock("Inv_50", Sword, 7, 33, 0);
  stock("Inv_99", Ring, 9, 10, 0);
  run("press ButtonClick_OpenInventory");
  const auto sortedBy = [&](const std::string& order) {
    run("press AlignItem " + order);
    return std::vector{at("Inv_1").Type1, at("Inv_2").Type1, at("Inv_3").Type1};
  };
  // The highest set comes first, so the ring of set 9 leads. Axe and sword are both of set 7 and
  // keep their bag order, place 3 before place 50.
  EXPECT_THAT(sortedBy("SetNo"), ElementsAre(Ring, Axe, Sword));
  // The upgrade counts towards the value: the axe has 30 + 4 = 34 and passes the sword's 33. By
  // the bare value the sword would lead.
  EXPECT_THAT(sortedBy("Value"), ElementsAre(Axe, Sword, Ring));
  EXPECT_THAT(sortedBy("Type"), ElementsAre(Sword, Ring, Axe));
  // The items moved to places 1 to 3, so their old keys must be gone. A key left behind would be a
  // second copy of the item.
  EXPECT_FALSE(prefs().has("Inv_50") || prefs().has("Inv_99"));
}

TEST_F(Inventory, AStrayRingFindsItsSlotAndAnAxeIsRefused) {
  put("Inv_1", piece(Axe));
  compareRings();
  tapItem("Inv_7");
  // Holds the live colour of the mark on the ring slot: opaque while a ring is looked at, and read
  // again after the drag, when it must have faded.
  const Color& mark = object("InvPrincessRing_1/Img_Here").image().color;
  EXPECT_EQ(mark.a, 1);
  // Dropped on the helmet slot, the ring goes to the ring slot instead, and the ring worn there
  // takes its place in "Inv_7".
  dragItem("Inv_7", "InvPrincessHelmet_1");
  EXPECT_EQ(at(kRingKey).Code, spare_.Code);
  EXPECT_EQ(at("Inv_7"), worn_);
  // A figure that the change of rings has altered is no longer drawn in white.
  EXPECT_NE(object("Txt_Physics_Defence_Value").text().color, kWhite);
  EXPECT_FALSE(shown("ItemInfoWindow") || shown("ItemInfoWindow_Princess") || mark.a > 0);

  // Princess A cannot use an axe. The refusal is spoken in the chat, the record stays in "Inv_1",
  // and the icon has to travel back onto its slot, which the last check measures in world
  // positions.
  dragItem("Inv_1", "InvPrincessWeapon_1");
  run("until 3 text Txt_Chat ~ @AXE_IS");
  EXPECT_EQ(at("Inv_1").Type1, Axe);
  EXPECT_EQ(iconOn("Inv_1").worldPosition(), object("Inv_1").worldPosition());
}

TEST_F(Inventory, EachMoveHasItsSound) {
  // Runs a script and returns only what was heard during it. The short wait and the emptying keep
  // the sounds of the step before out of the result.
  const auto soundOf = [&](std::string_view script) {
    driver_.wait(0.1f);
    takeHeard();
    run(script);
    return takeHeard();
  };
  // The wanted sound is found by playing the clip by its key, so no file names are needed here.
  // Keys that begin with "Item" belong to UI_Sound_Manager, the others to Sound_Manager.
  const auto expectSounds = [&](std::initializer_list<std::pair<std::string, std::string>> moves) {
    for (const auto& [move, key] : moves) {
      const auto wanted =
          soundOf(fmt::format("send {0}Sound_Manager CallClip \"{1}\"", key.starts_with("Item") ? "UI_" : "", key));
      // An unknown key would play nothing and then match a silent drag. This makes sure that only
      // an empty key stands for silence.
      EXPECT_EQ(wanted.empty(), key.empty());
      EXPECT_EQ(soundOf("drag " + move), wanted) << move;
    }
  };
  compareRings();
  // The order matters, since each drag starts from what the last one left. The fourth move empties
  // the ring slot and the fifth swaps two rings within the bag, so the sixth equips into an empty
  // slot. Moves within the bag or out to an empty place are drops; those that put a ring on her
  // are sets.
  expectSounds({{"Inv_7 Inv_7", ""},
                {"Inv_7 Inv_8", "ItemDrop"},
                {"InvPrincessRing_1 Inv_8", "ItemSet"},
                {"InvPrincessRing_1 Inv_1", "ItemDrop"},
                {"Inv_1 Inv_8", "ItemDrop"},
                {"Inv_1 InvPrincessRing_1", "ItemSet"}});
  run("send Inventory_Manager ClosePrincessStatus\nsend Inventory_Manager OpenBatch\nwait 0.5");
  // Cards follow the same scheme. A move that changes the battle team is heard as a princess,
  // while leaving for place 15 or moving along the bench is a plain drop.
  expectSounds({{"InvBatchPrincess_Battle_1 InvBatchPrincess_Battle_2", "Princess_Click_A"},
                {"InvBatchPrincess_Battle_2 InvBatchPrincess_1", "Princess_Click_F"},
                {"InvBatchPrincess_Battle_2 InvBatchPrincess_15", "ItemDrop"},
                {"InvBatchPrincess_15 InvBatchPrincess_1", "ItemDrop"}});
}

TEST_F(Inventory, ALostPointerReturnsTheIconAndFreesTheBag) {
  compareRings();
  // Finds a point where a pointer really reaches the icon, as the raw input below goes past the
  // driver's own tap and drag.
  const Vec2 from = *playtest::Driver::reach(iconOn("Inv_7"));
  scene().input().press(from);
  // Moving 300 to the side turns the press into a drag. The list under it must stop scrolling
  // meanwhile, or bag and icon would move together.
  scene().input().move(from - Vec2(300, 0));
  auto& list = object("InvCommon/Scroll_View/Viewport").require<ScrollView>();
  EXPECT_FALSE(list.scrolls);
  // The pointer is lost without a release, so no drop takes place. The cancel itself has to give
  // the list its scrolling back and show the value on the icon again.
  scene().input().cancel();
  EXPECT_TRUE(list.scrolls && iconOn("Inv_7")["Txt_Value"].shown());

  // A drop with nothing in hand must leave nothing behind for the next move.
  run("send InvPrincessRing_1 SetSelectedSlot");
  // The close button is no slot. Had the ring slot selected above been remembered, the ring would
  // be equipped here instead of staying in "Inv_7".
  driver_.drag(iconOn("Inv_7"), object("InvPrincess/Button_Close"));
  EXPECT_EQ(at("Inv_7"), spare_);
  // Nor may a drag that is called off leave its icon in the air.
  for (const char* step : {"SetDragingItem", "StartDrag"}) iconOn("Inv_7").call(step);
  // A target is chosen and then Init calls the drag off. The late ItemToSlot that follows must not
  // carry the ring to "Inv_3".
  run("send Inv_3 SetSelectedSlot\nsend Inventory_Manager Init");
  iconOn("Inv_7").call("ItemToSlot");
  iconOn("Inv_7").call("RayCastOnOff", true);
  // At rest an icon hangs beside its slot under the same parent, not inside the slot. An icon left
  // in the air would have another parent.
  EXPECT_EQ(iconOn("Inv_7").parent(), object("Inv_7").parent());
  // An ordinary drag right afterwards shows that the abandoned one has left no state that changes
  // where the ring goes.
  dragItem("Inv_7", "Inv_2");
  EXPECT_EQ(at("Inv_2"), spare_);
  EXPECT_FALSE(prefs().has("Inv_7"));
}

TEST_F(Inventory, TheButtonsEquipCompareAndUnequip) {
  compareRings();
  tapItem("Inv_7");
  // Tapping a bag item of a kind she already wears opens two windows: the tapped ring and, for
  // comparison, the one on her finger.
  EXPECT_EQ(text("ItemInfoWindow_Princess/Txt_ItemName"), worn_.Name);
  run("press QuickEquip Y");
  // After the swap the item window follows the bag place and the other follows the slot, so the
  // two names change sides.
  EXPECT_EQ(text("ItemInfoWindow/Txt_ItemName"), worn_.Name);
  EXPECT_EQ(text("ItemInfoWindow_Princess/Txt_ItemName"), spare_.Name);

  // Every place of the bag is filled, which leaves nowhere to put the ring. Taking it off must
  // then be refused with a message, and the ring stays on.
  for (int number = 1; number <= InvCommonSize; ++number) put(keys::bag(number), worn_);
  run("press QuickUnEquip_Princess\nuntil 3 text Txt_Chat = @BOX_NO_ENEMY");
  EXPECT_EQ(at(kRingKey).Code, spare_.Code);
  // With one place freed the same request succeeds, and the ring lands in exactly that place.
  prefs().erase("Inv_5");
  run("send Inventory_Manager QuickUnEquip_Princess");
  EXPECT_EQ(at("Inv_5").Code, spare_.Code);
  EXPECT_FALSE(prefs().has(kRingKey) || shown("ItemInfoWindow_Princess"));
}

// Princess J has two weapon slots, each with a key of its own. QuickEquip has to choose the main
// hand and must not touch the other.
TEST_F(Inventory, OfTwoHandsTheMainOneIsEquipped) {
  const Item main = piece(Sword, 1), off = piece(Sword, 15), spare = piece(Sword, 29);
  put("InvPrincessWeapon_1_J", main);
  put("InvPrincessSubWeapon_1_J", off);
  put("Inv_1", spare);
  put("Inv_2", piece(Spear));
  showPrincess(PrincessType::J);
  tapItem("Inv_1");
  run("press QuickEquip Y");
  EXPECT_EQ(at("InvPrincessWeapon_1_J").Code, spare.Code);
  EXPECT_EQ(at("InvPrincessSubWeapon_1_J"), off);
  // The sword that was replaced goes to the place the new one came from, so nothing is lost or
  // doubled.
  EXPECT_EQ(at("Inv_1").Code, main.Code);

  // A spear is not for her. The button refuses it in words, just as a drag would.
  tapItem("Inv_2");
  run("press QuickEquip Y\nuntil 3 text Txt_Chat ~ @SPEAR_IS");
}

TEST_F(Inventory, AnEmptySlotMarksWhatFitsIt) {
  put("Inv_1", piece(Helmet));
  compareRings();
  // With the helmet slot empty there is no icon to tap, so the tap reaches the slot itself. It
  // marks the helmet in the bag and leaves the ring unmarked.
  run("send Inventory_Manager ButtonClick_OpenInventory\ntap InvPrincessHelmet_1");
  EXPECT_TRUE(iconOn("Inv_1")["Img_Here"].shown());
  EXPECT_FALSE(iconOn("Inv_7")["Img_Here"].shown());
}

TEST_F(Inventory, DiscardsGiveStonesAndSpareLocksAndBoxes) {
  // The level decides what a discard gives back: at level 3 the ring yields 4 stones, so the 5
  // held become 9.
  worn_.UpgradeLevel = 3;
  prefs().setInt(keys::stones(worn_.SetNo), 5);
  put("Inv_1", piece(Helmet, 2));
  put("Inv_2", piece(Helmet, 2));
  put("Inv_3", Item::fromRecord(boxRecord(Grade::Legend)));
  compareRings();
  tapItem("Inv_7");
  // Kept from before the discard, because her figures must be worked out anew once the ring is
  // gone.
  const std::string defence = text("Txt_Physics_Defence_Value");
  run("press ThrowItem_Princess_Step_1");
  confirm();
  EXPECT_NE(text("Txt_Physics_Defence_Value"), defence);
  EXPECT_EQ(prefs().getInt(keys::stones(worn_.SetNo)), 9);
  // Only the window of the discarded ring closes. The one for the bag's ring stays open, as its
  // item still exists.
  EXPECT_FALSE(prefs().has(kRingKey) || shown("ItemInfoWindow_Princess"));
  EXPECT_TRUE(shown("ItemInfoWindow"));

  tapItem("Inv_1");
  run("press LockOnItem");
  tapItem("Inv_2");
  run("tap Toggle_Normal\npress ThrowAll_Step_1");
  confirm();
  EXPECT_FALSE(prefs().has("Inv_2") || shown("ItemInfoWindow"));
  // Of the two helmets only the unlocked one went. The locked one, the unopened box and the spare
  // ring have to survive a discard of all Normal items.
  EXPECT_TRUE(prefs().has("Inv_1") && prefs().has("Inv_3") && prefs().has("Inv_7"));

  // The window's item is gone, so what takes its key is safe.
  dragItem("Inv_7", "Inv_2");
  // Step_2 is sent directly, without the question before it. It must find no item to discard, even
  // though "Inv_2" is filled again. The toggle's choice has also been stored.
  run("send Inventory_Manager ThrowItem_Step_2\nexpect has Inv_2 = yes\nexpect pref Trash_Normal_YN = Y");
  tapItem("Inv_1");
  // The helmet that the lock saved can be discarded as soon as the lock is off.
  run("press LockOffItem\npress ThrowItem_Step_1");
  confirm();
  EXPECT_FALSE(prefs().has("Inv_1"));
}

TEST_F(Inventory, AnUpgradeSpendsStonesUntilEitherRunsOut) {
  // An upgrade adds a tenth of the value, rounded up: 100 gives 10, and the 101 used below gives
  // 11.
  EXPECT_EQ(upgradeGain({.Value = 100}), 10);
  EXPECT_EQ(upgradeCost({.Class = Grade::Epic, .UpgradeLevel = 5}), 13);

  // Two upgrades are allowed. The first costs 2 of the 4 stones and the second would cost 3, so
  // the stones run out before the upgrades do.
  worn_.Value = 101, worn_.UpgradeCanCount = 2;
  const std::string stones = keys::stones(worn_.SetNo);
  prefs().setInt(stones, 4);
  compareRings();
  tapItem("Inv_7");
  // The compare window must work without the item window too.
  run("press ThrowItem_Step_1");
  confirm();
  run("press ButtonClick_OpenConfirmUpgrade_Princess\npress Upgrade");
  EXPECT_EQ(at(kRingKey).UpgradeValue, 11);
  EXPECT_EQ(prefs().getInt(stones), 2);
  EXPECT_EQ(text("Confirm_Upgrade/MaterialInfo/Txt_Count "), "3");
  EXPECT_EQ(text("ItemInfoWindow_Princess/Txt_UpgradeLevel"), "+1");
  // The worn ring's icon follows at once: 101 + 11 = 112.
  EXPECT_EQ(iconOn("InvPrincessRing_1")["Txt_Value"].text().get(), "112");
  EXPECT_FALSE(object("Confirm_Upgrade/Button_Yes").button().enabled());
  // While the upgrade question is open, the buttons of the window beneath it must be out of reach.
  EXPECT_FALSE(driver_.control("QuickUnEquip_Princess"));

  // The Yes button is disabled by now, so the method is called directly. It has to check the
  // stones for itself.
  run("send Inventory_Manager Upgrade\nuntil 3 text Txt_Chat = @NEED_MORE_STON");
  prefs().setInt(stones, 50);
  // The first call spends 3 of the 50 stones and reaches level 2. The second finds no upgrade left
  // and must spend nothing, which leaves 47.
  run("send Inventory_Manager Upgrade\nsend Inventory_Manager Upgrade\nuntil 3 text Txt_Chat = @MASTER_UPGRADE");
  EXPECT_EQ(at(kRingKey).UpgradeLevel, 2);
  EXPECT_EQ(prefs().getInt(stones), 47);
  // Both reasons are told, one after the other.
  prefs().setInt(stones, 1);
  // The second wait is longer because the first message has to finish before the next one is
  // shown.
  run("send Inventory_Manager Upgrade\nuntil 3 text Txt_Chat = @NEED_MORE_STON\nuntil 8 text Txt_Chat = "
      "@MASTER_UPGRADE");
}

// Its lock buttons stay as the item before left them.
TEST_F(Inventory, AnItemWhoseLockWasNeverSetCannotBeDiscardedFromItsWindow) {
  // Pairs each known state with the lock button it shows, so the unknown item can be looked at
  // after either of them.
  const std::pair<Flag, std::string> locks[] = {{true, "Button_Lock_On"}, {false, "Button_Lock_Off"}};
  for (int slot = 1; const auto& [lock, button] : locks) {
    Item known = piece(Sword, 3), unknown = piece(Sword, 4);
    known.Lock_YN = lock;
    // A flag built without a value is neither on nor off, which is a third state beside locked and
    // unlocked.
    unknown.Lock_YN = Flag();
    put(keys::bag(slot++), known);
    put(keys::bag(slot++), unknown);
  }
  run("press ButtonClick_OpenInventory");
  // Walks the places in the order they were filled: 1 locked, 2 unknown, 3 unlocked, 4 unknown.
  // Each unknown item is opened straight after a known one, whose buttons it inherits.
  for (int slot = 1; const auto& [lock, button] : locks) {
    tapItem(keys::bag(slot++));
    ASSERT_TRUE(shown("ItemInfoWindow/" + button));
    EXPECT_EQ(shown("ItemInfoWindow/Button_ThrowItem"), !lock);
    tapItem(keys::bag(slot++));
    EXPECT_TRUE(shown("ItemInfoWindow/" + button)) << button;
    // This matters most in place 4: the unlocked item before it did show the throw button, and
    // that one must not stay.
    EXPECT_FALSE(shown("ItemInfoWindow/Button_ThrowItem")) << button;
  }
}

TEST_F(Inventory, TheSetButtonFollowsWhatTheWindowShows) {
  const auto title = [&](int setNo) {
    return Common::getSetItemFirstNameForSetApply(driver_.game().words(), setNo) + " Set";
  };
  // No piece of set 44 is put into the bag; its stones alone must be enough to open the set
  // window.
  prefs().setInt(keys::stones(44), 12);
  prefs().setInt(keys::skillBooks(PrincessType::L), 3);
  compareRings();
  // The sort row orders items, so it gives way while stones or books are listed.
  run("press ButtonClick_OpenItemInven Material\nexpect text Material/Product_44/Txt_Count = 12\n"
      "expect shown InvCommon/Sort = no\nexpect shown \"InvItem/Scroll_View/Scrollbar Vertical\" = yes\n"
      "press ShowMaterialInfo 44\npress ButtonClick_ShowSetItemInfo");
  EXPECT_EQ(text("SetInfoWindow/SetInfo/Txt_ItemSet_Title"), title(44));
  // Stones are no worn piece, yet the set's bonuses are listed. Set 44 fills the second row and
  // leaves the third hidden.
  EXPECT_TRUE(shown("SetInfoWindow/SetEffectInfo/Txt_SetEffect_2"));
  EXPECT_FALSE(shown("SetInfoWindow/SetEffectInfo/Txt_SetEffect_3"));

  run("press ButtonClick_CloseSetInfoWindow");
  // The window was showing stones before. A tap on the worn ring must turn the set button to the
  // ring's own set.
  tapItem("InvPrincessRing_1");
  run("press ButtonClick_ShowSetItemInfo");
  EXPECT_EQ(text("SetInfoWindow/SetInfo/Txt_ItemSet_Title"), title(worn_.SetNo));
  // Row n holds the bonus for n + 1 pieces, as a single piece gives none: row 4 is the one for 5.
  EXPECT_EQ(text("SetInfoWindow/SetEffectInfo/Txt_SetEffect_Value_4"),
            GetSetApplyText(driver_.game().words(), worn_.SetNo, 5));

  // Books belong to no set, so the set button goes. Pressing the button of the list that is open
  // closes the list. For books the item window stays open, for stones it closes too, and then the
  // sort row returns.
  run("press ButtonClick_OpenItemInven SkillBook\nexpect text SkillBook/Product_12/Txt_Count = 3\n"
      "press ShowSkillBookInfo Lancer\nexpect shown ItemInfoWindow/Button_SetInfo = no\n"
      "expect shown \"InvItem/Scroll_View/Scrollbar Vertical\" = no\n"
      "press ButtonClick_OpenItemInven SkillBook\nexpect shown InvItem = no\nexpect shown ItemInfoWindow = yes\n"
      "press ButtonClick_OpenItemInven Material\npress ShowMaterialInfo 7\n"
      "press ButtonClick_OpenItemInven Material\nexpect shown ItemInfoWindow = no\nexpect shown InvCommon/Sort = yes");
}

// It hides the window it lies over, and a short list of pieces spreads down to the bonuses rather than leave a band.
TEST_F(Inventory, ASetWindowIsFilledDownToItsBonuses) {
  const Object& window = object("SetInfoWindow");
  const auto kinds = allOf<ItemKind>();
  for (int setNo = 1; setNo <= SetCount; ++setNo) {
    // Takes the first kind that the set has. The result is used without a check, so each set must
    // have at least one piece in the catalogue.
    const ItemKind kind = *std::ranges::find_if(
        kinds, [&](ItemKind each) { return catalog().MakeItemByCode(setPieceCode(setNo, each)) != nullptr; });
    put("Inv_1", piece(kind, setNo));
    showPrincess(PrincessType::A);
    tapItem("Inv_1");
    run("press ButtonClick_ShowSetItemInfo");
    EXPECT_GE(window["Plate"].size.y, object("ItemInfoWindow/Plate").size.y) << setNo;
    const Object& well = window["Well"];
    // A position is the middle of an object and y grows upwards, so the edges lie half a height
    // above and below it.
    const float wellTop = well.position.y + well.size.y / 2, wellBottom = well.position.y - well.size.y / 2;
    const Object& heading = window["SetEffectInfo/Txt_Bonuses"];
    // The gap from the bottom of the well to the top of the bonus heading has to be 20, give or
    // take 1, however few pieces the set has.
    EXPECT_NEAR(wellBottom - (window["SetEffectInfo"].position.y + heading.position.y + heading.size.y / 2), 20, 1)
        << setNo;
    // Starts at the top edge, and each row must then lie lower than the one before, so rows that
    // share a height or change places are caught.
    float last = wellTop;
    for (const Object* row : window["SetInfo"].children()) {
      // Rows that are switched off may stand anywhere, so only visible piece rows are measured.
      if (!row->active() || !row->name.starts_with("Txt_Set_")) continue;
      EXPECT_LT(row->position.y, last) << row->name;
      EXPECT_GE(row->position.y - row->size.y / 2, wellBottom) << setNo << " " << row->name;
      EXPECT_LE(row->position.y + row->size.y / 2, wellTop) << setNo << " " << row->name;
      last = row->position.y;
    }
    run("press ButtonClick_CloseSetInfoWindow");
  }
}

// Each row of her slots stands in the middle of the panel, whether or not she has a second hand.
TEST_F(Inventory, EveryRowOfSlotsIsCentred) {
  for (const PrincessType type : PrincessTypes) {
    showPrincess(type);
    // The exact height is the key, so a slot that is slightly out of line counts as a row of its
    // own and then fails the centring check.
    std::map<float, std::pair<float, float>> rows;  // by height: the leftmost and rightmost
    for (const EquipSlot place : ItemSlotType) {
      const Object& slot = object(nameOf(place));
      if (!slot.active()) continue;
      // The first slot of a row sets both ends, and later ones push them outwards. The slots can
      // therefore come in whatever order the list has them.
      auto [row, added] = rows.try_emplace(slot.position.y, slot.position.x, slot.position.x);
      row->second = {std::min(row->second.first, slot.position.x), std::max(row->second.second, slot.position.x)};
    }
    for (const auto& [y, ends] : rows)
      EXPECT_FLOAT_EQ((ends.first + ends.second) / 2, object("InvPrincess/Equipment").position.x)
          << nameOf(type) << " " << y;
  }
}

// Set 5 may lack a piece for some slots, so the loop takes the first three slots that it can fill.
TEST_F(Inventory, WornBonusesFollowTheEquipment) {
  std::vector<EquipSlot> worn;
  for (const EquipSlot slot : ItemSlotType) {
    const Item* entry = catalog().MakeItemByCode(setPieceCode(5, rowOf(slot).takes));
    if (!entry || worn.size() == 3) continue;
    put(keys::equipment(PrincessType::A, slot), *entry);
    worn.push_back(slot);
  }
  showPrincess(PrincessType::A);
  run("press Button_Click_OpenSetApplyInfoWindow");
  // Three pieces reach rows 1 and 2, because row n needs n + 1 pieces. Row 3 would need a fourth
  // and stays hidden.
  EXPECT_EQ(text("Txt_SetInfo_Value_2"), GetSetApplyText(driver_.game().words(), 5, 3));
  EXPECT_FALSE(shown("Txt_SetInfo_Value_3"));
  EXPECT_TRUE(shown("Stripe_2"));
  EXPECT_FALSE(shown("Stripe_3"));
  // "Inv_1" is empty, so this takes a piece off without putting one on. Two pieces are left, which
  // is enough for row 1 only.
  dragItem(nameOf(worn[0]), "Inv_1");
  EXPECT_TRUE(shown("Txt_SetInfo_Value_1"));
  EXPECT_FALSE(shown("Txt_SetInfo_Value_2"));
  EXPECT_FALSE(shown("Stripe_2"));
}

TEST_F(Inventory, RewardsTellWhatTheyAreAndCannotBeDragged) {
  const std::string key = keys::rewardItem(1, Dungeon::A, 0);
  // Read before the battle starts and compared with the record again at the end, to show that
  // looking at a reward does not change it.
  const Item reward = at(key);
  run("set DungeonType text A\nstart Battle");
  Object& slot = object("GetItem/InvRewardItem_1");
  object("DungeonResultWindow").show();
  Object& icon = showReward(slot, RewardLook::Result)->object();
  // Neither icon nor slot may have a taker for these gestures, so a reward cannot be dragged away
  // and nothing can be dropped on it.
  EXPECT_FALSE(Input::taker(&icon, Gesture::Drag) || Input::taker(&icon, Gesture::Drop) ||
               Input::taker(&slot, Gesture::Drop));

  // "Result" shows the rolled figures, as the item has been won. "Reward" below gives the name but
  // leaves out damage and options.
  icon.call("OpenItemInfoWindow", "Result");
  EXPECT_EQ(text("ItemInfoWindow/Txt_Damage"), floatText(reward.Value));
  EXPECT_FALSE(shown("ItemInfoWindow/Button_Upgrade") || shown("ItemInfoWindow/Button_Lock_Off"));
  // The upgrades left keep their bullet, without the hint to equip from the hall.
  EXPECT_TRUE(shown("ItemInfoWindow/Txt_Upgrade") && shown("ItemInfoWindow/Img_Arrow_Upgrade"));
  EXPECT_FALSE(shown("ItemInfoWindow/Img_Arrow_Upgrade/Txt_Hint"));
  icon.call("OpenItemInfoWindow", "Reward");
  EXPECT_EQ(text("ItemInfoWindow/Txt_ItemName"), reward.Name);
  EXPECT_EQ(text("ItemInfoWindow/Txt_Damage"), "");
  EXPECT_FALSE(shown("ItemInfoWindow/Txt_Option_1"));
  EXPECT_EQ(at(key), reward);
}

TEST_F(Inventory, EveryItemAndSetFitsItsWindowInEveryLanguage) {
  for (const char* language : kLanguageColumns) {
    prefs().setString(keys::Lang, language);
    enterLobby();
    showPrincess(PrincessType::A);
    run("send Inventory_Manager OpenItemInven Material");
    // A set, because the same label with the same text comes up for many items and needs to be
    // reported only once.
    std::set<std::string> tooLong;
    const auto measure = [&](const char* window) {
      object(window).each<Text>([&](Text& line) {
        if (line.overflows()) tooLong.insert(line.object().name + ": " + line.get());
      });
    };
    // Looked up inside the loop, since each language enters the lobby again and a reference to the
    // old scene's slot must not be kept.
    auto& slot = object("Inv_1").require<Slot_Cntr>();
    for (const auto& [code, entry] : catalog().HS_ItemList) {
      put("Inv_1", rollItem(entry, {100, 101}, driver_.random()));
      // The item, its set and the upgrade question are opened together, so that one measurement
      // covers the texts of all three windows.
      slot.OpenItemInfoWindow("Item");
      object("Item_Manager").call("ShowSetItemInfo");
      object("Inventory_Manager").call("OpenConfirmUpgrade");
      measure("CanvasItemInfo");
    }
    // These panels are measured once per language, outside the loop over the catalogue.
    for (const char* panel : {"InvCommon", "InvItem", "InvSetInfo"}) measure(panel);
    EXPECT_THAT(tooLong, IsEmpty()) << language;
  }
}

}  // namespace
}  // namespace qv::test
