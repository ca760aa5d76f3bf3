/*
 * Runs the choice of a dungeon, from opening the map to handing over to the team panel. The choice
 * is kept in the preferences: handlers write it first, then have DungeonMap and RewardPreview
 * redraw from there. choose is the hub, reached by a tap or from ShowChapterDungeon, and it calls
 * Multy to show a story dungeon's rewards. SelectDungeon checks the conditions, and openFormation
 * swaps the map for the teams. The pending reset and the question in the confirmation window are
 * held in members instead.
 */
#include "lobby/select/select_manager_cntr.h"

#include <algorithm>

#include "data/common.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "lobby/select/departure.h"
#include "lobby/select/formation.h"
#include "lobby/select/reward_preview.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr int kMultiplierDay = 100;
// Along the map's top edge, between the chapter button and the dungeon's column, above every marker.
constexpr Vec2 kMapToastAt{-70, 326};
// Between the chapter button and the dungeon's panel.
constexpr float kMapToastWidth = 720;
constexpr std::string_view kSelectQuestion = "SelectDungeon";

// What the map refuses or tells of the choice, in red along its top edge.
void mapToast(Scene& scene, std::string_view text, float seconds) {
  toast(scene, text, seconds, TextColor::Red, kMapToastAt, kMapToastWidth);
}

// The boss answers a tap on its marker; beyond the sea that is a princess's Reflection.
std::string greetingOf(Dungeon dungeon) {
  constexpr std::string_view kReflections = "ABCDEFGHKJ";
  if (rowOf(dungeon).chapter == 0) return "Enemy_Attack_Cry_Boss_" + nameOf(dungeon);
  // Counts from Dungeon::J: offset 0 picks 'A', 8 picks 'K' and 9 picks 'J'. There are ten
  // letters, so a dungeon outside chapter 0 must stand no more than nine places after Dungeon::J
  // in the enum.
  return fmt::format("Princess_Smile_{}", kReflections[indexOf(dungeon) - indexOf(Dungeon::J)]);
}

}  // namespace

void Select_Manager_Cntr::expose(Operations<Select_Manager_Cntr>& ops) {
  using Self = Select_Manager_Cntr;
  ops.add("OpenDungeon", &Self::OpenDungeon);
  ops.add("CloseDungeon", &Self::CloseDungeon);
  ops.add("ButtonClick_CloseDungeon", clicking(clickClose, &Self::CloseDungeon));
  ops.add("ShowChapterDungeon", &Self::ShowChapterDungeon);
  ops.add("NextChapter", &Self::NextChapter);
  ops.add("PrevChapter", &Self::PrevChapter);
  ops.add("ClickDungeon", &Self::ClickDungeon);
  ops.add("ClickDungeon_Chapter_2", &Self::ClickDungeon);
  ops.add("DungeonDifficultyChange", &Self::DungeonDifficultyChange);
  ops.add("GameModeChange", &Self::GameModeChange);
  ops.add("ButtonClick_Multy", &Self::ButtonClick_Multy);
  ops.add("Multy", &Self::Multy);
  ops.add("RewardSetting", &Self::RewardSetting);
  ops.add("RemoveReward", &Self::RemoveReward);
  ops.add("SelectDungeon", &Self::SelectDungeon);
  ops.add("OpenConfirmWindow", &Self::OpenConfirmWindow);
  ops.add("ButtonClick_ConfirmYes", clicking(clickOpen, &Self::ConfirmYes));
  ops.add("ConfirmYes", &Self::ConfirmYes);
  ops.add("ButtonClick_ConfirmNo", clicking(clickClose, &Self::ConfirmNo));
  ops.add("ConfirmNo", &Self::ConfirmNo);
  ops.add("ResetDungeon_Step_1", &Self::ResetDungeon_Step_1);
  ops.add("ResetDungeon_Step_2", &Self::ResetDungeon_Step_2);
  ops.add("UnConnectSetting", &Self::UnConnectSetting);
}

// ---- The map and its pages

void Select_Manager_Cntr::OpenDungeon() {
  // The old choice goes first, and the multiplier button is disabled early, because
  // ShowChapterDungeon may choose a dungeon by itself. Done after it, these lines would undo that
  // choice.
  prefs().erase(keys::DungeonType);
  prefs().erase(keys::Rank_Dungeon_Mode);
  scene().camera()->blur = true;
  map_.multiplierButton().setEnabled(false);
  map_.drawMultiplier();
  ShowChapterDungeon();
  GameModeChange("");
  map_.panel().show();
  releaseMemory(game());
}

// The stored choice survives, since Formation reads it to show the destination.
void Select_Manager_Cntr::CloseDungeon() {
  scene().camera()->blur = false;
  map_.panel().hide();
  map_.selectButton().setEnabled(false);
}

void Select_Manager_Cntr::ShowChapterDungeon() {
  const int page = prefs().getInt(keys::SelectedChapter);
  map_.drawPagingButtons(page);
  RemoveReward();
  map_.selectButton().setEnabled(false);
  if (page < 0 || page >= TotalChapterCount) return;
  map_.drawPage(page);
  const std::span<const Dungeon> road = page == 0 ? BossTypes : BossTypes_Chapter_2;
  // While the second dungeon of the road is closed, the first is the only one on offer and is
  // chosen at once. This has to follow drawPage, which would put the chosen marker back to rest
  // and empty the column.
  if (!Common::getDungeonOpenYN(prefs(), road[1])) choose(road[0]);
}

void Select_Manager_Cntr::turnPage(int step) {
  const int page = prefs().getInt(keys::SelectedChapter);
  if (step > 0 ? page >= TotalChapterCount - 1 : page <= 0) return;
  prefs().setInt(keys::SelectedChapter, page + step);
  ShowChapterDungeon();
}

// ---- The choice

void Select_Manager_Cntr::ClickDungeon(std::string_view Type) {
  // A name that is no dungeon leaves the stored choice as it is and only refreshes its multiplier
  // and rewards.
  if (const auto dungeon = named<Dungeon>(Type)) return choose(*dungeon);
  Multy(false);
}

void Select_Manager_Cntr::choose(Dungeon dungeon) {
  const int chapter = rowOf(dungeon).chapter;
  // Stored before anything is drawn, because Multy and the reward preview read the dungeon back
  // from the store.
  prefs().setString(keys::DungeonType, nameOf(dungeon));
  prefs().setInt(keys::DungeonChapter, chapter);
  const bool endless = dungeon == Dungeon::UNLIMITED;
  if (endless) {
    GameModeChange("");
    RemoveReward();
  } else {
    prefs().erase(keys::Rank_Dungeon_Mode);
    map_.drawEndlessMode();
    Multy(false);
  }
  map_.multiplierButton().setEnabled(!endless && (chapter > 0 || multiplierUnlocked()));
  map_.drawChoice(dungeon);
  playGameSound(scene(), greetingOf(dungeon));
  if (Common::getDungeonOpenYN(prefs(), dungeon)) return System_Manager_Cntr::in(scene()).CloseMessage();
  mapToast(scene(), Common::getOpenDungeonCondition(words(), dungeon), 2);
}

void Select_Manager_Cntr::DungeonDifficultyChange(std::string_view Type) {
  clickOpen(scene());
  const Sortie sortie = Sortie::stored(prefs());
  if (!sortie.dungeon) return;
  if (const int step = (Type == "Up") - (Type == "Down")) {
    // Widened to 64 bits so that a step from an extreme stored value cannot overflow before the
    // clamp. At either end a further step changes nothing.
    const int64_t difficulty = std::clamp<int64_t>(int64_t{sortie.difficulty} + step, 0, kDifficulties - 1);
    prefs().setInt(keys::difficulty(*sortie.dungeon), static_cast<int>(difficulty));
  }
  map_.drawSkulls(*sortie.dungeon, true);
  RewardSetting();
  // Has to come after RewardSetting, which counts the materials at multiplier 1; Multy counts them
  // again at the stored one.
  Multy(false);
}

void Select_Manager_Cntr::GameModeChange(std::string_view PrevOrNext) {
  clickOpen(scene());
  if (const int step = (PrevOrNext == "Next") - (PrevOrNext == "Prev")) {
    constexpr int kModes = Max_Rank_Dungeon_Mode + 1;
    const int mode = std::clamp(prefs().getInt(keys::Rank_Dungeon_Mode), 0, Max_Rank_Dungeon_Mode);
    // The modes form a ring. Adding kModes keeps the sum from going negative: Prev from mode 0
    // gives (0 - 1 + kModes) % kModes, the last mode.
    prefs().setInt(keys::Rank_Dungeon_Mode, (mode + step + kModes) % kModes);
  }
  map_.drawEndlessMode();
}

bool Select_Manager_Cntr::multiplierUnlocked() const {
  // In chapter 0 the multiplier waits for the day: 99 is too early, 100 is enough. In any other
  // chapter the day does not matter.
  return prefs().getInt(keys::Chapter) != 0 || prefs().getInt(keys::Day) >= kMultiplierDay;
}

void Select_Manager_Cntr::ButtonClick_Multy() {
  const auto refuse = [this](std::string_view word) { mapToast(scene(), words().text(word), 3); };
  if (!multiplierUnlocked()) return refuse("MULTYCAN");
  if (Sortie::stored(prefs()).dungeon == Dungeon::UNLIMITED) return refuse("UNLIMITED_CANT_USE");
  clickOpen(scene());
  Multy(true);
}

void Select_Manager_Cntr::Multy(bool stepped) {
  const Sortie sortie = Sortie::stored(prefs());
  if (!sortie.dungeon || sortie.dungeon == Dungeon::UNLIMITED) return;
  // stepped counts as 0 or 1. At Max_Multy_Count a step wraps to 1, while a plain redraw keeps the
  // value. A stored 0 becomes 1 either way and is written back. The test precedes the addition, so
  // a huge stored value wraps instead of overflowing.
  const bool wraps = sortie.multiplier < 1 || sortie.multiplier > Max_Multy_Count - stepped;
  const int multiplier = wraps ? 1 : sortie.multiplier + stepped;
  prefs().setInt(keys::Multy_Count, multiplier);
  map_.drawMultiplier();
  RewardSetting();
  RewardPreview::in(scene()).multiply(multiplier);
  if (!stepped) return;
  const std::string notice = fmt::format("{} {} {} {}", words().text("MULTY_1"), multiplier, words().text("MULTYPLE"),
                                         words().text("MULTY_2"));
  mapToast(scene(), notice, 3);
}

void Select_Manager_Cntr::RewardSetting() { RewardPreview::in(scene()).rebuild(); }
void Select_Manager_Cntr::RemoveReward() { RewardPreview::in(scene()).clear(); }

// ---- On to the teams

Object& Select_Manager_Cntr::confirmWindow() const { return scene()["CanvasSelect/Confirm"]; }

void Select_Manager_Cntr::SelectDungeon() {
  if (!Sortie::stored(prefs()).dungeon) return;
  if (KeyOnOff && prefs().getInt(keys::Key) < 1) return speakWord(scene(), kHallSpeaker, "THERE_IS_NO_KEY");
  if (!askForRoomInBag(scene())) return;
  openFormation();
  releaseMemory(game());
}

void Select_Manager_Cntr::openFormation() {
  // CloseDungeon switches the camera's blur off, so it runs before OpenBatch, whose CheckBlur then
  // has the last word.
  CloseDungeon();
  confirmWindow().hide();
  Inventory_Manager_Cntr::in(scene()).object().require<Formation>().OpenBatch();
}

void Select_Manager_Cntr::OpenConfirmWindow(std::string_view Type) {
  // Remembered for ConfirmYes and ConfirmNo, which leave the window and the map alone when another
  // question was asked.
  askingToSetOut_ = Type == kSelectQuestion;
  if (askingToSetOut_) confirmWindow()["Txt_Confirm"].text().setWord("CONFIRM_SELECT");
  confirmWindow().show();
}

void Select_Manager_Cntr::ConfirmYes() {
  if (askingToSetOut_) openFormation();
}

void Select_Manager_Cntr::ConfirmNo() {
  clickClose(scene());
  if (!askingToSetOut_) return;
  confirmWindow().hide();
  // Opens the map afresh, which also erases the stored choice.
  OpenDungeon();
}

// ---- Starting over

void Select_Manager_Cntr::ResetDungeon_Step_1(std::string_view DungeonType) {
  clickOpen(scene());
  // An unknown name leaves this empty, and Step_2 then resets nothing but still reopens the map.
  ResetDungeonType = named<Dungeon>(DungeonType);
  askToConfirm(scene(), Confirmation::ResetDungeon);
}

// A story dungeon keeps its best count, so whatever it has opened stays open.
void Select_Manager_Cntr::ResetDungeon_Step_2() {
  if (const auto dungeon = ResetDungeonType) {
    prefs().setInt(dungeon == Dungeon::UNLIMITED ? keys::bestClearCount(*dungeon) : keys::clearCount(*dungeon), 0);
  }
  OpenDungeon();
}

void Select_Manager_Cntr::UnConnectSetting() {
  // Formation reads this same flag: a princess without it is moved to the bench when the teams are
  // loaded.
  for (const PrincessType type : PrincessTypes) prefs().setFlag(keys::online(type), prefs().getFlag(keys::owned(type)));
}

}  // namespace qv
