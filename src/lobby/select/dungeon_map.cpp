/*
 * Turns stored progress into the map's pictures, texts, skulls and buttons, looking scene objects
 * up by path at each call. drawPage resets a whole chapter, with its markers at rest and the
 * column empty; drawChoice builds on that state, enlarging one marker and filling the column. Both
 * go through drawPicture and drawEmphasis, and both reach drawRecord for the endless dungeon. No
 * progress is cached here, so a caller has to write the store before it asks for a drawing.
 */
#include "lobby/select/dungeon_map.h"

#include "data/common.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "services/boards.h"

namespace qv {
namespace {

constexpr float kRestingScale = 0.4f;
// Markers of a row stand about 205 px apart: the chosen one grows only so far that its sign meets its
// neighbours' at the edge.
constexpr float kChosenScale = 0.45f;
constexpr float kGrowTime = 0.1f;
constexpr Color kLockedTint = Color::bytes(100, 100, 100);

// Indexed by the stored Rank_Dungeon_Mode, as kModeBoards is, so the two lists must keep the same
// order. The stored number is not trusted as an index: drawEndlessMode returns when it is out of
// range, and drawRecord clamps it.
constexpr std::string_view kModeTitles[Max_Rank_Dungeon_Mode + 1] = {
    "UNLIMITED DUNGEON",        "SINGLE ENEMY DAMAGE - 30s", "SINGLE ENEMY DAMAGE - 60s",
    "MULTY ENEMY DAMAGE - 30s", "MULTY ENEMY DAMAGE - 60s",
};
// The leaderboard that keeps each mode's record.
constexpr Board kModeBoards[Max_Rank_Dungeon_Mode + 1] = {Board::Endless, Board::Damage_1, Board::Damage_2,
                                                          Board::Damage_3, Board::Damage_4};

}  // namespace

Object& DungeonMap::panel() const { return owner_.scene()["CanvasSelect/SelectMap"]; }
Button& DungeonMap::selectButton() const { return panel()["MapInfo/Button_Select"].button(); }
Button& DungeonMap::multiplierButton() const { return panel()["MapInfo/Button_Multy"].button(); }
Object& DungeonMap::marker(Dungeon dungeon) const { return panel()["Map_" + nameOf(dungeon)]; }

void DungeonMap::drawPagingButtons(int page) const {
  const bool seaCrossed = owner_.prefs().getInt(keys::Chapter) >= 1;
  panel()["Button_Next_Chapter"].setActive(seaCrossed && page == 0);
  panel()["Button_Prev_Chapter"].setActive(seaCrossed && page == TotalChapterCount - 1);
}

// Expects a page from 0 to TotalChapterCount - 1, while the sprites and words count from 1: page 0
// loads DungeonMap_1_Dot and MAP_CHAPTER_1.
void DungeonMap::drawPage(int page) const {
  const Prefs& prefs = owner_.prefs();
  panel()["BG_Map"].image().setSprite(fmt::format("Sprite/BG/DungeonMap_{}_Dot", page + 1));
  Object& info = panel()["MapInfo"];
  info["Title/Text"].text().setWord(fmt::format("MAP_CHAPTER_{}", page + 1));
  info["Button_Select/Text"].text().setWord("GOTO_DUNGEON");
  showChosen(info, false);

  for (const Dungeon dungeon : kEveryDungeon) {
    marker(dungeon).setActive(rowOf(dungeon).chapter == page);
    if (!marker(dungeon).active()) continue;
    drawPicture(marker(dungeon)["Img"], dungeon);
    drawEmphasis(dungeon, false, 0);
    const int cleared = prefs.getInt(keys::clearCount(dungeon));
    // The text names the floor after the last cleared one, while on page 0 the bar stands at the
    // stored best count. With 3 clears and a best of 7, the bar is at 7 and the text begins with
    // 4. The sum is made in 64 bits, so even the largest int cannot overflow.
    drawProgress(dungeon, page == 0 ? prefs.getInt(keys::bestClearCount(dungeon)) : cleared, int64_t{cleared} + 1);
  }
  // Comes after the loop, which has already written ordinary progress on the endless marker; this
  // replaces it with the figures of the current mode.
  if (page == rowOf(Dungeon::UNLIMITED).chapter) drawEndlessMode();
}

void DungeonMap::drawChoice(Dungeon chosen) const {
  for (const Dungeon dungeon : kEveryDungeon) {
    if (rowOf(dungeon).chapter == rowOf(chosen).chapter) drawEmphasis(dungeon, dungeon == chosen, kGrowTime);
  }
  drawSkulls(chosen, chosen != Dungeon::UNLIMITED);

  const bool open = Common::getDungeonOpenYN(owner_.prefs(), chosen);
  Object& info = panel()["MapInfo"];
  info["Txt_Dungeon"].text().setWord("DUNGEON_NAME_" + nameOf(chosen));
  showChosen(info, true);
  // Has to be set before drawRecord, which does nothing while Record is inactive.
  info["Record"].setActive(chosen == Dungeon::UNLIMITED);
  drawRecord();
  info["Button_Dungeon"].image().catches = open;
  drawPicture(info["Button_Dungeon"], chosen);
  selectButton().setEnabled(open);
  info["Button_Select"].image().catches = open;
  info["Button_Select/Text"].text().setWord(open ? "GOTO_DUNGEON" : "CANT_GOTO_DUNGEON");
}

// The chosen dungeon's picture and name in their frame, or else the call to choose one.
void DungeonMap::showChosen(Object& info, bool chosen) {
  for (const char* part : {"Frame", "Button_Dungeon", "Txt_Dungeon"}) info[part].setActive(chosen);
  info["Txt_Choose"].setActive(!chosen);
  if (!chosen) info["Record"].hide();
}

// The endless dungeon gives no rewards to show, so the record of its mode stands in their place.
void DungeonMap::drawRecord() const {
  Object& record = panel()["MapInfo/Record"];
  if (!record.active()) return;
  const Prefs& prefs = owner_.prefs();
  const Words& words = owner_.words();
  const int mode = std::clamp(prefs.getInt(keys::Rank_Dungeon_Mode), 0, Max_Rank_Dungeon_Mode);
  const BoardRow& board = rowOf(kModeBoards[mode]);
  // Mode 0 is measured in clears, the others in damage. A best of 0 reads as no record at all.
  const int best =
      mode == 0 ? prefs.getInt(keys::bestClearCount(Dungeon::UNLIMITED)) : prefs.getInt(keys::bestDamage(mode));
  record["Txt_Title"].text().set(replaceAll(words.text(board.title), "{0}", std::to_string(board.seconds)));
  record["Txt_Value"].text().set(best > 0 ? Common::ChangeToMoney(best) : words.text("BOARD_NO_RECORD"));
}

void DungeonMap::drawSkulls(Dungeon dungeon, bool shown) const {
  const int difficulty = owner_.prefs().getInt(keys::difficulty(dungeon));
  for (int skull = 0; skull < kDifficulties; ++skull) {
    // Difficulty counts from 0 and still shows one skull: 0 shows Skull_0, 2 shows Skull_0 to
    // Skull_2. With shown false they are all hidden.
    marker(dungeon)[fmt::format("Difficulty/Skull_{}", skull)].setActive(shown && skull <= difficulty);
  }
}

void DungeonMap::drawEndlessMode() const {
  const Prefs& prefs = owner_.prefs();
  const int mode = prefs.getInt(keys::Rank_Dungeon_Mode);
  if (mode < 0 || mode > Max_Rank_Dungeon_Mode) return;
  Object& endless = marker(Dungeon::UNLIMITED);
  endless["Txt_Progress_Title"].text().set(kModeTitles[mode]);
  drawRecord();
  endless["Slider_Stage"].setActive(mode == 0);
  if (mode == 0) {
    const int best = prefs.getInt(keys::bestClearCount(Dungeon::UNLIMITED));
    // The endless marker shows the best count itself, without the + 1 that drawPage adds.
    drawProgress(Dungeon::UNLIMITED, best, best);
  } else {
    endless["Txt_Progress_Value"].text().set(Common::ChangeToMoney(prefs.getInt(keys::bestDamage(mode))));
  }
}

void DungeonMap::drawMultiplier() const {
  panel()["MapInfo/Button_Multy/Txt_Multy"].text().set(fmt::format("X{}", owner_.prefs().getInt(keys::Multy_Count)));
}

void DungeonMap::drawProgress(Dungeon dungeon, int slider, int64_t floor) const {
  const int floors = Common::getMaxStage(dungeon);
  Slider& bar = marker(dungeon)["Slider_Stage"].slider();
  // The bar is full at floors - 1: with 10 floors it runs from 0 to 9, so a count of 9 fills it,
  // and drawPage's text for that count reads 10 / 10.
  bar.setRange(0, static_cast<float>(floors - 1));
  bar.setValue(static_cast<float>(slider));
  marker(dungeon)["Txt_Progress_Value"].text().set(fmt::format("{} / {}", floor, floors));
}

void DungeonMap::drawEmphasis(Dungeon dungeon, bool chosen, float seconds) const {
  Object& object = marker(dungeon);
  owner_.play(tween::scale(object, Vec2{chosen ? kChosenScale : kRestingScale}, seconds).ease(Ease::InExpo));
  object["Halo"].setActive(chosen);
  // A closed dungeon has no difficulty to choose yet.
  object["Difficulty"].setActive(chosen && Common::getDungeonOpenYN(owner_.prefs(), dungeon));
  object["Button_Reset"].setActive(chosen && canBeReset(dungeon));
}

void DungeonMap::drawPicture(Object& picture, Dungeon dungeon) const {
  const bool open = Common::getDungeonOpenYN(owner_.prefs(), dungeon);
  picture.image().setSprite(fmt::format("Sprite/UI/Map/Map_{}{}", nameOf(dungeon), open ? "" : "_Black"));
  picture.image().color = open ? kWhite : kLockedTint;
}

// Asks about the same counter that ResetDungeon_Step_2 sets to 0: the clear count of a story
// dungeon, the best clear count of the endless one. The damage modes offer no reset.
bool DungeonMap::canBeReset(Dungeon dungeon) const {
  const Prefs& prefs = owner_.prefs();
  if (dungeon != Dungeon::UNLIMITED) return prefs.getInt(keys::clearCount(dungeon)) >= 1;
  return prefs.getInt(keys::bestClearCount(dungeon)) >= 1 && prefs.getInt(keys::Rank_Dungeon_Mode) == 0;
}

}  // namespace qv
