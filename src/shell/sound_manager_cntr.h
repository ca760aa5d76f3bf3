// One-shot sounds by key, and the battle's change of music. A key that its table lacks is silent.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qv {

class SoundSource;

void playGameSound(Scene& scene, std::string_view key);
void playInterfaceSound(Scene& scene, std::string_view key);
// For whatever opens, chooses or confirms; and for whatever closes or cancels.
void clickOpen(Scene& scene);
void clickClose(Scene& scene);
// Shows or hides a window with the click that goes with it.
void switchWindow(Object& window, bool open);

// A button's operation: the click (clickOpen or clickClose), then the call.
template <class Self, class... Parameters>
auto clicking(void (*click)(Scene&), void (Self::*call)(Parameters...)) {
  return [click, call](Self& self, Parameters... parameters) {
    click(self.scene());
    (self.*call)(parameters...);
  };
}

void changeMusic(Scene& scene, std::string_view name);
SoundSource& musicSource(Scene& scene);

// For the component on "Battle_Manager" to implement: music that changes after the end stays silent.
class BattleEndWitness {
 public:
  virtual bool battleEnded() const = 0;

 protected:
  ~BattleEndWitness() = default;
};

// Plays the keys of one table, each on a player from its own pool.
class SoundPool : public Component {
 public:
  void CallClip(std::string_view key);

 protected:
  explicit SoundPool(std::string_view table) : table_(table) {}

 private:
  Routine IE_CallClip(std::string clip);
  Object& takePlayer();
  void UncallClip(Object& player);

  std::string_view table_;
  std::vector<Object*> StackAudioObject;
};

class Sound_Manager_Cntr : public SoundPool {
 public:
  Sound_Manager_Cntr() : SoundPool("Sound/GameKeys") {}
  static void expose(Operations<Sound_Manager_Cntr>& ops);

  void MainBgmChange(std::string_view BgmName);

 private:
  Routine IE_MainBgmChange(std::string BgmName);
};

class UI_Sound_Manager_Cntr : public SoundPool {
 public:
  UI_Sound_Manager_Cntr() : SoundPool("Sound/InterfaceKeys") {}
  static void expose(Operations<UI_Sound_Manager_Cntr>& ops);
};

}  // namespace qv
