/*
 * Raises the messages and dialogs of CanvasSystem over the scene and takes them down again.
 * BattleMessage and WaveMessage both show their panel through showFor, whose timer ends in
 * CloseMessage, which hides the two together. Each toast is fitted to its text, starting from
 * sizes that onCreate takes from the scene. A confirm dialog holds its question in
 * ConfirmCommonType until it is answered or closed, while the exit dialog stops the scene's time
 * and starts it again.
 */
#include "shell/system_manager_cntr.h"

#include "engine/engine.h"
#include "shell/sound_manager_cntr.h"

namespace qv {
namespace {

// In the order of TextColor.
constexpr Color kTextColors[] = {kWhite, kBlack, Color::bytes(255, 235, 4), Color::bytes(255, 0, 0)};
constexpr float kToastMargin = 52;
// Above and below a toast of two lines.
constexpr float kToastPadding = 12;
// Over the dialogue, which fills the bottom of the screen.
constexpr Vec2 kStoryToastAt{0, 216};
constexpr float kGivingWay = 0.15f;
// One id for the fade, by which waveMessageGivesWay avoids starting it twice and WaveMessage stops
// it.
constexpr const char* kGivingWayId = "WaveGivesWay";
// In real seconds: how long the wave's count holds its place over what comes there.
constexpr double kWaveCountRead = 1;

}  // namespace

void toast(Scene& scene, std::string_view text, float seconds, TextColor color, std::optional<Vec2> at,
           std::optional<float> width) {
  System_Manager_Cntr::in(scene).BattleMessage(text, seconds, color, at, width);
}

void askToConfirm(Scene& scene, Confirmation type) { System_Manager_Cntr::in(scene).OpenConfirmCommon(type); }

void System_Manager_Cntr::expose(Operations<System_Manager_Cntr>& ops) {
  using Self = System_Manager_Cntr;
  ops.add("BattleMessage", [](Self& self, std::string_view text, float duration) {
    self.BattleMessage(text, duration, TextColor::White, kStoryToastAt);
  });
  ops.add("CloseMessage", &Self::CloseMessage);
  ops.add("OpenConfirmCommon",
          [](Self& self, std::string_view type) { self.OpenConfirmCommon(named<Confirmation>(type)); });
  // The dialog's buttons pass "Y" and "N".
  ops.add("ConfirmCommon", [](Self& self, std::string_view YN) { self.ConfirmCommon(YN == "Y"); });
  ops.add("CloseConfirmCommon", &Self::CloseConfirmCommon);
  ops.add("OpenExitConfirmWindow", &Self::OpenExitConfirmWindow);
  ops.add("CloseExitConfirmWindow", &Self::CloseExitConfirmWindow);
  ops.add("ButtonClick_ExitGame", clicking(clickOpen, &Self::ExitGame));
  ops.add("ButtonClick_CloseExitConfirmWindow", clicking(clickClose, &Self::CloseExitConfirmWindow));
  ops.add("ExitGame", &Self::ExitGame);
}

System_Manager_Cntr& System_Manager_Cntr::in(Scene& scene) {
  return scene["System_Manager"].require<System_Manager_Cntr>();
}

Object& System_Manager_Cntr::canvas() const { return scene()["CanvasSystem"]; }

void System_Manager_Cntr::onCreate() {
  const Object& panel = canvas()["Message"];
  // Kept from before the first toast, since BattleMessage moves the panel and resizes its line and
  // plate; reading them later would carry one toast's changes into the next.
  toastAt_ = panel.position;
  toastLine_ = panel["Txt_Message"].size;
  toastHeight_ = panel["Plate"].size.y;
}

void System_Manager_Cntr::BattleMessage(std::string_view Message, float Duration, std::optional<TextColor> color,
                                        std::optional<Vec2> at, std::optional<float> width) {
  // Drops a close still pending from an earlier message, which would otherwise hide this toast
  // before its time.
  cancel("CloseMessage");
  Object& panel = canvas()["Message"];
  Object& line = panel["Txt_Message"];
  Text& text = line.text();
  const float step = text.fontSize * text.lineHeight();
  // Room for two lines comes first, so that the text can wrap before it is measured. The margins
  // come off a given width on both sides, and the scene's own line stays the upper limit: a width
  // of 500 leaves 500 - 104 = 396.
  line.size = {width ? std::min(toastLine_.x, *width - 2 * kToastMargin) : toastLine_.x, toastLine_.y + step};
  if (color) text.color = kTextColors[static_cast<size_t>(*color)];
  showFor(panel, Message, Duration);
  const Vec2 extent = text.extent();
  const bool twoLines = extent.y > step * 1.5f;
  if (!twoLines) line.size.y = toastLine_.y;
  const Vec2 plate{extent.x + 2 * kToastMargin, twoLines ? extent.y + 2 * kToastPadding : toastHeight_};
  // The shadow changes by as much as the plate and so keeps its overhang: a plate going from 300
  // to 360 wide adds 60 to it.
  panel["Shadow"].size += plate - std::exchange(panel["Plate"].size, plate);
  // The plate grows about its centre, so the panel sinks by half the extra height to keep the top
  // edge still: 40 more in height lowers it by 20.
  panel.position = at.value_or(toastAt_) - Vec2{0, (plate.y - toastHeight_) / 2};
}

void System_Manager_Cntr::WaveMessage(std::string_view Message, float Duration) {
  // A fade left running would go on dimming the new message and hide the banner at its end.
  scene().tweens().kill(kGivingWayId);
  showFor(canvas()["Message_Wave"], Message, Duration);
  waveShownAt_ = scene().clock().realNow;
}

void System_Manager_Cntr::waveMessageGivesWay() {
  Object* banner = canvas().child("Message_Wave");
  if (!banner || !banner->active() || scene().tweens().running(kGivingWayId)) return;
  play(tween::fade(*banner, 0, kGivingWay)
           .onComplete([held = Handle<Object>(banner)] {
             if (held) held->hide();
           })
           .id(kGivingWayId));
}

std::optional<Rect> System_Manager_Cntr::waveBand() const {
  const Object* banner = canvas().child("Message_Wave");
  if (!banner || !banner->shown() || banner->alpha <= 0) return std::nullopt;
  return (*banner)["Band"].seenOnScreen();
}

bool System_Manager_Cntr::waveGivingWay() const { return scene().tweens().running(kGivingWayId); }

bool System_Manager_Cntr::waveCountRead() const { return scene().clock().realNow - waveShownAt_ >= kWaveCountRead; }

void System_Manager_Cntr::showFor(Object& panel, std::string_view message, float duration) {
  panel["Txt_Message"].text().set(message);
  // The wave banner may come here with its alpha at 0, left by the fade of waveMessageGivesWay.
  panel.alpha = 1;
  panel.show();
  after("CloseMessage", duration, [this] { CloseMessage(); });
}

void System_Manager_Cntr::CloseMessage() {
  canvas()["Message"].hide();
  if (Object* banner = canvas().child("Message_Wave")) banner->hide();
}

void System_Manager_Cntr::OpenConfirmCommon(std::optional<Confirmation> Type) {
  // An empty type is stored too, so that a yes to this dialog cannot run the second step of an
  // earlier question.
  ConfirmCommonType = Type;
  Object& dialog = canvas()["Confirm_Common"];
  if (Type) dialog["Txt_Confirm"].text().set(words().text(rowOf(*Type).question));
  dialog.show();
}

void System_Manager_Cntr::ConfirmCommon(bool yes) {
  if (ConfirmCommonType && yes) {
    clickOpen(scene());
    const ConfirmationRow& row = rowOf(*ConfirmCommonType);
    // A second step that fails must not leave the dialog blocking the screen.
    scene().trouble().guard([&] { scene().call(row.owner, row.secondStep); });
  } else if (ConfirmCommonType) {
    clickClose(scene());
  }
  // Reached after a yes, a no and a question of no known type alike; the last has neither click
  // nor second step.
  CloseConfirmCommon();
}

void System_Manager_Cntr::CloseConfirmCommon() {
  ConfirmCommonType.reset();
  canvas()["Confirm_Common"].hide();
}

void System_Manager_Cntr::onBack() { showExitDialog(!canvas()["Confirm_Exit"].active()); }

void System_Manager_Cntr::showExitDialog(bool open) {
  scene().setTimeScale(open ? 0 : 1);
  canvas()["Confirm_Exit"].setActive(open);
}

void System_Manager_Cntr::ExitGame() { game().quit(); }

}  // namespace qv
