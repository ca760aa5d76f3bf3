#include "story/question_window.h"

#include "data/common.h"
#include "engine/engine.h"

namespace qv {

Object& QuestionWindow::window() const { return owner_.scene()["CanvasSelect/SelectWindow"]; }

Object& QuestionWindow::button(size_t index) const { return window()[fmt::format("Select_{}", index + 1)]; }

void QuestionWindow::offer(size_t index, std::string_view answer, std::string_view label) {
  Answer[index] = answer;
  button(index)["Text"].text().set(label);
  button(index).show();
}

void QuestionWindow::ask(std::span<const std::string_view> values, std::string_view caption) {
  Question_Type = values[0] == "Practice" ? Kind::Practice : values[0] == "Review" ? Kind::Review : Kind::None;
  if (Question_Type == Kind::Practice) {
    for (size_t index = 0; index < kChoices; ++index) {
      const auto princess = index + 1 < values.size() ? named<PrincessType>(values[index + 1]) : std::nullopt;
      if (!princess) throw Missing("three princesses to practise with");
      offer(index, nameOf(*princess), Common::getPrincessName(owner_.words(), *princess));
    }
  } else if (Question_Type == Kind::Review) {
    offer(0, "Y", "Yes");
    offer(1, "N", "No");
    button(2).hide();
  }
  window()["Txt_Question"].text().set(caption);
  window().show();
}

void QuestionWindow::choose(int button) {
  window().hide();
  if (const auto index = static_cast<size_t>(button) - 1; index < kChoices) Selected_Question_Type = Answer[index];
}

}  // namespace qv
