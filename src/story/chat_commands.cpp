// What each command word of a script does.

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "shell/shell.h"
#include "story/chat_manager_cntr.h"

namespace qv {
namespace {

// Names the screen's fade, so that clearScreen can stop it when a script is skipped.
constexpr const char* kFade = "StoryFade";
// Both the length of the fade and the pause after BlackOn and BlackOff, so the next item runs when
// the screen has finished changing.
constexpr float kFadeSeconds = 1;
constexpr float kBlowSeconds = 0.5f;

}  // namespace

// One row of the command table. The function is a plain pointer and can capture nothing, so it
// reaches the player through self. Its values are views into the script's item and serve for the
// length of the call.
struct Chat_Manager_Cntr::Command {
  std::string_view word;
  size_t values;  // that it cannot do without
  void (*run)(Chat_Manager_Cntr& self, Values values);
  float pause = 0;
};

// Null stands for a word that is not in the table. The table is static, so a row found here stays
// valid after the return.
const Chat_Manager_Cntr::Command* Chat_Manager_Cntr::commandNamed(std::string_view word) {
  using Self = Chat_Manager_Cntr;
  static constexpr Command kCommands[] = {
      {"Character", 1, [](Self& self, Values values) { self.introduce(values[0]); }},
      {"Face", 1, [](Self& self, Values values) { self.window_.showFace(values[0]); }},
      {"Color", 1, [](Self& self, Values values) { self.window_.setColor(values[0]); }},
      {"Text", 1,
       [](Self& self, Values values) {
         // IE_Say waits this long after the entry's last item; if an entry holds several texts,
         // the last one decides.
         self.Chat_Time = readingTime(values[0]);
         self.window_.type(values[0]);
       }},
      {"SkipOn", 0, [](Self& self, Values) { self.window_.showSkip(true); }},
      {"SkipOff", 0, [](Self& self, Values) { self.window_.showSkip(false); }},
      {"Question", 1, [](Self& self, Values values) { self.ask(values); }},
      {"SystemMessage", 1,
       [](Self& self, Values values) {
         self.scene().call("System_Manager", "BattleMessage", Argument(std::string(values[0]), 2));
       }},

      {"BlackOn", 0, [](Self& self, Values) { self.fadeScreen(1); }, kFadeSeconds},
      {"BlackOff", 0, [](Self& self, Values) { self.fadeScreen(0); }, kFadeSeconds},
      {"BlurOn", 0, [](Self& self, Values) { self.setBlur(true); }},
      {"BlurOff", 0, [](Self& self, Values) { self.setBlur(false); }},
      {"CharacterZoom", 2,
       [](Self& self, Values values) {
         // The second value is an offset from the object's x, and one that is no number counts as
         // 0. An object at 3 with a value of 5 brings the camera to 8.
         self.panTo(self.scene()[values[0]].worldPosition().x + parseFloat(values[1]).value_or(0));
       }},
      {"BGMOff", 0, [](Self& self, Values) { self.play(tween::volume(musicSource(self.scene()), 0, 2)); }},
      {"BGMChange", 1, [](Self& self, Values values) { self.changeMusic(values[0]); }},

      {"BGChange", 1,
       [](Self& self, Values values) { self.scene().call("Battle_Manager", "SetBattleBackGround", values[0]); }},
      {"SetPrincess", 0, [](Self& self, Values) { self.bringOn("SetPrincess", "SetStoryPrincess"); }},
      {"SetPrincess2", 0, [](Self& self, Values) { self.bringOn("SetPrincess2", "SetStoryPrincess"); }},
      {"SetPrincess3", 0, [](Self& self, Values) { self.bringOn("SetPrincess3", "SetStoryPrincess"); }},
      {"SetEnemy", 0, [](Self& self, Values) { self.bringOn("SetEnemy", "SetStoryEnemy"); }},
      {"SetEnemy2", 0, [](Self& self, Values) { self.bringOn("SetEnemy2", "SetStoryEnemy"); }},
      {"Attack", 1,
       [](Self& self, Values values) {
         self.fieldActor(fmt::format("Princess_{}", values[0])).each<Animator>([](Animator& animator) {
           animator.trigger("Attack");
         });
       },
       kBlowSeconds},
      {"LevelUp", 0,
       [](Self& self, Values) { self.fieldActor("Princess_" + self.question_.chosen()).call("StoryLevelUp"); }},
  };
  return findRow(kCommands, word, &Command::word);
}

float Chat_Manager_Cntr::carryOut(std::string_view item) {
  // The first field is the word and the rest are its values, so a value cannot itself hold a
  // colon. "CharacterZoom:Team/Princess_A:5" gives the word and two values.
  const std::vector<std::string_view> fields = split(item, ':');
  const Command* command = commandNamed(fields.front());
  if (!command) return 0;
  // An item that fails is reported and passed over, or the battle would wait for ever.
  scene().trouble().guard([&] {
    // The word is counted among the fields, hence the "or equal": a command that needs two values
    // needs three fields, and two fields fail.
    if (fields.size() <= command->values) throw Missing(fmt::format("a value in the dialogue item \"{}\"", item));
    command->run(*this, Values(fields).subspan(1));
  });
  // Returned for a failed item too, so the script keeps its pace.
  return command->pause;
}

// Portraits bear the same names, so only "Team" is searched.
Object& Chat_Manager_Cntr::fieldActor(std::string_view name) const { return scene()["Team"][name]; }

void Chat_Manager_Cntr::introduce(std::string_view actor) {
  window_.setSpeaker(actor);
  // Before a battle or in the lobby the speaker appears in the window only; after a battle the
  // body on the field speaks as well and the camera goes to it.
  if (StoryType != StoryMoment::BattleEnd) return;
  Object& body = fieldActor(actor);
  body.each<Animator>([](Animator& animator) { animator.trigger("speak"); });
  // The camera stops to the right of the body: one at x 2 draws it to 7, or to 4.5 if its x scale
  // is negative.
  panTo(body.worldPosition().x + (body.scale.x >= 0 ? 5 : 2.5f));
}

void Chat_Manager_Cntr::ask(Values values) {
  question_.ask(values, window_.lastLine());
  window_.close();
  // Ends the script that asked, without passing through finish. StoryType therefore stays set
  // until the script that follows the answer comes to its end.
  stop("IE_Say");
}

void Chat_Manager_Cntr::bringOn(std::string_view command, std::string_view operation) {
  // The command word itself is the key to the cast, which Story takes from the episode and
  // practise replaces for "SetPrincess".
  scene().call("Battle_Manager", operation, casts_[std::string(command)]);
}

void Chat_Manager_Cntr::fadeScreen(float alpha) {
  play(tween::fade(darkCover(scene()), alpha, kFadeSeconds).id(kFade));
}

void Chat_Manager_Cntr::clearScreen() {
  // Stopped before the alpha is set, or a running fade would go on to darken the screen again.
  scene().tweens().kill(kFade);
  darkCover(scene()).color.a = 0;
}

void Chat_Manager_Cntr::setBlur(bool on) { scene()["MainCamera"].require<Camera>().blur = on; }

void Chat_Manager_Cntr::panTo(float x) { play(tween::moveX(scene()["MainCamera"], x, 0.5f).ease(Ease::InExpo)); }

void Chat_Manager_Cntr::changeMusic(std::string_view clip) {
  SoundSource& music = musicSource(scene());
  music.setClip(fmt::format("Sound/BGM/{}", clip));
  music.playSound();
  // After BGMOff the volume is down, so the new clip has to be raised to the player's stored
  // volume.
  play(tween::volume(music, prefs().getFloat(keys::MusicVolume), 0.5f).ease(Ease::InExpo));
}

}  // namespace qv
