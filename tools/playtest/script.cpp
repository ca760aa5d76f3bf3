// The script language of docs/playtest.md.
#include <algorithm>
#include <span>

#include "engine/core/lookup.h"
#include "playtest/driver.h"

namespace qv::playtest {
namespace {

using Line = std::span<const std::string>;

// Splits a line at spaces. A quote mark only switches the splitting off and on and is itself
// dropped, so it may open inside a word: a" b"c gives the one word a bc, and "" gives an empty
// word.
std::vector<std::string> wordsOf(std::string_view line) {
  std::vector<std::string> words;
  for (line = trim(line); !line.empty(); line = trim(line)) {
    std::string& word = words.emplace_back();
    bool quoted = false;
    for (; !line.empty() && (quoted || line[0] != ' '); line.remove_prefix(1)) {
      if (line[0] == '"') {
        quoted = !quoted;
      } else {
        word += line[0];
      }
    }
    if (quoted) throw Unreadable("a quotation is not closed");
  }
  return words;
}

template <class Value>
Value readable(std::optional<Value> value, const std::string& word) {
  if (!value) throw Unreadable(fmt::format("cannot read '{}'", word));
  return *value;
}

float number(const std::string& word) { return readable(parseFloat(word), word); }
std::string yesOrNo(bool answer) { return answer ? "yes" : "no"; }
std::optional<std::string_view> optionalWord(Line line, size_t index) {
  return index < line.size() ? std::optional<std::string_view>(line[index]) : std::nullopt;
}

// Gives a reference to the component itself. An object without one is a Failure, which
// expectWithin takes as not true yet; `what` serves only the message.
template <class Type>
Type& part(Driver& driver, const std::string& path, const char* what) {
  if (Type* found = driver.object(path).get<Type>()) return *found;
  throw Failure(fmt::format("{} has no {}", path, what));
}

std::string prefText(Driver& driver, const std::string& key) {
  const Prefs::Value* value = driver.prefs().find(key);
  return value ? std::visit([](const auto& held) { return Argument(held).as<std::string>(); }, *value) : "";
}

std::string textOf(Driver& driver, const std::string& path) {
  if (const auto* field = driver.object(path).get<InputField>()) return field->value();
  return part<Text>(driver, path, "text").get();
}

// The first that the object has answers: slider, toggle, then the fill of an image. A toggle gives
// 1 or 0, so that it compares as a number.
std::string valueOf(Driver& driver, const std::string& path) {
  const Object& object = driver.object(path);
  if (const auto* slider = object.get<Slider>()) return floatText(slider->value());
  if (const auto* toggle = object.get<Toggle>()) return toggle->on() ? "1" : "0";
  return floatText(part<Image>(driver, path, "value").fill());
}

// `answer` gets the words after the query's name. From expectWithin these still include the sign
// and the wanted value, so it may read only its first `arguments` words.
struct Query {
  std::string_view name;
  size_t arguments;
  std::string (*answer)(Driver&, Line);
};

constexpr Query kQueries[] = {
    {"pref", 1, [](Driver& d, Line l) { return prefText(d, l[0]); }},
    {"has", 1, [](Driver& d, Line l) { return yesOrNo(d.prefs().has(l[0])); }},
    {"scene", 0, [](Driver& d, Line) { return d.running() ? d.scene().name() : ""; }},
    {"timescale", 0, [](Driver& d, Line) { return floatText(d.scene().timeScale()); }},
    {"shown", 1,
     [](Driver& d, Line l) {
       // An object that is not found counts as not shown, so a script can wait for something to
       // vanish.
       const Object* object = d.scene().locate(l[0]);
       return yesOrNo(object && object->shown());
     }},
    {"text", 1, [](Driver& d, Line l) { return textOf(d, l[0]); }},
    {"value", 1, [](Driver& d, Line l) { return valueOf(d, l[0]); }},
    {"sprite", 1, [](Driver& d, Line l) { return part<Picture>(d, l[0], "sprite").spritePath(); }},
    {"children", 1,
     [](Driver& d, Line l) {
       return std::to_string(std::ranges::count_if(d.object(l[0]).children(), &Object::active));
     }},
    {"missing", 0, [](Driver& d, Line) { return std::to_string(d.missingCount()); }},
};

// The query that the line starts with, which `more` words must follow.
const Query& queryOf(Line line, size_t more) {
  const Query* query = findRow(kQueries, line[0], &Query::name);
  if (!query) throw Unreadable(fmt::format("unknown query '{}'", line[0]));
  if (line.size() != 1 + query->arguments + more) throw Unreadable("the wrong number of words");
  return *query;
}

// Whole numbers are tried first because a float would round large ones: 16777217 would become
// 16777216 and equal its neighbour.
std::optional<double> exactNumber(const std::string& text) {
  if (const auto whole = parseInt(text)) return *whole;
  const auto real = parseFloat(text);
  return real ? std::optional(static_cast<double>(*real)) : std::nullopt;
}

// Compares as numbers if both sides read as numbers, else as text: 10 is greater than 9, though as
// text it would come first. The order is then looked up in the sign itself: equal sides need a
// sign with = in it, such as <=, and unequal ones need the fitting < or >. The sign != is settled
// before that, since it also holds an =.
bool holds(const std::string& found, const std::string& sign, const std::string& wanted) {
  if (sign == "~") return contains(found, wanted);
  const auto left = exactNumber(found), right = exactNumber(wanted);
  const std::partial_ordering order = left && right ? *left <=> *right : found <=> wanted;
  if (sign == "!=") return order != 0;
  if (order == 0) return contains(sign, "=");
  return contains(sign, order < 0 ? "<" : ">");
}

// Asks the query again until the comparison holds or the time is up. A Failure while asking counts
// as not yet, and its message then stands in for the answer in the final error.
void expectWithin(Driver& driver, float seconds, Line line) {
  const Query& query = queryOf(line, 2);
  const std::string &sign = line[line.size() - 2], &value = line.back();
  if (!lists(splitWords("= != < <= > >= ~"), sign)) throw Unreadable("unknown comparison " + sign);
  std::string found;
  const bool held = driver.until(seconds, [&] {
    try {
      found = query.answer(driver, line.subspan(1));
    } catch (const Failure& absent) {
      found = absent.what();
      return false;
    }
    // A wanted value that starts with @ is a key into the game's words, looked up anew at each
    // try.
    return holds(found, sign, value.starts_with('@') ? driver.game().words().text(value.substr(1)) : value);
  });
  if (!held) throw Failure("found: " + found);
}

void set(Driver& driver, Line line) {
  if (line[1] == "int") return driver.prefs().setInt(line[0], readable(parseInt(line[2]), line[2]));
  if (line[1] == "float") return driver.prefs().setFloat(line[0], number(line[2]));
  if (line[1] != "text") throw Unreadable("the type must be int, float or text");
  driver.prefs().setString(line[0], line[2]);
}

void services(Driver& driver, Line line) {
  if (line[0] != "up" && line[0] != "down") throw Unreadable("services are up or down");
  driver.device().servicesAnswer = line[0] == "up";
}

void send(Driver& driver, Line line) {
  if (!driver.object(line[0]).send(line[1], line.size() > 2 ? Argument(line[2]) : Argument())) {
    throw Failure(fmt::format("nothing on {} takes {}", line[0], line[1]));
  }
  driver.frame();
}

// The word counts leave out the command's name. runLine checks them before it calls `run`, so a
// command may index up to leastWords unchecked and must test for any word beyond, as start and
// send do.
struct Command {
  std::string_view name;
  size_t leastWords, mostWords;
  void (*run)(Driver&, Line);
};

// The word limits follow from the queries: until takes the seconds, a query with at most one
// argument, a sign and a value, hence 4 to 5 words. A query with two arguments would need higher
// limits for until, expect and print.
constexpr Command kCommands[] = {
    {"set", 3, 3, set},
    {"unset", 1, 1, [](Driver& d, Line l) { d.prefs().erase(l[0]); }},
    {"locale", 1, 1, [](Driver& d, Line l) { d.device().locale = l[0]; }},
    {"services", 1, 1, services},
    {"start", 0, 1, [](Driver& d, Line l) { d.start(l.empty() ? "" : l[0]); }},
    {"wait", 1, 1, [](Driver& d, Line l) { d.wait(number(l[0])); }},
    {"until", 4, 5, [](Driver& d, Line l) { expectWithin(d, number(l[0]), l.subspan(1)); }},
    {"expect", 3, 4, [](Driver& d, Line l) { expectWithin(d, 0, l); }},
    {"print", 1, 2, [](Driver& d, Line l) { fmt::print("{}\n", queryOf(l, 0).answer(d, l.subspan(1))); }},
    {"tap", 1, 1, [](Driver& d, Line l) { d.tap(d.object(l[0])); }},
    {"press", 1, 2, [](Driver& d, Line l) { d.press(l[0], optionalWord(l, 1)); }},
    {"drag", 2, 2, [](Driver& d, Line l) { d.drag(d.object(l[0]), d.object(l[1])); }},
    {"type", 2, 2, [](Driver& d, Line l) { d.type(d.object(l[0]), l[1]); }},
    {"back", 0, 0, [](Driver& d, Line) { d.back(); }},
    {"send", 2, 3, send},
    {"fight", 1, 1, [](Driver& d, Line l) { fight(d, number(l[0])); }},
    {"monkey", 1, 1, [](Driver& d, Line l) { monkey(d, number(l[0])); }},
    {"shot", 1, 1, [](Driver& d, Line l) { d.shot(l[0]); }},
    {"tree", 0, 1,
     [](Driver& d, Line l) { fmt::print("{}", describeTree(l.empty() ? d.scene().root() : d.object(l[0]))); }},
};

void runLine(Driver& driver, std::string_view text) {
  // The text must hold at least one word, since words[0] is read unchecked; Driver::run skips
  // blank lines. `words` has to live until the command returns, because its Line is only a view of
  // them.
  const std::vector<std::string> words = wordsOf(text);
  const Command* command = findRow(kCommands, words[0], &Command::name);
  if (!command) throw Unreadable("unknown command");
  const Line rest = Line(words).subspan(1);
  if (rest.size() < command->leastWords || rest.size() > command->mostWords)
    throw Unreadable("the wrong number of words");
  command->run(driver, rest);
}

}  // namespace

void Driver::run(std::string_view script) {
  int number = 0;
  for (std::string_view line : split(script, '\n')) {
    // Counted before the skip, so that blank lines and comments keep the number in a message true
    // to the script.
    ++number;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto placed = [&](const std::exception& error) {
      return fmt::format("line {}: {}\n  {}", number, line, error.what());
    };
    try {
      runLine(*this, line);
    } catch (const Unreadable& error) {
      throw Unreadable(placed(error));
    } catch (const std::exception& error) {
      throw Failure(placed(error));
    }
  }
}

}  // namespace qv::playtest
