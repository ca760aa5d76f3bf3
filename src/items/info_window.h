// A window that describes one item. There are two: the item window, and the one that shows what is worn beside it.
#pragma once

#include "engine/scene/object.h"
#include "items/slot_cntr.h"

namespace qv {

// How much a window tells, and whether its item can be handled.
enum class ItemView {
  Item,    // the player's own
  Reward,  // still to be won
  Result,  // just won
};

struct ItemViewRow {
  std::string_view name;
  float height;  // the window is only as tall as what it tells
  Vec2 setButton;
};
inline constexpr ItemViewRow kItemViews[] = {
    {"Item", 530, {-70, -185}},
    {"Reward", 320, {0, -18}},
    {"Result", 488, {0, -187}},
};
constexpr const auto& rowsOf(ItemView) { return kItemViews; }

// Something that has no record: a stone, a book, a product.
struct Goods {
  std::string sprite;
  std::string name;
  std::string description;
  Color color;
  int stone = 0;     // the set of a stone, which gets the set button
  std::string kind;  // a product's kind, beside its picture; without one, the description stands there
  // Under a product's kind, as an item's numbers stand: what it acts on, and for how long or by how much.
  std::string effect, amount;
};

// A sheet's plate and its shadow grow down from its top.
void setSheetHeight(const Object& sheet, float height);

class InfoWindow {
 public:
  InfoWindow() = default;
  InfoWindow(Object& window, Object& setWindow);

  Object& object() const { return *window_; }
  Object& setWindow() const { return *setWindow_; }
  // The slot whose item it shows. None when it is hidden, shows goods, or the item is gone.
  Slot_Cntr* slot() const;
  // The set of the stone that it shows, or 0.
  int stone() const { return stone_; }
  // Holds even if the item has left the slot since.
  bool showsFrom(SlotPlace place) const { return slot_ && slot_->isIn(place); }

  void show(Slot_Cntr& slot, ItemView view);
  void show(const Goods& goods);
  // Reads its slot again.
  void refill();
  // With the set window that lies over it. Does nothing in a scene that lacks the window.
  void hide();
  // The hint to equip from the hall, only while no button to equip or take off stands over it.
  void showHint();

 private:
  // A reward or a result is looked at in a window of its own, over a cover.
  void cover(bool shown) const;
  void setHeight(float height);
  // Under the numbers, or beside the picture where there are none.
  void placeDescription(bool beside);
  void showHead(const Goods& head);
  void showValue(const Item& item);
  void showOptions(const Item& item);
  void clearNumbers();
  void showButtons(const Item& item);
  void setLine(std::string_view name, bool shown, std::string_view text);
  void setOption(size_t index, bool shown, std::string_view text);
  Object& operator[](std::string_view name) const { return (*window_)[name]; }

  Handle<Object> window_, setWindow_;
  Handle<Slot_Cntr> slot_;
  Vec2 descriptionAt_, descriptionSize_;  // under the numbers, as the scene has it
  float effectX_ = 0, effectWidth_ = 0;   // of the line over the value, short of the lock buttons
  int stone_ = 0;
  ItemView view_ = ItemView::Item;
};

}  // namespace qv
