/*
 * Plays a story's script entry by entry and hands control to the battle when it ends. Story picks
 * the episode, starts its script through Say and stores what the episode brings about. IE_Say cuts
 * each entry at '|' into items for carryOut, then waits out the reading time. A question breaks
 * the script off, and Answer can start another through practise or closeReview. StoryType carries
 * the moment from Story to ChatEnd, which clears it and acts on it.
 */
#include "story/chat_manager_cntr.h"

#include "data/keys.h"
#include "data/looks.h"
#include "engine/engine.h"

namespace qv {
namespace {

constexpr int kPracticeBlows = 5;

}  // namespace

void Chat_Manager_Cntr::expose(Operations<Chat_Manager_Cntr>& ops) {
  // Argument("Lobby", day)
  ops.add("Story", [](Chat_Manager_Cntr& self, std::string_view type, int day) {
    if (const auto moment = named<StoryMoment>(type)) self.Story(day, *moment);
  });
  ops.add("Say", &Chat_Manager_Cntr::Say);
  ops.add("Skip", &Chat_Manager_Cntr::Skip);
  ops.add("SpeedChange", &Chat_Manager_Cntr::SpeedChange);
  ops.add("Answer", &Chat_Manager_Cntr::Answer);
  ops.add("ChatTextEnd", &Chat_Manager_Cntr::ChatTextEnd);
  ops.add("ChatEnd", &Chat_Manager_Cntr::ChatEnd);
}

Chat_Manager_Cntr& Chat_Manager_Cntr::in(Scene& scene) { return scene["Chat_Manager"].require<Chat_Manager_Cntr>(); }

void Chat_Manager_Cntr::Story(int Day, StoryMoment Type) {
  // Must be set before Say, since IE_Say reads it in its first step, inside this call.
  StoryType = Type;
  const Episode* episode = Scenario::of(resources()).choose(prefs(), Day, Type);
  if (episode) {
    // In place before Say, because the script may bring on its actors before its first wait.
    casts_ = episode->casts;
    Say(episode->script(words()));
    bringAbout(*episode);
  } else if (Type != StoryMoment::Lobby) {
    // An empty script runs straight to finish, so a waiting battle starts or shows its result at
    // once. In the lobby nothing waits.
    Say({});
  }
}

// As the scene begins, so that skipping it or closing the game loses nothing.
void Chat_Manager_Cntr::bringAbout(const Episode& episode) {
  if (episode.joins) {
    scene().call("Item_Manager", "GetPrincess", nameOf(*episode.joins));
    const std::string achievement = fmt::format("Achievement_{}_Get", nameOf(*episode.joins));
    if (episode.chapter == 0 && !prefs().getFlag(achievement)) scene().call("GPGS", "SendAchievement", achievement);
  }
  if (episode.prompt) prefs().addInt(keys::Review_Count, 1);
  if (episode.endsChapter) {
    // Counted from the episode, not from the stored chapter, so playing it again does not advance
    // twice: chapter 2 gives 3 each time.
    for (const auto key : {keys::Chapter, keys::SelectedChapter}) prefs().setInt(key, episode.chapter + 1);
    // The won result that follows makes it day 1.
    for (const auto key : {keys::Day, keys::DayReward, keys::DayUnConnect, keys::DayPractice}) prefs().setInt(key, 0);
  }
}

void Chat_Manager_Cntr::Say(Script script) { start("IE_Say", IE_Say(std::move(script))); }

// The script is held by value because the routine outlives its caller, and the items passed to
// carryOut are views into it.
Routine Chat_Manager_Cntr::IE_Say(Script script) {
  if (StoryType == StoryMoment::BattleEnd) {
    window_.hidePortraits();
  } else {
    setBlur(true);
  }
  for (const std::string& entry : script) {
    window_.beginEntry();
    // Without this an entry that has no text would wait as long as the one before it.
    Chat_Time = 0;
    for (const std::string_view item : split(entry, '|')) {
      if (const float pause = carryOut(item); pause > 0) co_await seconds(pause);
    }
    co_await seconds(Chat_Time);
    scene().setTimeScale(1);
  }
  finish();
}

void Chat_Manager_Cntr::Skip() {
  scene().setTimeScale(1);
  // Stopped before finish, so that the routine cannot go on to play further entries and finish a
  // second time.
  stop("IE_Say");
  // The script may have been cut off between BlackOn and BlackOff.
  clearScreen();
  finish();
}

void Chat_Manager_Cntr::SpeedChange(float Speed) { scene().setTimeScale(Speed); }

void Chat_Manager_Cntr::finish() {
  window_.close();
  setBlur(false);
  ChatEnd();
}

void Chat_Manager_Cntr::ChatEnd() {
  // A story ends once: a refusal spoken later must not start the battle or pay its rewards again.
  const std::optional<StoryMoment> ended = std::exchange(StoryType, std::nullopt);
  if (ended == StoryMoment::Battle) {
    scene().call("Battle_Manager", "SetBattleStartTime", game().device().now());
    scene().call("Battle_Manager", "BattleStart_Slow", 1.0f);
  } else if (ended == StoryMoment::BattleEnd) {
    scene().call("Battle_Manager", "IE_ShowResult", "Win");
  }
}

void Chat_Manager_Cntr::Answer(int button) {
  // Comes first, as chosen() is read from here on, at last by the LevelUp that closes the
  // practice.
  question_.choose(button);
  Chat_Time = 0;
  if (question_.kind() == QuestionWindow::Kind::Review) {
    closeReview(question_.chosen() == "Y");
  } else if (question_.kind() == QuestionWindow::Kind::Practice) {
    if (const auto pupil = named<PrincessType>(question_.chosen())) practise(*pupil);
  }
}

void Chat_Manager_Cntr::practise(PrincessType pupil) {
  casts_["SetPrincess"] = {{"A", "PositionPoint_Enemy_1"}, {nameOf(pupil), "PositionPoint_Princess_3"}};
  // The camera turns to the pair while the screen is dark, as it would for her first line, so that she comes in seen.
  Script script{"BGMOff",
                "BlurOff",
                "BlackOn",
                "SetPrincess",
                fmt::format("CharacterZoom:Team/{}:5", actorName(pupil)),
                "BlackOff",
                "BGMChange:Practice"};
  script.push_back(speakerEntry(pupil, "!!!!!"));
  // Each blow holds the script for half a second, so the five take 2.5 seconds before LevelUp.
  script.insert(script.end(), kPracticeBlows, "Attack:" + nameOf(pupil));
  script.emplace_back("LevelUp");
  Say(std::move(script));
}

void Chat_Manager_Cntr::closeReview(bool agreed) {
  if (agreed) {
    prefs().setFlag(keys::Review_YN, true);
    const std::string page = resources().setting(Free ? "StorePageFree" : "StorePage");
    if (!page.empty()) game().device().openWebPage(page);
  }
  // Said after a yes and a no alike: its end leads through finish to ChatEnd, which closes the
  // story that asked.
  Say({"BlurOff", "BlackOff"});
}

}  // namespace qv
