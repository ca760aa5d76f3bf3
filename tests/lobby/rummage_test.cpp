// However the player rummages, no item or card is lost or doubled.
#include "engine/ui/bindings.h"
#include "lobby/inventory_scene.h"

namespace qv::test {
namespace {

// Hears refusals without stopping the game for them.
class Ear : public Component {
 public:
  static void expose(Operations<Ear>& ops) {
    ops.add("Say", [](Ear& self) { ++self.refusals; });
  }
  int refusals = 0;
};

// Plays random gestures on the inventory scene and keeps expected_ in step with them. Drags,
// equipping and sorting must leave the census as it was; restocking, opening a box and throwing an
// item away change it, and the code for each corrects expected_ itself.
class Rummage : public InventoryScene {
 protected:
  // keys_ has to cover each place an item or card can move to, since the census reads nothing
  // else: a move to a key left out would count as a loss.
  Rummage() {
    for (int number = 1; number <= InvCommonSize; ++number) keys_.push_back(keys::bag(number));
    for (int number = 1; number <= InvBatchSize; ++number) keys_.push_back(keys::bench(number));
    for (int number = 1; number <= kTeamSlots; ++number) keys_.push_back(keys::teamSlot(number));
    for (const PrincessType type : PrincessTypes) {
      for (const EquipSlot slot : ItemSlotType) keys_.push_back(keys::equipment(type, slot));
    }
    object("CanvasInv").each<Slot_Cntr>([&](Slot_Cntr& slot) { slots_.push_back(&slot); });
  }

  // The result serves as an index, so count itself must stay out of the range; a chance of one in
  // n is written draw(n) == 0.
  int draw(size_t count) { return driver_.random().draw(0, static_cast<int>(count)); }

  static size_t fingerprint(std::string_view name) { return std::hash<std::string_view>{}(name); }
  // The sum over everything owned, an item by its name and a card by its whole token: a loss or a double changes it.
  size_t census() {
    // Adding makes the order of the slots irrelevant, so a plain move leaves the sum alone. size_t
    // wraps on overflow, so a fingerprint can be taken off again exactly.
    size_t sum = 0;
    for (const std::string& key : keys_) {
      const auto* stored = std::get_if<std::string>(prefs().find(key));
      if (!stored || stored->empty()) continue;
      const std::string_view record = *stored;
      const size_t name = record.find("|Name:");
      // In "a|Name:12|b" the mark is found at 1, the value starts at 7 and the next bar is at 9,
      // so 9 - 1 - 6 = 2 characters remain: "12". With no bar after the name the length comes out
      // huge, and substr stops at the end of the record.
      sum += fingerprint(
          name == std::string_view::npos ? record : record.substr(name + 6, record.find('|', name + 1) - name - 6));
    }
    return sum;
  }

  void restock() {
    manager_.call("CloseInventory", false);
    for (int number = 1; number <= InvCommonSize; ++number) {
      if (prefs().has(keys::bag(number))) continue;
      Item item = draw(12) == 0 ? Item::fromRecord(boxRecord(Grade(draw(6))))
                                : piece(ItemKind(1 + draw(17)), 1 + draw(SetCount));
      // A serial number as the name keeps two pieces of the same kind and set apart in the census.
      item.Name = std::to_string(++serial_);
      put(keys::bag(number), item);
      expected_ += fingerprint(item.Name);
    }
    manager_.call("OpenInventory");
  }

  // The few slots outside the bag are where the rules are.
  Slot_Cntr& anySlot() {
    // The place is drawn first and slots are then tried until one lies in it, so the bag gets two
    // picks in five and the other places one each, however many slots they have. The loop relies
    // on each place having at least one slot.
    const SlotPlace place =
        std::array{SlotPlace::Bag, SlotPlace::Bag, SlotPlace::Equipment, SlotPlace::Team, SlotPlace::Bench}[draw(5)];
    while (true) {
      if (Slot_Cntr* slot = slots_[draw(slots_.size())]; slot->isIn(place)) return *slot;
    }
  }
  static void fire(Object& target, Gesture gesture) {
    if (target.shown()) target.require<Bindings>().fire(gesture);
  }

  // Slots that a panel covers are dropped on too.
  void drag() {
    Item_Cntr* icon = anySlot().icon();
    if (!icon || !icon->object().shown()) return;
    fire(icon->object(), Gesture::DragBegin);
    Slot_Cntr& target = anySlot();
    // One drag in ten ends with no drop. Otherwise a filled target is hit on its icon three times
    // in four and on the slot beneath it for the rest.
    if (draw(10) > 0) fire(target.icon() && draw(4) > 0 ? target.icon()->object() : target.object(), Gesture::Drop);
    fire(icon->object(), Gesture::DragEnd);
  }

  void tap() {
    Slot_Cntr& slot = anySlot();
    const bool card = slot.isIn(SlotPlace::Team) || slot.isIn(SlotPlace::Bench);
    if (!slot.icon() || (card && draw(20) > 0)) return;
    // Copied before the tap, because what comes out of a box is read from the same slot
    // afterwards. A box that stays shut cancels out: its name is taken off and added again.
    const Item before = slot.GetItemInfo();
    fire(slot.icon()->object(), Gesture::Tap);
    if (before.Type1 != ItemKind::Box) return;
    expected_ -= fingerprint(before.Name);
    expected_ += fingerprint(slot.GetItemInfo().Name);
  }

  void useWindow() {
    const std::string side = draw(2) == 0 ? "" : "_Princess";
    const Object& window = windows_["ItemInfoWindow" + side];
    if (draw(5) == 0 && window["Button_ThrowItem"].shown()) {
      // What goes must be what the player was looking at.
      expected_ -= fingerprint(window["Txt_ItemName"].text().get());
      return manager_.call("ThrowItem" + side + "_Step_2");
    }
    // Two entries in five make equipping the likeliest choice. A button that is not on show
    // ignores the tap, and the turn passes without effect.
    const char* button =
        std::array{"Button_Equip", "Button_Equip", "Button_UnEquip", "Button_Lock_On", "Button_Lock_Off"}[draw(5)];
    fire(window[button], Gesture::Tap);
  }

  void useScreen() {
    switch (draw(5)) {
      case 0: return manager_.call("ButtonClick_OpenInventory");
      case 1: return manager_.call("ClosePrincessStatus");
      case 2: return manager_.call("OpenPrincessStatus", nameOf(PrincessType(draw(TotalPrincessCount))));
      default: return manager_.call("AlignItem", std::array{"SetNo", "Value", "Type"}[draw(3)]);
    }
  }

  void expectScreenToMatchStore() {
    size_t icons = 0, filled = 0;
    object("CanvasInv").each<Item_Cntr>([&](Item_Cntr& icon) { icons += icon.object().shown(); });
    for (const Slot_Cntr* slot : slots_) {
      if (!slot->object().shown() || slot->empty()) continue;
      ++filled;
      const Item item = slot->GetItemInfo();
      // A fatal assertion leaves only this function, so the test has to ask HasFailure itself
      // after the call.
      ASSERT_TRUE(slot->icon()) << slot->SlotName;
      EXPECT_EQ(slot->icon()->object().position, slot->object().position);
      EXPECT_EQ(item.princess().has_value(), slot->isIn(SlotPlace::Team) || slot->isIn(SlotPlace::Bench));
      if (slot->isIn(SlotPlace::Equipment)) {
        EXPECT_EQ(item.Type1, slot->SlotType.takes);
      }
      if (!item.princess()) {
        EXPECT_EQ(slot->icon()->object()["Img_Item"].image().spritePath(), item.spritePath());
      }
    }
    // The loop starts from the slots and cannot notice an icon that belongs to none; comparing the
    // totals does.
    EXPECT_EQ(icons, filled);
  }

  // These initialisers already look objects up, so the base class must have the scene open before
  // they run.
  Object& manager_ = object("Inventory_Manager");
  Object& windows_ = object("CanvasItemInfo");
  std::vector<std::string> keys_;
  std::vector<Slot_Cntr*> slots_;
  size_t expected_ = 0;
  int serial_ = 0;
};

TEST_F(Rummage, AHundredThousandActionsLoseAndDoubleNothing) {
  registry_.add<Ear>("Ear");
  // Without its name the scene's own object is no longer found, and messages for Chat_Manager
  // reach the Ear added below.
  object("Chat_Manager").name.clear();
  const Ear& ear = scene().root().addChild("Chat_Manager").add<Ear>();
  manager_.call("OpenBatch");
  // Counted after OpenBatch, so whatever that call does to the seats belongs to the starting
  // point.
  expected_ = census();

  for (int action = 0; action < 100'000; ++action) {
    if (action % 2000 == 0) restock();
    const int choice = draw(100);
    // Out of a hundred draws 50 are drags, 22 taps, 27 window buttons and 1 a change of screen.
    choice < 50 ? drag() : choice < 72 ? tap() : choice < 99 ? useWindow() : useScreen();
    ASSERT_EQ(census(), expected_) << "action " << action << ", choice " << choice;
    if (action % 50 != 0) continue;
    driver_.frame();
    expectScreenToMatchStore();
    ASSERT_FALSE(HasFailure()) << "action " << action;
  }
  // It was a real rummage: things were refused, and things were thrown away.
  EXPECT_GT(ear.refusals, 1000);
  EXPECT_GT(serial_, 2 * InvCommonSize) << "a whole bagful at least; the count itself moves with every random draw";
}

}  // namespace
}  // namespace qv::test
