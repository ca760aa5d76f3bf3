/*
 * Leads the player from the title into the lobby and keeps the lobby's display in step with the
 * stored prefs. GameStart zooms into the gate and leaves the rest to IE_TitleToLobby; onStart
 * skips the title through IE_ChangeScene when TargetScene asks for it. Both ways run showHall,
 * setUpLobby and beginDay in that order, since the first puts up the cover behind which the second
 * works and the third fades it away. From then on a repeating timer steps the key time.
 */
#include "shell/title_manager_cntr.h"

#include <cmath>

#include "data/common.h"
#include "data/keys.h"
#include "data/looks.h"
#include "engine/engine.h"
#include "shell/shell.h"

namespace qv {
namespace {

// IE_TitleToLobby waits by these same times, 5 seconds and then 1, so a change here keeps the
// routine in step with the camera.
constexpr ZoomRequest kIntoTheGate{.Position = {0, 0}, .InSize = 0.5f, .InTime = 5, .OutTime = 1};
constexpr float kLobbyCameraSize = 6.5f;
constexpr float kDoorSwing = 1.5f;

constexpr std::string_view kLeaderboardButton = "CanvasMain/MenuObject/Button_LearderBoard";
constexpr std::string_view kAchievementButton = "CanvasMain/MenuObject/Button_Achievement";

Object& lobbyPrincess(Scene& scene, PrincessType type) { return scene["Team/" + actorName(type)]; }

}  // namespace

void refreshGoldCounter(Scene& scene) {
  scene["CanvasInv/Gold/Txt_Gold"].text().set(std::to_string(scene.game().prefs().getInt(keys::Gold)));
}

void Title_Manager_Cntr::expose(Operations<Title_Manager_Cntr>& ops) {
  using Self = Title_Manager_Cntr;
  ops.add("GameStart", &Self::GameStart);
  ops.add("MarketSetting", &Self::MarketSetting);
  ops.add("IE_TitleToLobby", &Self::IE_TitleToLobby);
  ops.add("IE_ChangeScene", &Self::IE_ChangeScene);
  ops.add("OpenBattleDoor", &Self::OpenBattleDoor);
  ops.add("Invoke_OpenMapSlow", &Self::Invoke_OpenMapSlow);
  ops.add("Invoke_OpenBatchSlow", &Self::Invoke_OpenBatchSlow);
  ops.add("ShowBlack", &Self::ShowBlack);
  ops.add("IE_ShowBlack", &Self::IE_ShowBlack);
  ops.add("CheckHavePrincess", &Self::CheckHavePrincess);
  ops.add("LobbyPositionSetting", &Self::LobbyPositionSetting);
  ops.add("CheckPotionBuff", &Self::CheckPotionBuff);
  ops.add("KeyTimeMinus", &Self::KeyTimeMinus);
  ops.add("CheckKeyTime", &Self::CheckKeyTime);
  ops.add("CancelInvokeKeyTimeMinus", &Self::CancelInvokeKeyTimeMinus);
}

Title_Manager_Cntr& Title_Manager_Cntr::in(Scene& scene) {
  return scene["Title_Manager"].require<Title_Manager_Cntr>();
}

void Title_Manager_Cntr::setShown(std::initializer_list<std::string_view> paths, bool shown) {
  for (const std::string_view path : paths) scene()[path].setActive(shown);
}

void Title_Manager_Cntr::onCreate() {
  DeviceSettings& settings = game().device().settings;
  settings.frameRate = 60;
  settings.keepAwake = true;
  settings.multiTouch = false;
  settings.runInBackground = true;
  // CheckPotionBuff reads this through value(), which throws while it is empty, so it must be
  // filled before the lobby is set up.
  potions_.emplace(scene()["CanvasInv/Buff"]);
}

void Title_Manager_Cntr::onStart() {
  // The scene begins with team A, whatever was stored before.
  prefs().setString(keys::TeamType, nameOf(TeamType::A));
  playGameSound(scene(), "First_Load");
  playInterfaceSound(scene(), "First_Load");

  Object& curtain = scene()["CanvasSystem/Black"];
  curtain.show();
  play(tween::color(curtain.image(), kCoverColor.withAlpha(0), 1).ease(Ease::OutExpo));

  setShown({"CanvasBack/CameraMove", "CanvasInv/Gold", "CanvasInv/Key", "CanvasInv/Day"}, false);
  setShown({"CanvasMain/Global"}, true);
  for (const PrincessType type : PrincessTypes) scene().call("Inventory_Manager", "ChangeLobbySkin", nameOf(type));
  MarketSetting(Market);

  if (prefs().getString(keys::TargetScene) == kMainScene) {
    // Cleared as soon as it is read, or the next start of the scene would skip the title as well.
    prefs().setString(keys::TargetScene, "");
    start("IE_ChangeScene", IE_ChangeScene("Lobby"));
  }
}

void Title_Manager_Cntr::MarketSetting(std::string_view MarketType) {
  setShown({kLeaderboardButton, kAchievementButton}, MarketType == "G");
}

void Title_Manager_Cntr::GameStart() {
  scene()["BG/Title/Gate/InDoor"].animator().trigger("Open");
  playGameSound(scene(), "Door_Open");
  setShown({"CanvasMain/Title"}, false);
  Camera_Cntr::in(scene()).LongZoom(kIntoTheGate);
  start("IE_TitleToLobby", IE_TitleToLobby());
}

Routine Title_Manager_Cntr::IE_TitleToLobby() {
  // The cover catches input until both waits are over, so that nothing beneath it can be pressed
  // during the change.
  darkCover(scene()).catches = true;
  co_await seconds(kIntoTheGate.InTime);
  releaseMemory(game());
  showHall();
  co_await seconds(kIntoTheGate.OutTime);

  darkCover(scene()).catches = false;
  setUpLobby("Day");
  // Read before beginDay, because its story may end a chapter, and Chat_Manager then resets the
  // stored day and raises the chapter within that very call.
  const bool firstDay = prefs().getInt(keys::Day) == 1 && prefs().getInt(keys::Chapter) == 0;
  showFirstDayHints(false);
  beginDay();
  scene().call("GPGS", "LogIn");
  if (firstDay) start("IE_ShowFirstDayHints", IE_ShowFirstDayHints());
}

// The story pans the hall from the bag to the door; the hints wait until it has done and the camera rests, so that
// none stands cut at the screen's edge or behind the dialogue.
Routine Title_Manager_Cntr::IE_ShowFirstDayHints() {
  const Object& chat = scene()["CanvasChat/ChatWindow"];
  const Object& camera = scene()["MainCamera"];
  // NAN equals nothing, so at least one wait takes place. After that the loop ends once the chat
  // window is hidden and the camera has the same x on two checks running: 3.0, 3.4, 3.4 ends at
  // the third.
  for (float x = NAN; chat.shown() || camera.position.x != x;) {
    x = camera.position.x;
    co_await seconds(0);
  }
  showFirstDayHints(true);
}

void Title_Manager_Cntr::showFirstDayHints(bool shown) {
  setShown({"Menu/MenuObject/DungeonDoor/Canvas/Txt_Click", "Team/Princess_A/Canvas/Txt_Click"}, shown);
}

// Any type but "Lobby" does nothing. The string is held by value, so it stays valid however late
// the routine runs.
Routine Title_Manager_Cntr::IE_ChangeScene(std::string Type) {
  if (Type != "Lobby") co_return;
  showHall();
  setUpLobby("DAY");
  beginDay();
}

// Behind the cover, which beginDay lifts.
void Title_Manager_Cntr::showHall() {
  setShown({"BG/Title", "CanvasMain/Title"}, false);
  setShown({"BG/Lobby", "Menu/MenuObject"}, true);
  setCover(scene(), 1);
}

void Title_Manager_Cntr::setUpLobby(std::string_view dayLabel) {
  setShown({"CanvasMain/MenuObject/Button_Option", "CanvasInv/Gold", "CanvasInv/Day", "CanvasBack/CameraMove"}, true);
  setShown({kLeaderboardButton, kAchievementButton, "CanvasMain/Global"}, false);
  refreshGoldCounter(scene());
  scene()["CanvasInv/Day/Txt_Day"].text().set(fmt::format("{} {}", dayLabel, prefs().getInt(keys::Day)));
  if (KeyOnOff) {
    // Cancelling first leaves one timer however often the lobby is set up; two would step the
    // stored key time twice as fast. The timer's CheckKeyTime is also what shows the key counter,
    // which onStart has hidden.
    CancelInvokeKeyTimeMinus();
    every("KeyTimeMinus", 0, 1, [this] { KeyTimeMinus(); });
  }
  CheckPotionBuff();
  LobbyPositionSetting();
}

void Title_Manager_Cntr::beginDay() {
  play(fadeCover(scene(), 0, 0.5f).ease(Ease::InExpo));
  scene().call("Chat_Manager", "Story", Argument("Lobby", static_cast<float>(prefs().getInt(keys::Day))));
}

void Title_Manager_Cntr::OpenBattleDoor() {
  // The exchange marks the door as open and gives back what it was before, so only the first call
  // plays the animation and waits 1.5 seconds; later ones open the map at once.
  if (std::exchange(InDoor_Opened_YN, true)) return Invoke_OpenMapSlow();
  scene()["Menu/MenuObject/DungeonDoor/InDoor"].animator().trigger("Open");
  playGameSound(scene(), "InDoor_Open");
  after("Invoke_OpenMapSlow", kDoorSwing, [this] { Invoke_OpenMapSlow(); });
}

void Title_Manager_Cntr::Invoke_OpenMapSlow() { scene().call("Select_Manager", "OpenDungeon"); }
void Title_Manager_Cntr::Invoke_OpenBatchSlow() { scene().call("Inventory_Manager", "OpenBatch"); }

Routine Title_Manager_Cntr::IE_ShowBlack(float ShowTime) {
  setCover(scene(), 0);
  // Each pass waits as long as its own fade, so the clearing starts from a full cover. A ShowTime
  // of 2 gives one second each way.
  for (const float alpha : std::array{1.0f, 0.0f}) {
    play(fadeCover(scene(), alpha, ShowTime * 0.5f).ease(Ease::OutExpo));
    co_await seconds(ShowTime * 0.5f);
  }
}

void Title_Manager_Cntr::CheckHavePrincess() {
  // Ownership alone counts here, and nobody is moved; LobbyPositionSetting also asks for the
  // online flag.
  for (const PrincessType type : PrincessTypes)
    lobbyPrincess(scene(), type).setActive(prefs().getFlag(keys::owned(type)));
}

void Title_Manager_Cntr::LobbyPositionSetting() {
  scene().call("Select_Manager", "UnConnectSetting");
  Camera_Cntr::in(scene()).camera().size = kLobbyCameraSize;
  // Counts only the princesses shown, so the places fill from 1 without gaps: if the second type
  // is away, the third stands at place 2.
  size_t place = 0;
  for (const PrincessType type : PrincessTypes) {
    Object& princess = lobbyPrincess(scene(), type);
    princess.setActive(prefs().getFlag(keys::owned(type)) && prefs().getFlag(keys::online(type)));
    if (!princess.active()) continue;
    // Each place is drawn in its own order, which the princess who stands there takes.
    const Object& point = scene()[fmt::format("PositionPoint/PrincessPosition_{}", ++place)];
    // The point lies under PositionPoint and the princess under Team, so the place is carried over
    // in world coordinates.
    princess.setWorldPosition(point.worldPosition());
    princess.scale = Vec2{1};
    princess.order = point.order;
  }
}

void Title_Manager_Cntr::KeyTimeMinus() {
  // The step goes into the prefs first, since CheckKeyTime shows only what is stored there.
  stepKeyTimer(prefs());
  CheckKeyTime();
}

void Title_Manager_Cntr::CheckKeyTime() {
  Object& counter = scene()["CanvasInv/Key"];
  const int held = prefs().getInt(keys::Key);
  counter.setActive(KeyOnOff);
  counter["Txt_Key"].text().set(std::to_string(held));
  counter["Txt_Time"].text().set(Common::minutesAndSeconds(prefs().getInt(keys::KeyTime)));
  // With the keys at KeyMax there is no next one to wait for, so the time is hidden though its
  // text is still set.
  counter["Txt_Time"].setActive(held < KeyMax);
}

}  // namespace qv
