#include "screens/inspection.h"

#include <utf8.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <span>
#include <utility>

#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "engine/gfx/bitmap.h"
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
// word from above. A line that parts a word was broken too late, if it could have ended before the word near enough.
std::string badBreakOf(Text& text) {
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
  const auto between = [&](size_t begin, size_t end) { return std::span(letters).subspan(begin, end - begin); };
  for (size_t n = 0; n + 1 < lines.size(); ++n) {
    const TextLayout::Line line = lines[n], next = lines[n + 1];
    if (const auto forced = std::ranges::find(between(line.end, next.begin), U'\n', &TextLayout::Letter::code);
        forced != between(line.end, next.begin).end()) {
      if (!forced->inWord) continue;
      return fmt::format(R"(parts a word with its own line break: "{}|{}")", textOf(line.begin, line.end),
                         textOf(next.begin, next.end));
    }
    // A line that parts a word is measured against the rest of that word, one that ends between words against the
    // whole next word, and one that parts a word where its katakana and kanji meet against the whole of its kanji.
    const bool parts = letters[next.begin - 1].inWord, atSeam = letters[next.begin - 1].seam;
    const auto endsHere = [&](size_t at) {
      if (!letters[at].breakAfter) return false;
      if (atSeam && at + 1 < letters.size() && layout.partsACompound(at + 1)) return false;
      return parts || !letters[at].inWord;
    };
    size_t word = next.begin;
    while (word < next.end && !endsHere(word)) ++word;
    word = std::min(word + 1, next.end);
    const auto left = std::ranges::count_if(between(word, next.end),
                                            [](auto& l) { return l.code > U' ' && !TextLayout::startsNoLine(l.code); });
    if (n + 2 == lines.size() && std::cmp_less_equal(left, kStub)) continue;
    // A centred text may end a line after a sentence near its end.
    const bool sentence = text.alignment().x == 0.5f && layout.endsSentence(line.end) &&
                          room - widthOf(line.begin, next.begin) <= TextLayout::wordReach(room) + 0.01f;
    // Only the rounding of floats is forgiven: a word that misses by a hundredth of an em did not fit.
    if (!sentence && line.width + widthOf(line.end, word) <= room + 0.001f)
      return fmt::format(R"(breaks early after "{}", before "{}")", textOf(line.begin, line.end),
                         textOf(next.begin, word));
    if (!parts) continue;
    size_t start = next.begin - 1;
    while (start > line.begin && !(letters[start - 1].breakAfter && !letters[start - 1].inWord)) --start;
    if (start > line.begin && room - widthOf(line.begin, start) <= TextLayout::wordReach(room) + 0.01f)
      return fmt::format(R"(parts the word "{}|{}")", textOf(start, line.end), textOf(next.begin, word));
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
  // A line caught while it types shows a stub of itself, and the picture cannot be judged by it.
  if (text.revealed() < 1) return fmt::format("is still being typed, {:.0f}% shown", text.revealed() * 100);
  if (text.overflows()) return "does not fit";
  // Chinese and Japanese set no blank after a full stop or a comma: one that a text's joined pieces bring reads as a
  // gap (before a line break it shows nothing).
  const std::string& whole = text.get();
  for (const std::string_view mark : {"。 ", "、 ", "， "}) {
    for (size_t at = whole.find(mark); at != std::string::npos; at = whole.find(mark, at + 1)) {
      if (at + mark.size() < whole.size() && whole[at + mark.size()] != '\n')
        return fmt::format("leaves a blank after \"{}\"", trim(mark));
    }
  }
  const float size = text.fittedSize() * length(text.object().screenTransform().y);
  if (size < kLeastText) return fmt::format("is drawn at {:.1f} px", size);
  if (std::string flaw = badBreakOf(text); !flaw.empty()) return flaw;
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

constexpr float kLeastSeen = 0.3f;       // fainter than this, a text or control is fading in or out
constexpr float kLeastCover = 0.6f;      // a dim fainter than this lets the texts behind it read
constexpr float kLeastOpaque = 0.9f;     // a plate hides what it lies over whole
constexpr float kTouching = 4;           // rectangles that share less than this, either way, only meet at an edge
constexpr float kLeastSign = 0.7f;       // a plate under a message; shadows are fainter
constexpr float kLeastPicture = 120;     // a portrait or a figure, not an icon
constexpr float kLeastReadable = 0.06f;  // a difference in lightness that still reads, from black to white
constexpr float kLeastVeil = 0.05f;      // a dim or cover fainter than this changes nothing
constexpr float kLeastShare = 0.5f;      // of the screen, for a sheet of colour to be a cover rather than a panel
constexpr std::string_view kKitArt = "Sprite/UI/";

// A line of a text, a control's grip, a plate that carries a message without catching the pointer (a toast, a ribbon,
// a banner, a name plate), or a picture (a portrait, a figure), where the drawing has it. A plate or picture comes with
// what belongs to it: the texts and controls of its group.
struct Piece {
  enum Kind { Line, Grip, Sign, Picture };
  Object* object = nullptr;
  Rect rect;
  size_t at = 0;
  Kind kind = Line;
  const Object* group = nullptr;
  bool cut = false;  // the screen's edge cuts it off

  bool text() const { return kind == Line; }
  bool control() const { return kind == Grip; }
};

struct View {
  std::vector<Stage::Shown> drawn;
  bool blurred = false;      // the camera blurs the world behind the canvases
  std::vector<size_t> over;  // where the covers and plates are in the drawing
  std::vector<Piece> pieces;
  std::vector<const Object*> controls;
  std::vector<size_t> bare;  // where the loose images that carry no text are: frames, badges and glyphs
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
// A full-screen dim or cover, faint or dark.
bool isVeil(const Stage::Shown& shown) {
  return dynamic_cast<const Image*>(shown.graphic) && fillsTheScreen(rectOf(shown)) && alphaOf(shown) > kLeastVeil;
}
bool isDim(const Stage::Shown& shown) { return isVeil(shown) && alphaOf(shown) < kLeastCover; }
bool isPlate(const Stage::Shown& shown) {
  const Object& object = shown.graphic->object();
  return shown.graphic->catches && dynamic_cast<const Image*>(shown.graphic) && !object.get<Control>() &&
         alphaOf(shown) >= kLeastOpaque && !fillsTheScreen(rectOf(shown));
}

// An image of its own on the screen, neither part of a control nor catching the pointer: a sign's plate, or a
// picture. Shadows and glows are too faint to count.
const Image* looseImageOf(const Stage::Shown& shown) {
  const auto* image = dynamic_cast<const Image*>(shown.graphic);
  if (!image || image->catches || image->blend != Blend::Normal || alphaOf(shown) < kLeastSign) return nullptr;
  const Rect rect = rectOf(shown);
  if (fillsTheScreen(rect) || rect.size().x <= 0 || rect.size().y <= 0) return nullptr;
  const bool inControl = selfOrAbove(image->object(), [](const Object& above) { return above.get<Control>(); });
  return inControl ? nullptr : image;
}

// A portrait or a figure: large, and drawn, not one of the kit's plates and glyphs.
bool isPicture(const Image& image, const Rect& rect) {
  return !image.spritePath().empty() && !image.spritePath().starts_with(kKitArt) &&
         std::min(rect.size().x, rect.size().y) >= kLeastPicture;
}

// The group that a plate or picture stands for: its own children if it holds a text, else those of its parent.
const Object* groupOf(const Object& object, const std::vector<Piece>& pieces) {
  const bool holdsText = std::ranges::any_of(pieces, [&](const Piece& piece) {
    return piece.text() && piece.object != &object && piece.object->isWithin(object);
  });
  return holdsText || !object.parent() ? &object : object.parent();
}

// Whether the screen's edge cuts off a part of a text or plate that shows. A band that runs from edge to edge is
// meant to.
bool cutOff(const Object& object, const Rect& whole) {
  const bool within = kWithinReach.contains(whole.min) && kWithinReach.contains(whole.max);
  const bool across = whole.min.x <= kScreen.min.x && whole.max.x >= kScreen.max.x;
  return !within && !across && !canBeBroughtIn(object);
}

// Where the covers and plates are, and the lines of the texts that show.
void addLines(View& view) {
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    if (isCover(shown) || isPlate(shown)) view.over.push_back(n);
    auto* text = dynamic_cast<Text*>(shown.graphic);
    if (!text || trim(text->get()).empty() || !inSight(*text) || alphaOf(shown) < kLeastSeen) continue;
    for (const Rect& line : text->lineRects()) {
      const Rect whole = shown.toScreen.bounds(line), rect = overlap(whole, shown.clip);
      if (rect.size().x > 0 && rect.size().y > 0)
        view.pieces.push_back({&text->object(), rect, n, Piece::Line, nullptr, cutOff(text->object(), whole)});
    }
  }
}

// The grips of the controls that show and answer.
void addGrips(Scene& scene, View& view) {
  std::map<const Graphic*, size_t> places;
  for (size_t n = 0; n < view.drawn.size(); ++n) places[view.drawn[n].graphic] = n;
  scene.root().each<Bindings>([&](const Bindings& bindings) {
    Object& control = bindings.object();
    if (!control.shown() || offStage(control) || !worked(bindings)) return;
    const bool slides = lists(bindings.list(), Gesture::Change, &Binding::gesture);
    const Grip grip = gripOf(control, slides ? Gesture::Press : Gesture::Tap);
    const auto place = places.find(grip.graphic);
    if (place == places.end() || fillsTheScreen(grip.rect) || view.drawn[place->second].alpha < kLeastSeen) return;
    const Rect rect = overlap(grip.rect, view.drawn[place->second].clip);
    if (rect.size().x <= 0 || rect.size().y <= 0) return;
    view.pieces.push_back({&control, rect, place->second, Piece::Grip});
    view.controls.push_back(&control);
  });
}

// The plates that carry a text of their group, and the pictures.
void addSignsAndPictures(View& view) {
  const size_t lines = view.pieces.size();
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    const Image* image = looseImageOf(shown);
    if (!image) continue;
    Object& object = image->object();
    const Rect rect = rectOf(shown);
    const Object* group = groupOf(object, view.pieces);
    const auto carried = [&](size_t line) {
      const Piece& piece = view.pieces[line];
      return piece.text() && piece.object->isWithin(*group) && holds(rect, piece.rect);
    };
    if (isPicture(*image, rect)) {
      view.pieces.push_back({&object, rect, n, Piece::Picture, group});
    } else if (std::ranges::any_of(std::views::iota(size_t{0}, lines), carried)) {
      // The kit's band fades out at both ends, so that it can come in from the side of the screen.
      const bool band = image->spritePath() == std::string(kKitArt) + "Kit/Band";
      const bool cut = !band && cutOff(object, shown.toScreen.bounds(image->bounds()));
      view.pieces.push_back({&object, rect, n, Piece::Sign, group, cut});
    } else if (rect.size().x * rect.size().y < kLeastShare * kScreen.size().x * kScreen.size().y) {
      view.bare.push_back(n);  // a larger sheet is a cover, told apart
    }
  }
}

View viewOf(Scene& scene) {
  View view{scene.stage().shown(), scene.camera() && scene.camera()->blur};
  addLines(view);
  addGrips(scene, view);
  addSignsAndPictures(view);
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

// A caption on its button, a badge on its icon, an item in its slot: the text (or the plate) lies within the control,
// or the two stand in a group that has no other control, or the text (or the control that holds it) is laid wholly on
// one of the group's controls.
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
    if (piece.control() && text.isWithin(*piece.object) && (laid == &line || piece.object->isWithin(*laid->object)))
      laid = &piece;
  }
  return std::ranges::any_of(view.pieces, [&](const Piece& under) {
    return under.control() && under.object != laid->object && under.at < laid->at && inGroup(under.object) &&
           holds(under.rect, laid->rect);
  });
}

// A row on its panel, a slot in its well: the plate is drawn first, and holds the other whole.
bool laidOn(const Piece& piece, const Piece& plate) {
  return plate.kind == Piece::Sign && plate.at < piece.at && holds(plate.rect, piece.rect);
}

// Whether two pieces that meet may: a text and a control that it belongs to, two controls, or anything with a plate or
// picture of its own group, or laid whole on a plate. Every other meeting hides one of them, or muddles what it says.
bool mayMeet(const Piece& one, const Piece& other, const View& view) {
  const Piece& a = one.kind <= other.kind ? one : other;
  const Piece& b = &a == &one ? other : one;
  const auto ownTo = [](const Piece& piece, const Piece& owner) {
    return owner.group && piece.object->isWithin(*owner.group);
  };
  switch (b.kind) {
    case Piece::Line: return false;
    case Piece::Grip: return a.kind == Piece::Grip || belongs(a, b, view);
    case Piece::Sign:
      return ownTo(a, b) || (a.kind == Piece::Sign && ownTo(b, a)) || (a.kind == Piece::Grip && belongs(b, a, view)) ||
             laidOn(a, b) || laidOn(b, a);
    case Piece::Picture:
      return a.kind == Piece::Grip || a.kind == Piece::Picture || ownTo(a, b) || (a.group && ownTo(b, a));
  }
  return false;
}

std::string named(const Piece& piece) {
  switch (piece.kind) {
    case Piece::Line: return fmt::format("{} \"{}\"", piece.object->path(), piece.object->text().get());
    case Piece::Grip: return "control " + piece.object->path();
    case Piece::Sign: return "plate " + piece.object->path();
    case Piece::Picture: return "picture " + piece.object->path();
  }
  return piece.object->path();
}

// The object that a plate stands for: a window's plate lies among its contents, a panel holds them.
const Object& ownOf(const Object& plate) {
  return plate.children().empty() && plate.parent() ? *plate.parent() : plate;
}

// Whether an object stands in a window, a panel or a card: something above it, still in the world's canvas, holds a
// control or a plate.
bool inPanel(const View& view, const Object& object) {
  for (const Object* above = &object; above && !above->onScreen; above = above->parent()) {
    const auto within = [&](const Object* other) { return other->isWithin(*above); };
    if (std::ranges::any_of(view.controls, within) || std::ranges::any_of(view.over, [&](size_t n) {
          return isPlate(view.drawn[n]) && within(&view.drawn[n].graphic->object());
        }))
      return true;
  }
  return false;
}

// Each piece that the screen's edge cuts off, once.
void tellCutOffs(const std::vector<const Piece*>& seen, std::vector<std::string>& flaws) {
  std::set<const Object*> cut;
  for (const Piece* piece : seen) {
    if (piece->cut && cut.insert(piece->object).second)
      flaws.push_back(fmt::format("{} is cut off at the screen's edge", named(*piece)));
  }
}

// A message that lies across the edge of a window not its own sits on its frame; one laid whole on it is its content.
// A plate of a window, a panel or a card (a ribbon, a rim) goes with it.
void tellSignsOverWindows(const View& view, const std::vector<const Piece*>& seen, std::vector<std::string>& flaws) {
  for (const Piece* sign : seen) {
    if (sign->kind != Piece::Sign || inPanel(view, *sign->object)) continue;
    for (auto n = view.over.begin(); n != view.over.end() && *n < sign->at; ++n) {
      const Stage::Shown& shown = view.drawn[*n];
      const Object& window = shown.graphic->object();
      const Object& own = ownOf(window);
      if (!isPlate(shown) || sign->object->isWithin(own) || window.isWithin(*sign->group)) continue;
      const Rect both = overlap(rectOf(shown), sign->rect);
      if (meet(rectOf(shown), sign->rect) && !holds(rectOf(shown), sign->rect) &&
          !hidden(view, *n, window, both, sign->at))
        flaws.push_back(fmt::format("{} overlaps window {}", named(*sign), window.path()));
    }
  }
}

// Whether two pieces of different objects meet where both are seen, and may not.
bool clash(const View& view, const Piece& one, const Piece& other) {
  if (one.object == other.object || !meet(one.rect, other.rect)) return false;
  // Where one lies on a window over the other, the other is out of sight.
  const Piece &lower = one.at <= other.at ? one : other, &upper = &lower == &one ? other : one;
  if (hidden(view, lower.at, *lower.object, overlap(one.rect, other.rect), upper.at)) return false;
  return !mayMeet(one, other, view);
}

// Each two pieces that meet where they may not, once.
void tellMeetings(const View& view, const std::vector<const Piece*>& seen, std::vector<std::string>& flaws) {
  std::set<std::pair<const Object*, const Object*>> told;
  for (size_t first = 0; first < seen.size(); ++first) {
    for (size_t second = first + 1; second < seen.size(); ++second) {
      const Piece *one = seen[first], *other = seen[second];
      if (!clash(view, *one, *other)) continue;
      // A plate is named first, as what is laid over; a picture last, as what is laid on.
      constexpr auto rank = [](const Piece* piece) { return piece->kind == Piece::Sign ? -1 : int{piece->kind}; };
      if (rank(one) > rank(other)) std::swap(one, other);
      if (!told.insert(std::minmax(one->object, other->object)).second) continue;
      flaws.push_back(fmt::format("{} overlaps {}", named(*one), named(*other)));
    }
  }
}

// A shown text, or a plate that carries one, over another, over a picture or over a control that it does not belong
// to; and one that the screen's edge cuts off.
std::vector<std::string> overlapsOf(const View& view) {
  std::vector<const Piece*> seen;
  for (const Piece& piece : view.pieces) {
    if (!hidden(view, piece, view.drawn.size())) seen.push_back(&piece);
  }
  std::vector<std::string> flaws;
  tellCutOffs(seen, flaws);
  tellSignsOverWindows(view, seen, flaws);
  tellMeetings(view, seen, flaws);
  return flaws;
}

// A plate that carries no text and takes no taps (a frame, a badge, a glyph) drawn over a text or a control that is not
// its own hides part of it, or marks the wrong thing: a badge left across the edge of the button beside its own. Its
// own are what stands with it in a group of one control at most (a slot with its frame and badge), a control of its
// group that it lies on whole (a portrait on its panel), and what it rings whole (the selection around the chosen
// slot). What it lies over in the world (a menu's tail over the princess it points at) is the world's.
std::vector<std::string> bareOverlapsOf(const View& view) {
  std::vector<std::string> flaws;
  std::set<std::pair<const Object*, const Object*>> told;
  const auto ownTo = [&](const Object& bare, const Rect& rect, const Piece& piece) {
    const Object* group = bare.parent();
    while (group && !piece.object->isWithin(*group)) group = group->parent();
    if (!group || !group->parent()) return false;
    const auto inGroup = [&](const Object* control) { return control->isWithin(*group); };
    return std::ranges::count_if(view.controls, inGroup) <= 1 || holds(rect, piece.rect) ||
           (piece.control() && holds(piece.rect, rect));
  };
  for (size_t n : view.bare) {
    const Stage::Shown& shown = view.drawn[n];
    const Object& object = shown.graphic->object();
    const Rect rect = rectOf(shown);
    if (!shown.onScreen || hidden(view, n, object, rect, view.drawn.size())) continue;
    for (const Piece& piece : view.pieces) {
      if ((!piece.text() && !piece.control()) || piece.at >= n || !view.drawn[piece.at].onScreen ||
          !meet(rect, piece.rect) || ownTo(object, rect, piece) || hidden(view, piece, n) ||
          !told.insert({&object, piece.object}).second)
        continue;
      flaws.push_back(fmt::format("bare plate {} lies over {}", object.path(), named(piece)));
    }
  }
  return flaws;
}

// A window over other things with nothing to dim them: it cuts off part of a text, a control, a message's plate (the
// end of a ribbon) or another window (a window left open under the next), or a dim lets a text read.
std::vector<std::string> uncoveredWindowsOf(const View& view) {
  std::vector<std::string> flaws;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    const Object& object = shown.graphic->object();
    const bool dim = isDim(shown);
    if (!dim && !isPlate(shown)) continue;
    const Object& own = ownOf(object);
    const Rect rect = rectOf(shown);
    // A control's own parts (a slider's handle over its row) are no window.
    const bool window = !dim && !selfOrAbove(object, [](const Object& above) { return above.get<Control>(); });
    for (const Piece& piece : view.pieces) {
      if (piece.kind > (window ? Piece::Sign : Piece::Grip) || piece.at >= n || piece.object->isWithin(own) ||
          object.isWithin(*piece.object) || hidden(view, piece, n))
        continue;
      if (dim && piece.text()) {
        flaws.push_back(fmt::format("{} dims {} only to {:.0f}%", object.path(), named(piece), 100 * alphaOf(shown)));
        break;
      }
      if (!dim && meet(rect, piece.rect) && !holds(rect, piece.rect)) {
        flaws.push_back(fmt::format("{} stands over part of {} with no cover behind it", object.path(), named(piece)));
      }
    }
    if (dim) continue;
    // A plate across the edge of another: one that lies whole on the other is a panel of it, and one that holds the
    // other whole hides it.
    for (auto under = view.over.begin(); under != view.over.end() && *under < n; ++under) {
      const Stage::Shown& below = view.drawn[*under];
      const Object& other = below.graphic->object();
      if (!isPlate(below) || other.isWithin(own) || object.isWithin(ownOf(other))) continue;
      const Rect otherRect = rectOf(below);
      if (!meet(rect, otherRect) || holds(rect, otherRect) || holds(otherRect, rect) ||
          hidden(view, *under, other, overlap(rect, otherRect), n))
        continue;
      flaws.push_back(
          fmt::format("{} stands over part of window {} with no cover behind it", object.path(), other.path()));
    }
  }
  return flaws;
}

// What makes a plate a window of its own rather than a panel of the one it lies on: a title bar (the kit's ribbon, or a
// sheet's band) or a close button that shows on it, neither part of the window laid on it (`over`) nor hidden whole
// under that window's plate.
struct Over {
  const Object* own;
  Rect rect;
};
std::string windowMarkOf(const View& view, const Object& owner, const Rect& rect, std::optional<Over> over) {
  const auto mine = [&](const Object& part, const Rect& seen) {
    return part.isWithin(owner) && meet(rect, seen) &&
           !(over && (part.isWithin(*over->own) || holds(over->rect, seen)));
  };
  for (const Piece& piece : view.pieces) {
    if (piece.control() && piece.object->name == "Button_Close" && mine(*piece.object, piece.rect))
      return "a close button";
  }
  for (const Stage::Shown& shown : view.drawn) {
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    const Object& part = shown.graphic->object();
    const bool bar = image && (part.name == "Band" || image->spritePath() == std::string(kKitArt) + "Kit/Ribbon");
    if (bar && alphaOf(shown) >= kLeastSeen && mine(part, rectOf(shown))) return "a title bar";
  }
  return "";
}

// A panel laid whole on a window is part of it (the stones beside the bag's list); a window laid whole on another with
// no cover between them reads as two windows open at once, with two title bars or two close buttons, and the one
// behind still takes the pointer around it. A sheet that takes a window's place edge for edge hides its marks.
std::vector<std::string> windowsOnWindowsOf(const View& view) {
  std::vector<std::string> flaws;
  std::set<std::pair<const Object*, const Object*>> told;
  for (auto upper = view.over.begin(); upper != view.over.end(); ++upper) {
    const Stage::Shown& shown = view.drawn[*upper];
    if (!isPlate(shown)) continue;
    const Object& object = shown.graphic->object();
    const Object& own = ownOf(object);
    const Rect rect = rectOf(shown);
    const std::string mark = windowMarkOf(view, own, rect, std::nullopt);
    if (mark.empty()) continue;
    for (auto under = view.over.begin(); under != upper; ++under) {
      const Stage::Shown& below = view.drawn[*under];
      const Object& other = below.graphic->object();
      const Object& otherOwn = ownOf(other);
      if (!isPlate(below) || other.isWithin(own) || &otherOwn == &own || !holds(rectOf(below), rect) ||
          hidden(view, *under, other, rect, *upper))
        continue;
      const std::string otherMark = windowMarkOf(view, otherOwn, rectOf(below), Over{&own, rect});
      if (otherMark.empty() || !told.insert({&own, &otherOwn}).second) continue;
      flaws.push_back(
          fmt::format("{} with {} lies whole on window {} with {} of its own still showing, and no cover between them",
                      object.path(), mark, other.path(), otherMark));
    }
  }
  return flaws;
}

// A window's cover hides all that was there before it. A control drawn over the cover must be the window's own, or lie
// on a panel that stands over the cover with it; any other (the close button of the window below, a menu drawn
// later) would still be seen and taken.
std::vector<std::string> strayOverCoverOf(const View& view) {
  const auto top = std::ranges::find_if(view.over | std::views::reverse, [&](size_t n) {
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
    if (!piece.control() || piece.at <= *top || piece.object->isWithin(window) || onAPanel(piece) ||
        hidden(view, piece, view.drawn.size()))
      continue;
    flaws.push_back(fmt::format("{} stands over the cover of {}", named(piece), window.path()));
  }
  return flaws;
}

// A cover or a dim laid as a plain sheet of colour that does not reach the screen's edges leaves a stub of what it
// should hide or dim showing beside it: a text, a control, a message, a picture or a window.
std::vector<std::string> shortCoversOf(const View& view) {
  std::vector<std::string> flaws;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    const Rect rect = rectOf(shown), seen = overlap(rect, kScreen);
    const Vec2 size = seen.size(), screen = kScreen.size();
    if (!image || !image->spritePath().empty() || alphaOf(shown) <= kLeastVeil || fillsTheScreen(rect) ||
        size.x * size.y < kLeastShare * screen.x * screen.y)
      continue;
    const auto beside = [&]() -> std::optional<std::string> {
      for (const Piece& piece : view.pieces) {
        if (piece.at < n && !holds(rect, piece.rect) && !hidden(view, piece, view.drawn.size())) return named(piece);
      }
      for (auto under = view.over.begin(); under != view.over.end() && *under < n; ++under) {
        const Stage::Shown& window = view.drawn[*under];
        const Object& plate = window.graphic->object();
        if (isPlate(window) && !holds(rect, rectOf(window)) &&
            !hidden(view, *under, plate, rectOf(window), view.drawn.size()))
          return "window " + plate.path();
      }
      return std::nullopt;
    }();
    if (beside)
      flaws.push_back(fmt::format("{} {} leaves {} showing beside it", alphaOf(shown) < kLeastCover ? "dim" : "cover",
                                  image->object().path(), *beside));
  }
  return flaws;
}

// The lightness of a colour as it shows, from black to white.
float lightnessOf(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

// The colour in the middle of a sprite, where a panel, a card or a button has its body.
std::optional<Color> middleOf(Resources& resources, const std::string& path) {
  if (!resources.hasSprite(path)) return std::nullopt;
  const SpriteArt& art = *resources.sprite(path);
  if (!art.region.texture || !art.strips.empty()) return std::nullopt;
  const std::filesystem::path& file = art.region.texture->file;
  const auto& picture =
      resources.cached<std::optional<Bitmap>>(file.string(), [&] { return readPicture(file, kPictureLevels - 1); });
  if (!picture || picture->width <= 0 || picture->height <= 0) return std::nullopt;
  const Vec2 middle = art.region.uv.center();
  const int x = std::clamp(static_cast<int>(middle.x * static_cast<float>(picture->width)), 0, picture->width - 1);
  const int y = std::clamp(static_cast<int>(middle.y * static_cast<float>(picture->height)), 0, picture->height - 1);
  const uint32_t pixel = picture->row(y)[x];
  const float alpha = static_cast<float>(pixel >> 24) / 255;
  if (alpha < kLeastOpaque) return std::nullopt;
  const auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xff) / 255 / alpha; };
  return Color{channel(16), channel(8), channel(0)};
}

// What a line of text lies on: the last opaque image drawn before it that holds it whole.
std::optional<Color> groundOf(const View& view, Resources& resources, const Piece& line) {
  for (size_t n = line.at; n-- > 0;) {
    const Stage::Shown& shown = view.drawn[n];
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    if (!image || image->blend != Blend::Normal || alphaOf(shown) < kLeastOpaque || !holds(rectOf(shown), line.rect))
      continue;
    if (image->spritePath().empty()) return image->color;
    const auto middle = middleOf(resources, image->spritePath());
    return middle ? std::optional(*middle * image->color) : std::nullopt;
  }
  return std::nullopt;
}

// The full-screen dims and covers, where the drawing has them.
std::vector<size_t> veilsOf(const View& view) {
  std::vector<size_t> veils;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    if (isVeil(view.drawn[n])) veils.push_back(n);
  }
  return veils;
}

// How much of what is drawn at `at` the veils drawn after it, up to `until`, let through.
float throughVeils(const View& view, const std::vector<size_t>& veils, size_t at, size_t until) {
  float through = 1;
  for (auto veil = std::ranges::upper_bound(veils, at); veil != veils.end() && *veil < until; ++veil)
    through *= 1 - alphaOf(view.drawn[*veil]);
  return through;
}

// How plainly a piece stands out from what it lies on, from 0 to 1, before any veil: a text by its lightness against
// its ground, and anything else, or a text on a ground that cannot be told, as plainly as can be.
float contrastOf(const View& view, Resources& resources, const Piece& piece) {
  if (!piece.text()) return 1;
  const auto ground = groundOf(view, resources, piece);
  const Stage::Shown& shown = view.drawn[piece.at];
  return ground ? std::abs(lightnessOf(shown.graphic->color) - lightnessOf(*ground)) * alphaOf(shown) : 1;
}

bool behindAPlate(const View& view, const Piece& piece, size_t until) {
  return std::any_of(std::ranges::upper_bound(view.over, piece.at), view.over.end(), [&](size_t n) {
    const Stage::Shown& shown = view.drawn[n];
    return n < until && isPlate(shown) && !shown.graphic->object().isWithin(*piece.object) &&
           holds(rectOf(shown), piece.rect);
  });
}

// A cover, however even, lets a text behind it read when what is left of the text's difference from its ground is
// still plain: dark words on a cream panel, or cream words on a dark one; a text on a ground that cannot be told (the
// hall's art, a picture) is held to be as plain as can be. Only a cover that takes the taps must hide them; one that
// lets them through leaves what is behind it in play (the dialogue's, over a scene that goes on). What a plate or the
// blur hides, and what a dim already lets read, is told elsewhere.
std::vector<std::string> readThroughOf(const View& view, Resources& resources) {
  const std::vector<size_t> veils = veilsOf(view);
  std::map<size_t, std::pair<float, const Piece*>> worst;  // by the topmost cover over the text that takes the taps
  for (const Piece& piece : view.pieces) {
    const auto over = std::ranges::upper_bound(veils, piece.at);
    const auto modal = std::find_if(std::make_reverse_iterator(veils.end()), std::make_reverse_iterator(over),
                                    [&](size_t n) { return view.drawn[n].graphic->catches; });
    const float through = throughVeils(view, veils, piece.at, view.drawn.size());
    if (!piece.text() || modal == std::make_reverse_iterator(over) || 1 - through < kLeastCover ||
        behindAPlate(view, piece, view.drawn.size()) || (view.blurred && !view.drawn[piece.at].onScreen))
      continue;
    const float reads = contrastOf(view, resources, piece) * through;
    auto& [most, text] = worst[*modal];
    if (reads > kLeastReadable && reads > most) std::tie(most, text) = std::pair(reads, &piece);
  }
  std::vector<std::string> flaws;
  for (const auto& [cover, found] : worst) {
    if (!found.second) continue;
    flaws.push_back(fmt::format("{} lets {} read through it, at {:.0f}% of full contrast",
                                view.drawn[cover].graphic->object().path(), named(*found.second), 100 * found.first));
  }
  return flaws;
}

// A window over a cover that cuts across a text, a control, a message's plate, a picture or a window behind it leaves a
// stub of it beside its edge ("loud" of "Cloud", the end of a ribbon), which still shows as far as the cover lets it.
// Over a dim, the window stands with no cover.
std::vector<std::string> stubsUnderCoversOf(const View& view, Resources& resources) {
  const std::vector<size_t> veils = veilsOf(view);
  std::vector<std::string> flaws;
  std::set<std::pair<const Object*, const Object*>> told;
  for (size_t n : view.over) {
    const Stage::Shown& shown = view.drawn[n];
    if (!isPlate(shown)) continue;
    const Object& own = ownOf(shown.graphic->object());
    const Rect rect = rectOf(shown);
    const auto tell = [&](const Object& cut, const std::string& name, float through) {
      if (told.insert({&own, &cut}).second)
        flaws.push_back(fmt::format("{} leaves a stub of {} showing under the cover, at {:.0f}%",
                                    shown.graphic->object().path(), name, 100 * through));
    };
    for (const Piece& piece : view.pieces) {
      if (piece.at >= n || piece.object->isWithin(own) || !meet(rect, piece.rect) || holds(rect, piece.rect) ||
          behindAPlate(view, piece, n) || (view.blurred && !view.drawn[piece.at].onScreen))
        continue;
      const float through = throughVeils(view, veils, piece.at, n);
      if (1 - through >= kLeastCover && contrastOf(view, resources, piece) * through > kLeastReadable)
        tell(*piece.object, named(piece), through);
    }
    for (auto under = view.over.begin(); under != view.over.end() && *under < n; ++under) {
      const Stage::Shown& below = view.drawn[*under];
      const Object& other = below.graphic->object();
      const Rect otherRect = rectOf(below);
      if (!isPlate(below) || other.isWithin(own) || !meet(rect, otherRect) || holds(rect, otherRect) ||
          holds(otherRect, rect))
        continue;
      const float through = throughVeils(view, veils, *under, n);
      if (1 - through >= kLeastCover && through > kLeastReadable) tell(other, "window " + other.path(), through);
    }
  }
  return flaws;
}

// A sheet (a window with a title bar) ends under what it holds: a wide empty band at its foot reads as something
// missing. What it holds is all that is drawn on it from within it: texts, controls, pictures and figures.
std::vector<std::string> emptyFeetOf(const View& view) {
  constexpr float kEmptyFoot = 64;
  std::vector<std::string> flaws;
  for (size_t n = 0; n < view.drawn.size(); ++n) {
    const Stage::Shown& shown = view.drawn[n];
    const Object& plate = shown.graphic->object();
    const Object* sheet = plate.parent();
    const Object* band = sheet ? sheet->child("Band") : nullptr;
    if (plate.name != "Plate" || !band || !band->graphic() || !isPlate(shown)) continue;
    const Rect rect = rectOf(shown);
    // The foot is the side away from the title bar; measured upwards from it.
    const float up = band->screenTransform().bounds(band->graphic()->bounds()).center().y > rect.center().y ? 1 : -1;
    const auto fromFoot = [&](const Rect& part) { return up > 0 ? part.min.y - rect.min.y : rect.max.y - part.max.y; };
    std::optional<float> gap;
    for (size_t held = n + 1; held < view.drawn.size(); ++held) {
      const Stage::Shown& on = view.drawn[held];
      const Rect part = rectOf(on);
      if (alphaOf(on) < kLeastSeen || !on.graphic->object().isWithin(*sheet) || !meet(rect, part)) continue;
      if (const auto* text = dynamic_cast<const Text*>(on.graphic); text && trim(text->get()).empty()) continue;
      gap = std::min(gap.value_or(fromFoot(part)), fromFoot(part));
    }
    if (gap && *gap > kEmptyFoot)
      flaws.push_back(fmt::format("{} leaves {:.0f} px empty at its foot", sheet->path(), *gap));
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
  for (std::vector<std::string> more :
       {overlapsOf(view), bareOverlapsOf(view), uncoveredWindowsOf(view), windowsOnWindowsOf(view),
        strayOverCoverOf(view), shortCoversOf(view), readThroughOf(view, scene.game().resources()),
        stubsUnderCoversOf(view, scene.game().resources()), emptyFeetOf(view)}) {
    flaws.insert(flaws.end(), more.begin(), more.end());
  }
  return flaws;
}

}  // namespace qv::screens
