// The map's panel: a chapter's markers and the column beside them. It draws what the store holds and changes nothing.
#pragma once

#include "data/dungeons.h"

namespace qv {

class Button;
class Component;
class Object;

class DungeonMap {
 public:
  explicit DungeonMap(Component& owner) : owner_(owner) {}

  Object& panel() const;
  Button& selectButton() const;
  Button& multiplierButton() const;

  void drawPagingButtons(int page) const;
  // With every marker at rest and nothing chosen.
  void drawPage(int page) const;
  void drawChoice(Dungeon chosen) const;
  void drawSkulls(Dungeon dungeon, bool shown) const;
  void drawEndlessMode() const;
  void drawMultiplier() const;

 private:
  Object& marker(Dungeon dungeon) const;
  void drawProgress(Dungeon dungeon, int slider, int64_t floor) const;
  void drawEmphasis(Dungeon dungeon, bool chosen, float seconds) const;
  void drawPicture(Object& picture, Dungeon dungeon) const;
  static void showChosen(Object& info, bool chosen);
  void drawRecord() const;
  bool canBeReset(Dungeon dungeon) const;

  Component& owner_;
};

}  // namespace qv
