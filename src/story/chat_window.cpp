/*
 * Works the dialogue window of CanvasChat for the script player that owns it. Each entry opens
 * with beginEntry, which hides the last portrait; setSpeaker picks the portrait that showFace
 * fills and shows, and type writes the line while its sound plays. close takes the window down and
 * ends both typing and sound.
 */
#include "story/chat_window.h"

#include "data/looks.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "shell/speech.h"

namespace qv {
namespace {

constexpr const char* kTyping = "ChatTyping";
constexpr float kTypingSeconds = 1;

// Any other is white.
using NamedColor = std::pair<std::string_view, Color>;
constexpr NamedColor kColors[] = {{"Red", Color::bytes(255, 132, 0)}, {"Black", kBlack}};

}  // namespace

Object& ChatWindow::part(std::string_view chain) const { return owner_.scene()["CanvasChat"][chain]; }

Object& ChatWindow::typingSound() const { return owner_.scene()["Sound/Chat_Sound"]; }

void ChatWindow::beginEntry() {
  part("ChatWindow/Txt_Chat").text().set(owner_.words().text("CHAT_"));
  // Hidden but not forgotten: an entry that gives only a face shows the last speaker again.
  if (portrait_) portrait_->hide();
  part("Black").image().catches = true;
}

void ChatWindow::close() {
  part("ChatWindow").hide();
  part("Black").image().catches = false;
  owner_.scene().tweens().kill(kTyping);
  // Called outright, so the sound stops even if the typing was cut short.
  endTyping();
}

void ChatWindow::hidePortraits() {
  for (Object* portrait : part("ChatWindow/Portrait").children()) portrait->hide();
}

void ChatWindow::setSpeaker(std::string_view actor) {
  // Null for an actor without a portrait; showFace then does nothing.
  portrait_ = part("ChatWindow/Portrait").child(actor);
  if (portrait_) portrait_->image().setSprite(portraitSprite(actor, "Idle"));
}

void ChatWindow::showFace(std::string_view face) {
  if (!portrait_) return;
  (*portrait_)["Face"].image().setSprite(portraitSprite(portrait_->name, face));
  portrait_->show();
}

void ChatWindow::setColor(std::string_view name) {
  const NamedColor* row = findRow(kColors, name, &NamedColor::first);
  // Lasts beyond the entry, as beginEntry does not reset it.
  part("ChatWindow/Txt_Chat").text().color = row ? row->second : kWhite;
}

void ChatWindow::type(std::string_view line) {
  lastLine_ = line;
  part("ChatWindow").show();
  typingSound().show();
  // Any line takes one second, so 40 letters appear at 40 a second.
  owner_.play(tween::type(part("ChatWindow/Txt_Chat").text(), lastLine_, kTypingSeconds)
                  .ease(Ease::Linear)
                  .onComplete([this] { endTyping(); })
                  .id(kTyping));
}

void ChatWindow::endTyping() { typingSound().hide(); }

void ChatWindow::showSkip(bool shown) { part("ChatWindow/Button_Skip").setActive(shown); }

}  // namespace qv
