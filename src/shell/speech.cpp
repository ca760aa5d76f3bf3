#include "shell/speech.h"

#include "engine/engine.h"

namespace qv {

void speakText(Scene& scene, PrincessType speaker, std::string_view text) {
  const std::string entry = fmt::format("Character:Princess_{}|Face:Basic|Color:White|Text:{}", nameOf(speaker), text);
  scene.call("Chat_Manager", "Say", std::vector<std::string>{entry});
}

void speakWord(Scene& scene, PrincessType speaker, std::string_view wordKey) {
  speakText(scene, speaker, scene.game().words().text(wordKey));
}

}  // namespace qv
