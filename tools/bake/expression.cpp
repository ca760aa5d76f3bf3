/*
 * Works out the ${...} expressions in content. Values are strings throughout: arithmetic reads
 * them as numbers when it needs to and writes the result back as text. The Parser computes while
 * it reads, with one method for each kind of expression, and builds no tree. Names are looked up
 * from the innermost scope outwards. Faults are thrown as runtime_error, to which evaluate adds
 * the expression.
 */
#include "bake/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/lookup.h"
#include "engine/core/random.h"

namespace qv::bake {
namespace {

using Values = std::vector<std::string>;

std::optional<double> asNumber(std::string_view text) {
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "12px" and the empty string are not.
  return error == std::errc{} && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

double number(const std::string& text) {
  if (const auto value = asNumber(text)) return *value;
  throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

std::string text(double value) {
  // Catches division by zero and roots of negative numbers, which would otherwise be written out
  // as inf or nan.
  if (!std::isfinite(value)) throw std::runtime_error("the result is not a finite number");
  // Tiny values become "0", which hides rounding residue such as that of sin(180) and lets isTrue
  // see a zero. Nine digits turn 0.1 + 0.2 into "0.3", but also 1234567890 into "1.23456789e+09".
  return std::abs(value) < 1e-4 ? "0" : fmt::format("{:.9g}", value);
}

std::string truth(bool value) { return value ? "1" : "0"; }

double radians(const std::string& degrees) { return number(degrees) * std::numbers::pi / 180; }

std::string noise(const Values& seeds) {
  uint64_t state = 0;
  for (const std::string& seed : seeds) {
    // Each character feeds into the next state, so the order of the seeds matters. The comma keeps
    // the seeds 1, 23 apart from 12, 3.
    for (const char letter : seed + ",") state = Random(state + static_cast<unsigned char>(letter)).next();
  }
  return text(static_cast<double>(state % 10000) / 10000);
}

std::string mix(const Values& values) {
  std::string mixed = "#";
  // Takes the red, green and blue pairs at 1, 3 and 5. Mixing #000000 and #ff8000 by 0.5 gives
  // 127.5, 64 and 0, rounded to #804000.
  for (size_t at = 1; at < 7; at += 2) {
    const auto channel = [&](const std::string& color) {
      if (color.size() != 7 || color[0] != '#') throw std::runtime_error("mix needs #RRGGBB, not '" + color + "'");
      return static_cast<double>(std::stoi(color.substr(at, 2), nullptr, 16));
    };
    const double share = std::clamp(number(values[2]), 0.0, 1.0);
    mixed += fmt::format("{:02x}", std::lround(std::lerp(channel(values[0]), channel(values[1]), share)));
  }
  return mixed;
}

std::string pick(const Values& values) {
  const auto words = splitWords(values[0]);
  if (words.empty()) throw std::runtime_error("pick from an empty list");
  // The sign and the fraction are dropped and the index wraps round: from 'a b c', both 4 and -4
  // pick b.
  return std::string(words[static_cast<size_t>(std::abs(number(values[1]))) % words.size()]);
}

struct Function {
  std::string_view name;
  // A minimum: further arguments are accepted, and rand uses them all as seeds.
  size_t leastArguments;
  std::string (*apply)(const Values&);
};

// Angles are in degrees. The first argument of pad is treated as text: pad(7, 3) gives 007, and a
// longer text stays whole.
constexpr Function kFunctions[] = {
    {"floor", 1, [](const Values& v) { return text(std::floor(number(v[0]))); }},
    {"round", 1, [](const Values& v) { return text(std::round(number(v[0]))); }},
    {"abs", 1, [](const Values& v) { return text(std::abs(number(v[0]))); }},
    {"sqrt", 1, [](const Values& v) { return text(std::sqrt(number(v[0]))); }},
    {"sin", 1, [](const Values& v) { return text(std::sin(radians(v[0]))); }},
    {"cos", 1, [](const Values& v) { return text(std::cos(radians(v[0]))); }},
    {"pow", 2, [](const Values& v) { return text(std::pow(number(v[0]), number(v[1]))); }},
    {"min", 2, [](const Values& v) { return text(std::min(number(v[0]), number(v[1]))); }},
    {"max", 2, [](const Values& v) { return text(std::max(number(v[0]), number(v[1]))); }},
    {"pad", 2, [](const Values& v) { return fmt::format("{:0>{}}", v[0], std::lround(number(v[1]))); }},
    {"has", 2, [](const Values& v) { return truth(lists(splitWords(v[0]), v[1])); }},
    {"count", 1, [](const Values& v) { return std::to_string(splitWords(v[0]).size()); }},
    {"pick", 2, pick},
    {"rand", 1, noise},
    {"mix", 3, mix},
};

// From the loosest binding to the tightest; within a level, longer signs first.
const std::vector<std::vector<std::string_view>> kOperatorLevels = {
    {"or "}, {"and "}, {"==", "!=", "<=", ">=", "<", ">"}, {"~"}, {"+", "-"}, {"*", "/", "%"}};

std::string combine(std::string_view sign, const std::string& left, const std::string& right) {
  // These two return one of their operands, not 1 or 0, so "title or 'none'" supplies a fallback.
  if (sign == "or ") return isTrue(left) ? left : right;
  if (sign == "and ") return isTrue(left) ? right : left;
  if (sign == "~") return left + right;
  if (sign == "==" || sign == "!=") {
    // Equal as text or as numbers, so 1.0 equals 1. If just one side is a number, they differ.
    const bool same = left == right || (asNumber(left) && asNumber(left) == asNumber(right));
    return truth(same == (sign == "=="));
  }
  // From here on both sides must be numbers, or number throws.
  const double a = number(left), b = number(right);
  if (sign == "<=") return truth(a <= b);
  if (sign == ">=") return truth(a >= b);
  // The two-character comparisons are dealt with above, so the first character is enough to tell
  // the rest apart. The remainder takes the sign of the left side: -1 % 3 is -1.
  switch (sign[0]) {
    case '<': return truth(a < b);
    case '>': return truth(a > b);
    case '+': return text(a + b);
    case '-': return text(a - b);
    case '*': return text(a * b);
    case '/': return text(a / b);
    default: return text(std::fmod(a, b));
  }
}

class Parser {
 public:
  Parser(std::string_view source, const Scope& scope) : rest_(source), scope_(scope) {}

  std::string whole() {
    std::string value = choice();
    // Anything left over is an error; in "1 2" the 2 would otherwise be dropped silently.
    if (!trim(rest_).empty()) throw std::runtime_error(fmt::format("cannot read '{}'", rest_));
    return value;
  }

 private:
  bool take(std::string_view sign) {
    // Leading space goes even when the sign does not match, and nothing else is consumed then. The
    // callers rely on this to try one sign after another.
    rest_ = trim(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) throw std::runtime_error(fmt::format("'{}' is missing", sign));
  }

  std::string choice() {
    std::string test = binary(0);
    if (!take("?")) return test;
    // Both branches have to be read to find where the expression ends. The second may itself be a
    // choice, so a ? b : c ? d : e needs no brackets.
    std::string yes = branch(isTrue(test));
    expect(":");
    std::string no = branch(!isTrue(test));
    return isTrue(test) ? yes : no;
  }

  // The branch not taken is only read, so it may name what does not exist.
  std::string branch(bool taken) {
    // A branch inside one that is not taken stays off, even if its own test holds.
    const bool wasLive = std::exchange(live_, live_ && taken);
    std::string value = choice();
    live_ = wasLive;
    return value;
  }

  std::string binary(size_t level) {
    if (level == kOperatorLevels.size()) return primary();
    const auto& signs = kOperatorLevels[level];
    // Reads tighter operators first, then joins from the left: 10 - 4 - 3 is 6 - 3, which is 3.
    std::string left = binary(level + 1);
    while (true) {
      const auto sign = std::ranges::find_if(signs, [&](std::string_view each) { return take(each); });
      if (sign == signs.end()) return left;
      // The right side is worked out even when the left already settles an "or" or "and", so an
      // unknown name there still throws.
      const std::string right = binary(level + 1);
      if (live_) left = combine(*sign, left, right);
    }
  }

  std::string primary() {
    if (take("-")) {
      // Binds tighter than any operator with two sides: -2 + 3 is 1.
      const std::string value = primary();
      return live_ ? text(-number(value)) : value;
    }
    if (take("!")) return truth(!isTrue(primary()));
    if (take("(")) {
      std::string value = choice();
      expect(")");
      return value;
    }
    if (take("'")) {
      // Spaces inside quotes are kept. There is no escape, so the text cannot hold a quote.
      std::string value = takeWhile([](char letter) { return letter != '\''; });
      expect("'");
      return value;
    }
    std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) throw std::runtime_error(fmt::format("a value is missing before '{}'", rest_));
    // Returned as written, so 007 keeps its zeros. Whether it is a number is checked when
    // something calculates with it.
    if (word[0] == '.' || std::isdigit(static_cast<unsigned char>(word[0]))) return word;
    if (take("(")) return call(word);
    if (const std::string* value = scope_.find(word)) return *value;
    if (!live_) return {};
    throw std::runtime_error(fmt::format("unknown name '{}'", word));
  }

  std::string call(const std::string& name) {
    Values arguments;
    // Reads at least one argument, so empty brackets are an error.
    do arguments.push_back(choice());
    while (take(","));
    expect(")");
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    // Checked in a branch not taken as well: names may be unknown there, functions may not.
    if (function == std::end(kFunctions) || arguments.size() < function->leastArguments) {
      throw std::runtime_error(fmt::format("no function {} of {} arguments", name, arguments.size()));
    }
    return live_ ? function->apply(arguments) : std::string();
  }

  template <class Test>
  std::string takeWhile(Test test) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, test));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  const Scope& scope_;
  // False while reading a branch that is not taken; operators and functions are then not applied,
  // so their faults do not arise.
  bool live_ = true;
};

}  // namespace

const std::string* Scope::find(std::string_view name) const {
  // An inner name hides the same name further out.
  for (const Scope* scope = this; scope; scope = scope->outer) {
    if (const auto found = scope->values.find(name); found != scope->values.end()) return &found->second;
  }
  return nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope) {
  try {
    return Parser(expression, scope).whole();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} in ${{{}}}", error.what(), expression));
  }
}

std::string substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
    // Takes the first closing brace, even one inside quotes, so an expression cannot contain a
    // brace of its own.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error("'${' is not closed");
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 2, close - open - 2), scope);
    // Carries on after the brace, so a ${ within a computed value stays as text. "a${1+1}b"
    // becomes "a2b".
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

// Compares text, not numbers: "0.0" written in content is true, while a computed zero is "0" and
// so false.
bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace qv::bake
