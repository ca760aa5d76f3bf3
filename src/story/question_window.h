// The choices on "CanvasSelect" with which a script can end, and what was last asked and answered.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Component;
class Object;

class QuestionWindow {
 public:
  enum class Kind { None, Practice, Review };

  explicit QuestionWindow(Component& owner) : owner_(owner) {}

  // `values` are the kind's name and, for a practice, three letters. The caption is the line that asked.
  void ask(std::span<const std::string_view> values, std::string_view caption);
  // Closes the window. A button other than 1 to 3 keeps the earlier choice.
  void choose(int button);

  Kind kind() const { return Question_Type; }
  // A princess's letter, or "Y" or "N".
  const std::string& chosen() const { return Selected_Question_Type; }

 private:
  struct Choice {
    std::string answer;
    std::string label;
  };

  Object& window() const;
  // In a centred row; the buttons left over are hidden.
  void offer(const std::vector<Choice>& choices);

  Component& owner_;
  Kind Question_Type = Kind::None;
  std::array<std::string, 3> Answer;
  std::string Selected_Question_Type;
};

}  // namespace qv
