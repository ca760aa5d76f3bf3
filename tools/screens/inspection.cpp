#include "screens/inspection.h"

#include <utf8.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/ui/bindings.h"

namespace qv::screens {
namespace {

// In pixels of a 1280 x 720 window, less a little for the rounding of nested scales.
constexpr float kLeastText = 16 - 0.1f, kLeastControl = 44 - 0.25f;
// Between a text and the edges of its box.
constexpr float kLeastMargin = 3;
constexpr Rect kWithinReach{kScreen.min - 0.5f, kScreen.max + 0.5f};

template <class Test>
bool selfOrAbove(const Object& object, Test test) {
  return test(object) || (object.parent() && selfOrAbove(*object.parent(), test));
}

// A list scrolls and the lobby pans, so what they hold may lie beyond the edge.
bool canBeBroughtIn(const Object& object) {
  return selfOrAbove(object, [](const Object& above) { return above.get<ScrollView>() != nullptr; }) ||
         (object.scene().name() == "Main" && !selfOrAbove(object, [](const Object& above) { return above.onScreen; }));
}

bool inSight(const Graphic& graphic) {
  const Object& object = graphic.object();
  const Vec2 seen = overlap(object.screenTransform().bounds(graphic.bounds()), kScreen).size();
  return object.shown() && graphic.color.a > 0 && ((seen.x >= 0 && seen.y >= 0) || canBeBroughtIn(object)) &&
         !selfOrAbove(object, [](const Object& above) { return above.alpha <= 0; });
}

// The reserve waits outside the picture, and is reached through her panel.
bool offStage(const Object& object) {
  return selfOrAbove(object, [](const Object& above) {
    return above.tag == "Princess" && !kScreen.contains(above.screenTransform().origin);
  });
}

// Japanese and Chinese may break between most letters, so a line of theirs that ends while the next line's first word
// would still have fitted was broken too early. Only a last line of one or two letters besides its marks may take a
// word from above.
std::string earlyBreakOf(Text& text) {
  constexpr size_t kStub = 2;
  const TextLayout& layout = text.layout();
  const float room = text.room().x;
  const auto& letters = layout.letters();
  const auto& lines = layout.lines();
  if (!layout.unspaced() || text.object().size.x <= 0 || text.overflows()) return "";
  const auto widthOf = [&](size_t begin, size_t end) {
    float width = 0;
    for (size_t n = begin; n < end; ++n) width += letters[n].advance;
    return width;
  };
  const auto textOf = [&](size_t begin, size_t end) {
    std::string joined;
    for (size_t n = begin; n < end; ++n) utf8::append(letters[n].code, std::back_inserter(joined));
    return joined;
  };
  for (size_t n = 0; n + 1 < lines.size(); ++n) {
    const TextLayout::Line line = lines[n], next = lines[n + 1];
    if (std::any_of(letters.begin() + line.end, letters.begin() + next.begin, [](auto& l) { return l.code == U'\n'; }))
      continue;
    size_t word = next.begin;
    while (word < next.end && !letters[word].breakAfter) ++word;
    word = std::min(word + 1, next.end);
    const auto left = std::count_if(letters.begin() + word, letters.begin() + next.end,
                                    [](auto& l) { return l.code > U' ' && !TextLayout::startsNoLine(l.code); });
    if (n + 2 == lines.size() && static_cast<size_t>(left) <= kStub) continue;
    if (line.width + widthOf(line.end, word) <= room + 0.01f)
      return fmt::format("breaks early after \"{}\", before \"{}\"", textOf(line.begin, line.end),
                         textOf(next.begin, word));
  }
  return "";
}

// A text in a box keeps clear of the box's edges on the sides that it is not set against, so that it never looks
// squeezed against a frame or a button. A single line is measured by its em, which holds room above and below.
std::string crampOf(Text& text) {
  const Object& object = text.object();
  if (object.size.x <= 0 || object.size.y <= 0 || text.overflows()) return "";
  const Transform screen = object.screenTransform();
  const Vec2 scale{length(screen.x), length(screen.y)};
  const TextLayout& layout = text.layout();
  const float size = text.fittedSize(), lines = static_cast<float>(layout.lines().size());
  const auto sides = [](float alignment) { return alignment == 0.5f ? 2.0f : 1.0f; };
  const Vec2 margin =
      Vec2{object.size.x - layout.widest() * size, object.size.y - ((lines - 1) * text.lineHeight() + 1) * size} *
      scale / Vec2{sides(text.alignment().x), sides(text.alignment().y)};
  if (margin.x >= kLeastMargin && (lines < 2 || margin.y >= kLeastMargin)) return "";
  return fmt::format("keeps only {:.1f} x {:.1f} px from the edges of its box", margin.x, margin.y);
}

std::string flawOf(Text& text) {
  if (trim(text.get()).empty() || !inSight(text)) return "";
  if (text.overflows()) return "does not fit";
  const float size = text.fittedSize() * length(text.object().screenTransform().y);
  if (size < kLeastText) return fmt::format("is drawn at {:.1f} px", size);
  if (std::string flaw = earlyBreakOf(text); !flaw.empty()) return flaw;
  return crampOf(text);
}

struct Grip {
  Rect rect;
  const Graphic* graphic = nullptr;
};

// The largest rectangle of the screen in which the pointer works the control.
Grip gripOf(Object& control, Gesture gesture) {
  Grip largest;
  control.each<Graphic>([&](const Graphic& graphic) {
    Object& part = graphic.object();
    if (!graphic.catches || !part.shown() || Input::taker(&part, gesture) != &control) return;
    // A turning sight still takes the pointer only within its own square.
    const Transform toScreen = part.screenTransform();
    const Rect own = graphic.bounds();
    const Vec2 middle = toScreen(own.center()), half = own.size() * Vec2{length(toScreen.x), length(toScreen.y)} / 2.0f;
    const Rect rect{middle - half, middle + half};
    if (rect.size().x * rect.size().y > largest.rect.size().x * largest.rect.size().y) largest = {rect, &graphic};
  });
  return largest;
}

bool worked(const Bindings& bindings) {
  return bindings.wants(Gesture::Tap) || lists(bindings.list(), Gesture::Change, &Binding::gesture);
}

std::string flawOf(const Bindings& bindings) {
  Object& control = bindings.object();
  const bool slides = lists(bindings.list(), Gesture::Change, &Binding::gesture);
  if (!control.shown() || offStage(control) || !worked(bindings)) return "";
  const Rect grip = gripOf(control, slides ? Gesture::Press : Gesture::Tap).rect;
  const Vec2 size = grip.size();
  const bool coversTheScreen = grip.contains(kScreen.min) && grip.contains(kScreen.max);
  if (size == Vec2{0} || coversTheScreen) return "";
  if (std::min(size.x, size.y) < kLeastControl) return fmt::format("is only {:.1f} x {:.1f} px", size.x, size.y);
  const bool whole = kWithinReach.contains(grip.min) && kWithinReach.contains(grip.max);
  return whole || canBeBroughtIn(control) ? "" : "is off screen";
}

// What lies over what. A look sees the drawing back to front; a cover is anything that fills the screen and hides what
// is behind it, and a plate is a panel or window that catches the pointer.

constexpr float kLeastSeen = 0.3f;    // fainter than this, a text or control is fading in or out
constexpr float kLeastCover = 0.6f;   // a dim fainter than this lets the texts behind it read
constexpr float kLeastOpaque = 0.9f;  // a plate hides what it lies over whole
constexpr float kTouching = 4;        // rectangles that share less than this, either way, only meet at an edge

// A line of a text, or a control's grip, where the drawing has it.
struct Piece {
  Object* object = nullptr;
  Rect rect;
  size_t at = 0;
  bool text = false;
};

struct View {
  std::vector<Stage::Shown> drawn;
  bool blurred = false;      // the camera blurs the world behind the canvases
  std::vector<size_t> over;  // where the covers and plates are in the drawing
  std::vector<Piece> pieces;
  std::vector<const Object*> controls;
};

float alphaOf(const Stage::Shown& shown) { return shown.alpha * shown.graphic->color.a; }
Rect rectOf(const Stage::Shown& shown) { return overlap(shown.toScreen.bounds(shown.graphic->bounds()), shown.clip); }
bool fillsTheScreen(const Rect& rect) { return rect.contains(kScreen.min) && rect.contains(kScreen.max); }
bool meet(const Rect& a, const Rect& b) {
  const Vec2 both = overlap(a, b).size();
  return both.x >= kTouching && both.y >= kTouching;
}
bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.min + kTouching) && outer.contains(inner.max - kTouching);
}

bool isCover(const Stage::Shown& shown) { return fillsTheScreen(rectOf(shown)) && alphaOf(shown) >= kLeastCover; }
bool isDim(const Stage::Shown& shown) {
  return dynamic_cast<const Image*>(shown.graphic) && fillsTheScreen(rectOf(shown)) && alphaOf(shown) > 0.05f &&
         alphaOf(shown) < kLeastCover;
}
bool isPlate(const Stage::Shown& shown) {
  const Object& object = shown.graphic->object();
  return shown.graphic->catches && dynamic_cast<const Image*>(shown.graphic) && !object.get<Control>() &&
         alphaOf(shown) >= kLeastOpaque && !fillsTheScreen(rectOf(shown));
}

View viewOf(Scene& scene) {
  View view{scene.stage().shown(), scene.camera() && scene.camera()->blur};
  std::map<const Graphic*, size_t> places;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    places[shown.graphic] = n;
    if (isCover(shown) || isPlate(shown)) view.over.push_back(n);
    auto* text = dynamic_cast<Text*>(shown.graphic);
    if (!text || trim(text->get()).empty() || !inSight(*text) || alphaOf(shown) < kLeastSeen) continue;
    for (const Rect& line : text->lineRects()) {
      const Rect rect = overlap(shown.toScreen.bounds(line), shown.clip);
      if (rect.size().x > 0 && rect.size().y > 0) view.pieces.push_back({&text->object(), rect, n, true});
    }
  }
  scene.root().each<Bindings>([&](const Bindings& bindings) {
    Object& control = bindings.object();
    if (!control.shown() || offStage(control) || !worked(bindings)) return;
    const bool slides = lists(bindings.list(), Gesture::Change, &Binding::gesture);
    const Grip grip = gripOf(control, slides ? Gesture::Press : Gesture::Tap);
    const auto place = places.find(grip.graphic);
    if (place == places.end() || fillsTheScreen(grip.rect) || view.drawn[place->second].alpha < kLeastSeen) return;
    const Rect rect = overlap(grip.rect, view.drawn[place->second].clip);
    if (rect.size().x <= 0 || rect.size().y <= 0) return;
    view.pieces.push_back({&control, rect, place->second, false});
    view.controls.push_back(&control);
  });
  return view;
}

// Whether the blur, a cover or a plate hides that part of the drawing from what is drawn from `until` on.
bool hidden(const View& view, size_t at, const Object& object, const Rect& part, size_t until) {
  if (view.blurred && !view.drawn[at].onScreen && until > at && view.drawn[until - 1].onScreen) return true;
  for (auto n = std::ranges::upper_bound(view.over, at); n != view.over.end() && *n < until; ++n) {
    const Stage::Shown& shown = view.drawn[*n];
    if (isCover(shown)) return true;
    if (isPlate(shown) && !shown.graphic->object().isWithin(object) && holds(rectOf(shown), part)) return true;
  }
  return false;
}
bool hidden(const View& view, const Piece& piece, size_t until) {
  return hidden(view, piece.at, *piece.object, piece.rect, until);
}

// A caption on its button, a badge on its icon, an item in its slot: the text lies within the control, or the two stand
// in a group that has no other control, or the text (or the control that holds it) is laid wholly on one of the group's
// controls.
bool belongs(const Piece& line, const Piece& grip, const View& view) {
  const Object &text = *line.object, &control = *grip.object;
  if (text.isWithin(control)) return true;
  const Object* group = &text;
  while (group && !control.isWithin(*group)) group = group->parent();
  if (!group) return false;
  const auto inGroup = [&](const Object* other) { return other->isWithin(*group); };
  if (std::ranges::count_if(view.controls, inGroup) == 1) return true;
  const Piece* laid = &line;
  for (const Piece& piece : view.pieces) {
    if (!piece.text && text.isWithin(*piece.object) && (laid == &line || piece.object->isWithin(*laid->object)))
      laid = &piece;
  }
  return std::ranges::any_of(view.pieces, [&](const Piece& under) {
    return !under.text && under.object != laid->object && under.at < laid->at && inGroup(under.object) &&
           holds(under.rect, laid->rect);
  });
}

std::string named(const Piece& piece) {
  return piece.text ? fmt::format("{} \"{}\"", piece.object->path(), piece.object->text().get())
                    : "control " + piece.object->path();
}

// A shown text over another shown text, or over a control that it does not belong to.
std::vector<std::string> overlapsOf(const View& view) {
  std::vector<const Piece*> seen;
  for (const Piece& piece : view.pieces) {
    if (!hidden(view, piece, view.drawn.size())) seen.push_back(&piece);
  }
  std::vector<std::string> flaws;
  std::set<std::pair<const Object*, const Object*>> told;
  for (size_t first = 0; first < seen.size(); ++first) {
    for (size_t second = first + 1; second < seen.size(); ++second) {
      const Piece *text = seen[first], *other = seen[second];
      if (!text->text) std::swap(text, other);
      if (!text->text || text->object == other->object || !meet(text->rect, other->rect)) continue;
      // Where one lies on a window over the other, the other is out of sight.
      const Piece *lower = std::min(text, other, [](auto*a, auto*b) { return a->at < b->at; }),
                  *upper = lower == text ? other : text;
      if (hidden(view, lower->at, *lower->object, overlap(text->rect, other->rect), upper->at)) continue;
      if (!other->text && belongs(*text, *other, view)) continue;
      if (!told.insert(std::minmax(text->object, other->object)).second) continue;
      flaws.push_back(fmt::format("{} overlaps {}", named(*text), named(*other)));
    }
  }
  return flaws;
}

// A window over other things with nothing to dim them: it cuts off part of a text or control, or a dim lets a text
// read.
std::vector<std::string> uncoveredWindowsOf(const View& view) {
  std::vector<std::string> flaws;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    const Object& object = shown.graphic->object();
    const bool dim = isDim(shown);
    if (!dim && !isPlate(shown)) continue;
    // A window's plate lies among its contents; a panel holds them.
    const Object& own = object.children().empty() && object.parent() ? *object.parent() : object;
    const Rect rect = rectOf(shown);
    for (const Piece& piece : view.pieces) {
      if (piece.at >= n || piece.object->isWithin(own) || object.isWithin(*piece.object) || hidden(view, piece, n))
        continue;
      if (dim && piece.text) {
        flaws.push_back(fmt::format("{} dims {} only to {:.0f}%", object.path(), named(piece), 100 * alphaOf(shown)));
        break;
      }
      if (!dim && meet(rect, piece.rect) && !holds(rect, piece.rect)) {
        flaws.push_back(fmt::format("{} stands over part of {} with no cover behind it", object.path(), named(piece)));
      }
    }
  }
  return flaws;
}

// A window's cover hides all that was there before it. A control drawn over the cover must be the window's own, or lie
// on a panel that stands over the cover with it; any other (the close button of the window below, a menu drawn
// later) would still be seen and taken.
std::vector<std::string> strayOverCoverOf(const View& view) {
  const auto top = std::find_if(view.over.rbegin(), view.over.rend(), [&](size_t n) {
    const Stage::Shown& shown = view.drawn[n];
    return isCover(shown) && shown.onScreen && dynamic_cast<const Image*>(shown.graphic);
  });
  if (top == view.over.rend()) return {};
  const Object& cover = view.drawn[*top].graphic->object();
  const Object& window = cover.parent() ? *cover.parent() : cover;
  const auto onAPanel = [&](const Piece& piece) {
    return std::any_of(std::ranges::upper_bound(view.over, *top), view.over.end(), [&](size_t n) {
      return n < piece.at && isPlate(view.drawn[n]) && holds(rectOf(view.drawn[n]), piece.rect);
    });
  };
  std::vector<std::string> flaws;
  for (const Piece& piece : view.pieces) {
    if (piece.text || piece.at <= *top || piece.object->isWithin(window) || onAPanel(piece) ||
        hidden(view, piece, view.drawn.size()))
      continue;
    flaws.push_back(fmt::format("{} stands over the cover of {}", named(piece), window.path()));
  }
  return flaws;
}

}  // namespace

std::vector<std::string> flawsOf(Scene& scene) {
  std::vector<std::string> flaws;
  scene.root().each<Text>([&](Text& text) {
    if (const std::string flaw = flawOf(text); !flaw.empty())
      flaws.push_back(fmt::format("{} {}: \"{}\"", text.object().path(), flaw, text.get()));
  });
  scene.root().each<Bindings>([&](const Bindings& bindings) {
    if (const std::string flaw = flawOf(bindings); !flaw.empty())
      flaws.push_back(bindings.object().path() + " " + flaw);
  });
  const View view = viewOf(scene);
  for (std::vector<std::string> more : {overlapsOf(view), uncoveredWindowsOf(view), strayOverCoverOf(view)}) {
    flaws.insert(flaws.end(), more.begin(), more.end());
  }
  return flaws;
}

}  // namespace qv::screens
