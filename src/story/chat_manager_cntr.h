// The dialogue player, on "Chat_Manager" in the lobby and in battle. A battle waits for the end of its opening script,
// and a won result for the end of the closing one. The battle lies above the story, so it is called by name.
#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "story/chat_window.h"
#include "story/question_window.h"
#include "story/scenario.h"

namespace qv {

class Chat_Manager_Cntr : public Component {
 public:
  static void expose(Operations<Chat_Manager_Cntr>& ops);
  static Chat_Manager_Cntr& in(Scene& scene);

  // Plays what the scenario has for this moment. In battle a moment without a scene ends at once, inside the call.
  void Story(int Day, StoryMoment Type);
  // Runs up to the script's first wait; it neither waits for nor stops a script that is playing.
  void Say(Script script);

  void Skip();
  // Lasts to the end of the entry.
  void SpeedChange(float Speed);
  void Answer(int button);
  void ChatTextEnd() { window_.endTyping(); }
  void ChatEnd();

 private:
  using Values = std::span<const std::string_view>;
  struct Command;
  static const Command* commandNamed(std::string_view word);

  Routine IE_Say(Script script);
  // Returns how long the item holds up the rest of its entry.
  float carryOut(std::string_view item);
  void finish();
  void bringAbout(const Episode& episode);
  void practise(PrincessType pupil);
  void closeReview(bool agreed);

  void introduce(std::string_view actor);
  void ask(Values values);
  void bringOn(std::string_view command, std::string_view operation);
  void fadeScreen(float alpha);
  void clearScreen();
  void setBlur(bool on);
  void panTo(float x);
  void changeMusic(std::string_view clip);
  Object& fieldActor(std::string_view name) const;

  ChatWindow window_{*this};
  QuestionWindow question_{*this};
  std::optional<StoryMoment> StoryType;  // of the story that has yet to end
  float Chat_Time = 0;                   // the wait after the current entry
  StringMap<StoryCast> casts_;
};

}  // namespace qv
