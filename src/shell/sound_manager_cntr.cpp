/*
 * Plays short sounds by key and swaps the background music with a fade. A key is looked up in the
 * pool's table, and its clip then runs in a routine that borrows a player object and gives it back
 * when the clip is over. The free functions find the right manager in the scene, so callers need
 * only a key. Music has a single source, which is faded out, given its new clip and faded in
 * again.
 */
#include "shell/sound_manager_cntr.h"

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"

namespace qv {
namespace {

constexpr float kMusicFade = 0.5f;

using ClipsByKey = StringMap<std::string>;

ClipsByKey readClips(pugi::xml_node table) {
  ClipsByKey clips;
  for (const pugi::xml_node key : table.children("key")) {
    const std::string file = key.attribute("file").value();
    // A key listed without a file is left out, and so is as silent as one that is missing.
    if (!file.empty()) clips.emplace(key.attribute("name").value(), "Sound/Effect/" + file);
  }
  return clips;
}

// Each dungeon of chapter 2 borrows the music of the one in the same place in chapter 1.
std::string musicClip(std::string name) {
  for (size_t place = 0; place < BossTypes_Chapter_2.size(); ++place) {
    // The dungeon at place 0 of BossTypes_Chapter_2 gets the clip of BossTypes[0], so the first
    // list must not outgrow the second. Other names pass through unchanged.
    if (name == "Dungeon_" + nameOf(BossTypes_Chapter_2[place])) name = "Dungeon_" + nameOf(BossTypes[place]);
  }
  return "Sound/BGM/" + name;
}

Sound_Manager_Cntr& gameSounds(Scene& scene) { return scene["Sound_Manager"].require<Sound_Manager_Cntr>(); }

}  // namespace

void playGameSound(Scene& scene, std::string_view key) { gameSounds(scene).CallClip(key); }

void playInterfaceSound(Scene& scene, std::string_view key) {
  scene["UI_Sound_Manager"].require<UI_Sound_Manager_Cntr>().CallClip(key);
}

void clickOpen(Scene& scene) { playInterfaceSound(scene, "ButtonClick_1"); }
void clickClose(Scene& scene) { playInterfaceSound(scene, "ButtonClick_2"); }

void switchWindow(Object& window, bool open) {
  (open ? clickOpen : clickClose)(window.scene());
  window.setActive(open);
}

void changeMusic(Scene& scene, std::string_view name) { gameSounds(scene).MainBgmChange(name); }

SoundSource& musicSource(Scene& scene) { return scene["Sound/Main_Bgm"].require<SoundSource>(); }

void SoundPool::CallClip(std::string_view key) {
  const auto& clips = resources().cached<ClipsByKey>(table_, [&] { return readClips(resources().document(table_)); });
  const std::string* clip = findValue(clips, key);
  // Checks that the sound itself can be had, since the routine goes on to read the clip's length.
  if (clip && resources().sound(*clip)) start("IE_CallClip", IE_CallClip(*clip));
}

// Takes the string by value, so that the routine owns its text while it is suspended.
Routine SoundPool::IE_CallClip(std::string clip) {
  Object& player = takePlayer();
  auto& source = player.require<SoundSource>();
  source.setClip(clip);
  source.setVolume(prefs().getFloat(keys::EffectVolume));
  player.show();
  source.playSound();
  // The player stays out of the pool for the clip's whole length, so an overlapping sound gets
  // another one.
  co_await seconds(source.clip()->seconds);
  UncallClip(player);
}

Object& SoundPool::takePlayer() {
  // The pool starts empty and grows only when no player is free, so it settles at the largest
  // number of sounds that have overlapped.
  if (StackAudioObject.empty()) return scene().instantiate("Sound/Player");
  Object& player = *StackAudioObject.back();
  StackAudioObject.pop_back();
  return player;
}

void SoundPool::UncallClip(Object& player) {
  player.hide();
  StackAudioObject.push_back(&player);
}

void Sound_Manager_Cntr::expose(Operations<Sound_Manager_Cntr>& ops) {
  ops.add("CallClip", &Sound_Manager_Cntr::CallClip);
  ops.add("MainBgmChange", &Sound_Manager_Cntr::MainBgmChange);
}

void Sound_Manager_Cntr::MainBgmChange(std::string_view BgmName) {
  // The view may point to text that is gone by the time the fade ends, so the routine gets a copy.
  start("IE_MainBgmChange", IE_MainBgmChange(std::string(BgmName)));
}

Routine Sound_Manager_Cntr::IE_MainBgmChange(std::string BgmName) {
  SoundSource& music = musicSource(scene());
  play(tween::volume(music, 0, kMusicFade).ease(Ease::InExpo));
  co_await seconds(kMusicFade);
  music.setVolume(0);  // the fade takes its last and steepest step only later in this frame
  music.setClip(musicClip(BgmName));
  music.playSound();

  const Object* battle = scene().locate("Battle_Manager");
  const auto* witness = battle ? battle->get<BattleEndWitness>() : nullptr;
  // The new clip is already playing at volume 0, and stopping here leaves it there. A scene
  // without "Battle_Manager" has no witness and fades in as usual.
  if (witness && witness->battleEnded()) co_return;
  play(tween::volume(music, prefs().getFloat(keys::MusicVolume), kMusicFade).ease(Ease::InExpo));
}

void UI_Sound_Manager_Cntr::expose(Operations<UI_Sound_Manager_Cntr>& ops) {
  ops.add("CallClip", &UI_Sound_Manager_Cntr::CallClip);
}

}  // namespace qv
