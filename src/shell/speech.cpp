/*
 * Turns words into script entries and hands them to "Chat_Manager" as a list. The functions for a
 * single line wrap it as a list of one, so "Say" receives the same type from all of them.
 */
#include "shell/speech.h"

#include "engine/engine.h"

namespace qv {

std::string speakerEntry(PrincessType speaker, std::string_view text, std::string_view face) {
  return fmt::format("Character:Princess_{}|Face:{}|Color:White|Text:{}", nameOf(speaker), face, text);
}

void speakText(Scene& scene, PrincessType speaker, std::string_view text) {
  scene.call("Chat_Manager", "Say", std::vector<std::string>{speakerEntry(speaker, text)});
}

void speakWord(Scene& scene, PrincessType speaker, std::string_view wordKey) {
  // The span points at this function's own parameter, which is enough because the texts are looked
  // up before speakWords returns.
  speakWords(scene, speaker, std::span(&wordKey, 1));
}

void speakWords(Scene& scene, PrincessType speaker, std::span<const std::string_view> wordKeys) {
  std::vector<std::string> script;
  for (const std::string_view key : wordKeys) script.push_back(speakerEntry(speaker, scene.game().words().text(key)));
  scene.call("Chat_Manager", "Say", script);
}

}  // namespace qv
