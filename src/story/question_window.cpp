/*
 * Fills the select window with a question and its answers, and keeps what was asked and what was
 * chosen. `ask` turns a command's values into choices, and `offer` writes them onto the buttons
 * and into `Answer`. `choose` then looks the pressed button up in `Answer`, so it counts on what
 * the last `offer` left there.
 */
#include "story/question_window.h"

#include "data/common.h"
#include "engine/engine.h"

namespace qv {
namespace {

constexpr float kGap = 32;

}  // namespace

Object& QuestionWindow::window() const { return owner_.scene()["CanvasSelect/SelectWindow"]; }

void QuestionWindow::offer(const std::vector<Choice>& choices) {
  const float middle = static_cast<float>(choices.size() - 1) / 2;
  for (size_t index = 0; index < Answer.size(); ++index) {
    Object& button = window()[fmt::format("Select_{}", index + 1)];
    button.setActive(index < choices.size());
    if (!button.active()) continue;
    Answer[index] = choices[index].answer;
    button["Text"].text().set(choices[index].label);
    // Centred on 0: two buttons 100 wide stand at -0.5 and 0.5 times 132, so at -66 and 66.
    button.position.x = (static_cast<float>(index) - middle) * (button.size.x + kGap);
  }
}

void QuestionWindow::ask(std::span<const std::string_view> values, std::string_view caption) {
  Question_Type = Kind::None;
  if (values[0] == "Practice") {
    Question_Type = Kind::Practice;
    std::vector<Choice> pupils;
    for (const std::string_view letter : values.subspan(1)) {
      const auto princess = named<PrincessType>(letter);
      if (princess) pupils.push_back({nameOf(*princess), Common::getPrincessName(owner_.words(), *princess)});
    }
    // Letters that name no princess were dropped above, so the count is tested only here. A
    // surplus is cut next.
    if (pupils.size() < Answer.size()) throw Missing("three princesses to practise with");
    pupils.resize(Answer.size());
    offer(pupils);
  } else if (values[0] == "Review") {
    Question_Type = Kind::Review;
    offer({{"Y", "Yes"}, {"N", "No"}});
  }
  window()["Txt_Question"].text().set(caption);
  window().show();
}

void QuestionWindow::choose(int button) {
  window().hide();
  // Button 1 is index 0. Button 0 wraps round to the largest size_t and so fails the test.
  if (const auto index = static_cast<size_t>(button) - 1; index < Answer.size()) Selected_Question_Type = Answer[index];
}

}  // namespace qv
