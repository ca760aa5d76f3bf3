/*
 * Walks a parsed content file and appends to a second tree what each element stands for.
 * expandNode chooses by tag: macros, tables and names are stored, includes, repeats, slots and
 * calls expand further children, and other elements are copied with their ${...} worked out.
 * Definitions are stored as the walk meets them, so a macro or table must be defined or imported
 * before its use. Parsed files stay in memory for the whole walk, because stored macros and tables
 * are handles into them. Errors gain the place of the innermost element that was being expanded.
 */
#include "bake/expand.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "bake/expression.h"
#include "engine/core/files.h"
#include "engine/core/numbers.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;
using Node = pugi::xml_node;

// Copied elements, includes, repeat passes and macro calls each add one level, so plain nesting
// counts too. Without the limit, a macro that calls itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 200;

// Replaces the value where the attribute exists and appends it otherwise, so a name is not written
// twice on one element.
void setAttribute(Node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

bool is(pugi::xml_attribute attribute, std::string_view name) { return attribute.name() == name; }

// The shallowest descendant with that name (or, in a drawing, that id).
Node findNamed(Node root, std::string_view name, bool anyDepth) {
  // The queue makes the search go level by level, and among equals the first in document order
  // wins. Without anyDepth just the children of root are looked at. A null root has no children
  // and gives a null node.
  for (std::deque<Node> open{root}; !open.empty(); open.pop_front()) {
    for (const Node child : open.front().children()) {
      if (child.attribute("name").value() == name || child.attribute("id").value() == name) return child;
      if (anyDepth) open.push_back(child);
    }
  }
  return {};
}

class Expander {
 public:
  explicit Expander(fs::path root) : root_(std::move(root)) {}

  void expandFile(const fs::path& file, Node out) { expandNode(load(file), out, Frame{&globals_}); }

 private:
  // Where expansion stands: the names in sight and, inside a macro, the call that <slot/> draws on.
  struct Frame {
    // Frames hold plain pointers to scopes and frames on the stack, so a frame must not outlive
    // the call that made it.
    Scope* scope;
    Node call;
    const Frame* caller = nullptr;
    int depth = 0;

    // Keeps the call and caller, so that a slot deep inside a macro's elements still finds the
    // call it draws on.
    Frame with(Scope& inner) const { return {&inner, call, caller, depth + 1}; }
  };

  Node load(const fs::path& file) {
    // The path relative to the root is both the key of the cache and the file part of each place.
    // Normalizing it first lets scenes/../data/x.xml and data/x.xml share one entry.
    const std::string name = file.lexically_normal().lexically_relative(root_).generic_string();
    const auto [entry, added] = files_.try_emplace(name);
    if (!added) return entry->second.document_element();
    const auto text = readFile(file);
    if (!text) throw std::runtime_error("cannot read " + name);
    std::vector<ptrdiff_t> lineEnds;
    for (size_t at = 0; (at = text->find('\n', at)) != std::string_view::npos; ++at)
      lineEnds.push_back(static_cast<ptrdiff_t>(at));
    const auto place = [&](ptrdiff_t offset) {
      return fmt::format("{}:{}", name, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    };
    const auto parsed = entry->second.load_buffer(text->data(), text->size());
    if (!parsed) throw ContentError(place(parsed.offset) + ": " + parsed.description());
    // Marks each element before it is expanded, since error messages and relative include paths
    // both read this attribute.
    for (const pugi::xpath_node& element : entry->second.select_nodes("//*")) {
      setAttribute(element.node(), kSourceAttribute, place(element.node().offset_debug()));
    }
    return entry->second.document_element();
  }

  void expandChildren(Node source, Node out, const Frame& frame) {
    // An else looks back to the latest if among its siblings, even with other elements between
    // them. One with no if before it makes nothing, because this starts as true.
    bool lastTestHeld = true;
    for (const Node child : source.children()) {
      const std::string_view tag = child.name();
      if (tag == "if") {
        // The children of if and else expand in the same frame, so a let inside them still holds
        // after them.
        lastTestHeld = blame(child, [&] { return isTrue(evaluate(child.attribute("test").value(), *frame.scope)); });
        if (lastTestHeld) expandChildren(child, out, frame);
      } else if (tag == "else") {
        if (!lastTestHeld) expandChildren(child, out, frame);
      } else if (child.type() == pugi::node_element) {
        expandNode(child, out, frame);
      } else {
        // Text and CDATA both end up as ordinary text. Text carries no place of its own, so a
        // fault in it is reported at the element around it.
        const std::string text = blame(source, [&] { return substitute(child.value(), *frame.scope); });
        out.append_child(pugi::node_pcdata).set_value(text.c_str());
      }
    }
  }

  template <class Action>
  static std::invoke_result_t<Action> blame(Node source, Action action) {
    try {
      // A ContentError already names a place nearer to the fault, so it passes unchanged. Its
      // handler must come first, as it is also a std::exception.
      return action();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      throw ContentError(source, error.what());
    }
  }

  void expandNode(Node source, Node out, const Frame& frame) {
    blame(source, [&] {
      if (frame.depth > kDeepestNesting) throw std::runtime_error("macros or includes never end");
      const std::string tag = source.name();
      if (tag == "macro") return define(source, frame);
      // The name is taken as written, without substitution, and a later table of the same name
      // replaces the earlier one.
      if (tag == "table") return void(tables_[source.attribute("name").value()] = source);
      // Reads from and writes to the same scope, so an attribute can use those before it: a="1"
      // b="${a+1}" sets b to 2.
      if (tag == "let") return bind(source, *frame.scope, *frame.scope);
      if (tag == "import" || tag == "include") return include(source, out, frame);
      if (tag == "repeat") return repeat(source, out, frame);
      if (tag == "slot") return fillSlot(source, out, frame);
      if (tag == "override") return override(source, out, frame);
      if (tag == "call") return callMacro(value(source, "macro", frame), source, out, frame);
      const bool isRoot = out.type() == pugi::node_document;
      // A capital letter marks a macro call, except on the document's own element, which may be
      // called WordList or the like.
      if (!isRoot && std::isupper(static_cast<unsigned char>(tag[0]))) return callMacro(tag, source, out, frame);
      copyElement(source, out, frame, isRoot);
    });
  }

  void copyElement(Node source, Node out, const Frame& frame, bool isRoot) {
    const Node copy = out.append_child(source.name());
    for (const auto attribute : source.attributes()) {
      setAttribute(copy, attribute.name(), substitute(attribute.value(), *frame.scope));
    }
    // What the document's own element names is in sight of every macro.
    Scope inner{frame.scope};
    // Any other element gets a scope of its own, so a let inside it ends with it.
    expandChildren(source, copy, isRoot ? frame : frame.with(inner));
  }

  static std::string value(Node source, const char* attribute, const Frame& frame) {
    return substitute(source.attribute(attribute).value(), *frame.scope);
  }

  // When the two scopes differ, as in a macro call, the attributes do not see each other: in w="2"
  // h="${w}" the h uses the caller's w.
  static void bind(Node source, const Scope& from, Scope& into) {
    for (const auto attribute : source.attributes()) {
      if (!is(attribute, kSourceAttribute)) into.values[attribute.name()] = substitute(attribute.value(), from);
    }
  }

  void define(Node source, const Frame& frame) {
    // Meeting the same node again is harmless, as when a file is included twice, because load
    // gives the same tree each time. A different node under that name is an error.
    const auto [entry, added] = macros_.try_emplace(value(source, "name", frame), source);
    if (added || entry->second == source) return;
    throw std::runtime_error(fmt::format("macro {} is already defined at {}", entry->first,
                                         entry->second.attribute(kSourceAttribute).value()));
  }

  std::vector<fs::path> filesNamed(Node source, const Frame& frame) const {
    const std::string name = value(source, "file", frame);
    // A path without a leading slash starts from the folder of the file that the element was
    // written in: file="b.xml" at scenes/a.xml:12 means scenes/b.xml.
    const fs::path from(std::string(split(source.attribute(kSourceAttribute).value(), ':')[0]));
    const fs::path pattern = name.starts_with('/') ? root_ / name.substr(1) : root_ / from.parent_path() / name;
    // A plain name is returned even if no such file exists, and load then reports it. A pattern
    // that matches nothing, or whose folder is missing, gives an empty list.
    if (!contains(name, "*")) return {pattern.lexically_normal()};
    std::vector<fs::path> files;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(pattern.parent_path(), noFolder)) {
      if (fnmatch(pattern.filename().c_str(), entry.path().filename().c_str(), 0) == 0) {
        files.push_back(entry.path().lexically_normal());
      }
    }
    // Directory order is unspecified; without sorting, the output could differ between machines.
    std::ranges::sort(files);
    return files;
  }

  void include(Node source, Node out, const Frame& frame) {
    for (const fs::path& file : filesNamed(source, frame)) {
      Scope inner{frame.scope};
      if (std::string_view(source.name()) == "include") {
        bind(source, *frame.scope, inner);
        expandChildren(load(file), out, frame.with(inner));
      } else if (imported_.insert(file).second) {
        pugi::xml_document unused;
        expandChildren(load(file), unused.append_child("unused"), frame.with(globals_));
      }
    }
  }

  void repeat(Node source, Node out, const Frame& frame) {
    const std::string variable = source.attribute("var").as_string("i");
    int index = 0;
    const auto once = [&](auto fill) {
      Scope inner{frame.scope};
      // Counts from 0 and is set first, so a row or variable that is itself called index replaces
      // it.
      inner.values["index"] = std::to_string(index++);
      fill(inner);
      expandChildren(source, out, frame.with(inner));
    };
    if (source.attribute("table")) {
      const auto table = tables_.find(value(source, "table", frame));
      if (table == tables_.end()) throw std::runtime_error("unknown table " + value(source, "table", frame));
      for (const Node row : table->second.children("row")) {
        once([&](Scope& inner) {
          // Defaults go in before the row, so the row overwrites them and its attributes can also
          // refer to them.
          bindDefaults(table->second, inner);
          blame(row, [&] { bind(row, inner, inner); });
        });
      }
    } else if (source.attribute("in")) {
      const std::string list = value(source, "in", frame);
      for (const std::string_view word : splitWords(list)) once([&](Scope& inner) { inner.values[variable] = word; });
    } else {
      const auto from = source.attribute("from") ? parseInt(value(source, "from", frame)) : 1;
      const auto to = parseInt(value(source, "to", frame));
      if (!from || !to) throw std::runtime_error("repeat needs table, in, or a whole number in to");
      // Both ends are included: to="3" alone gives 1, 2 and 3. An end below the start gives no
      // pass.
      for (int n = *from; n <= *to; ++n) once([&](Scope& inner) { inner.values[variable] = std::to_string(n); });
    }
  }

  // The attributes of a macro or table are defaults for what the call or row leaves out.
  static void bindDefaults(Node definition, Scope& scope) {
    for (const auto attribute : definition.attributes()) {
      // Checks this scope alone, so a like-named value further out does not displace a default.
      // Defaults see what the call gave: with w="2" h="${w*2}" on the macro, a call with w="5"
      // gets h="10".
      if (is(attribute, "name") || is(attribute, kSourceAttribute) || scope.values.contains(attribute.name())) continue;
      std::string text = substitute(attribute.value(), scope);
      scope.values[attribute.name()] = std::move(text);
    }
  }

  void callMacro(const std::string& name, Node call, Node out, const Frame& frame) {
    const auto found = macros_.find(name);
    if (found == macros_.end()) throw std::runtime_error("unknown macro " + name);
    const Node macro = found->second;
    Scope inner{frame.scope};
    bind(call, *frame.scope, inner);
    // Copied before the defaults and the body run, since a let in the body may overwrite what the
    // call gave.
    const StringMap<std::string> given = inner.values;
    bindDefaults(macro, inner);

    const Node before = out.last_child();
    try {
      expandChildren(macro, out, Frame{&inner, call, &frame, frame.depth + 1});
    } catch (const ContentError& error) {
      // Each call on the way out adds a line, so a fault in nested macros shows the whole chain of
      // calls.
      throw ContentError(
          fmt::format("{}\n  in {} at {}", error.what(), name, call.attribute(kSourceAttribute).value()));
    }

    // What the macro does not take goes to the first element that it made, which then comes from the call. One that
    // the call wrote nothing of still comes from where the macro wrote it.
    Node made = before ? before.next_sibling() : out.first_child();
    while (made && made.type() != pugi::node_element) made = made.next_sibling();
    if (!made) return;
    bool written = false;
    // The name is passed on although macros have one too. For a macro with name="Box" w="2", a
    // call with name="a" w="5" color="red" hands on name and color, but not w.
    for (const auto attribute : call.attributes()) {
      if (!is(attribute, kSourceAttribute) &&
          (is(attribute, "name") || !(is(attribute, "macro") || macro.attribute(attribute.name())))) {
        setAttribute(made, attribute.name(), given.at(attribute.name()));
        written = true;
      }
    }
    if (written) setAttribute(made, kSourceAttribute, call.attribute(kSourceAttribute).value());
    // Without a slot in the macro, the call's children go into that first element, and they see
    // the caller's names, not the macro's.
    if (!macro.find_node([](Node node) { return node.name() == std::string_view("slot"); })) {
      expandChildren(call, made, frame);
    }
  }

  void fillSlot(Node slot, Node out, const Frame& frame) {
    if (!frame.caller) throw std::runtime_error("slot outside a macro");
    // What fills a slot was written by the caller, so it expands with the caller's names, and a
    // slot inside it refers to the caller's own call.
    Scope inner{frame.caller->scope};
    const Frame callers = frame.caller->with(inner);
    const Node fill = frame.call.find_child_by_attribute("fill", "slot", slot.attribute("name").value());
    if (fill) return expandChildren(fill, out, callers);
    // A named slot that the call does not fill falls back on its own children, which see the
    // macro's names.
    if (slot.attribute("name")) return expandChildren(slot, out, frame);

    pugi::xml_document loose;
    // The unnamed slot takes the call's children other than its fills. They are removed from a
    // copy, because the parsed file may be expanded again.
    Node children = loose.append_copy(frame.call);
    while (children.remove_child("fill")) {
    }
    if (children.first_child()) {
      expandChildren(children, out, callers);
    } else {
      expandChildren(slot, out, frame);
    }
  }

  void override(Node source, Node out, const Frame& frame) {
    const std::string path = value(source, "target", frame);
    Node target = out;
    // The first name may lie at any depth, each further one must be a child of the last match. The
    // search sees what has already been written under out, so an override must follow what it
    // changes.
    for (const std::string_view name : split(path, '/')) target = findNamed(target, name, target == out);
    if (!target) throw std::runtime_error("nothing named " + path + " to override");
    if (source.attribute("remove").as_bool()) return void(target.parent().remove_child(target));
    for (const auto attribute : source.attributes()) {
      if (is(attribute, "target") || is(attribute, kSourceAttribute)) continue;
      setAttribute(target, attribute.name(), substitute(attribute.value(), *frame.scope));
    }
    // New children are appended after those that the target already has.
    expandChildren(source, target, frame);
  }

  fs::path root_;
  Scope globals_;
  // Owns the trees that macros_ and tables_ point into, so entries must stay for as long as the
  // Expander does.
  std::map<std::string, pugi::xml_document> files_;
  std::set<fs::path> imported_;
  StringMap<Node> macros_;
  StringMap<Node> tables_;
};

}  // namespace

ContentError::ContentError(pugi::xml_node where, const std::string& what)
    : std::runtime_error(fmt::format("{}: {}", where.attribute(kSourceAttribute).value(), what)) {}

pugi::xml_document expand(const fs::path& root, const fs::path& file) {
  pugi::xml_document document;
  // A fresh Expander for each file keeps names and macros from leaking between files. The result
  // holds its own copies and outlives it.
  Expander(root.lexically_normal()).expandFile(file, document);
  return document;
}

std::string serialize(pugi::xml_node element, Sources sources) {
  pugi::xml_document copy;
  // Works on a copy, so dropping the places leaves the caller's tree as it was.
  copy.append_copy(element);
  if (sources == Sources::Drop) {
    for (const pugi::xpath_node& each : copy.select_nodes("//*")) each.node().remove_attribute(kSourceAttribute);
  }
  std::ostringstream text;
  copy.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}

}  // namespace qv::bake
