// How figures move: a turn is drawn as a turn, never as a cut-out flipping through no width, a dying enemy has
// landed before it has turned black, and every track moves something.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/anim/clip.h"
#include "engine/core/strings.h"
#include "support/content.h"

namespace qv {
namespace {

// The parts that carry a whole figure.
constexpr std::array<std::string_view, 3> kFrames{"root", "hips", "body"};
// Thinner than this, a figure reads as paper seen edge-on.
constexpr float kThinnest = 0.15f;
// A dying enemy turns black over its first quarter second of real time, and clear over the next.
constexpr float kBlackBy = 0.25f;
// Landed: each large move within this much of the way it still has to go.
constexpr float kLanded = 0.15f;

struct Measure {
  std::string_view name;
  std::array<Channel, 2> channels;
  bool multiplies;
  float large;  // smaller moves may settle as they like
};
constexpr Measure kMeasures[] = {
    {"x", {Channel::X, Channel::X}, false, 16},
    {"y", {Channel::Y, Channel::Y}, false, 16},
    {"turn", {Channel::Rotate, Channel::Rotate}, false, 12},
    {"width", {Channel::Scale, Channel::ScaleX}, true, 0.12f},
    {"height", {Channel::Scale, Channel::ScaleY}, true, 0.12f},
};

// What the clip makes of the part at that time: its tracks add up, and their scales multiply.
float valueOf(const Clip& clip, std::string_view part, const Measure& measure, float time) {
  float value = measure.multiplies ? 1 : 0;
  for (const Curve& curve : clip.partCurves) {
    if (curve.target != part) continue;
    const bool counts = curve.channel == measure.channels[0] ||
                        (measure.channels[1] != measure.channels[0] && curve.channel == measure.channels[1]);
    if (!counts) continue;
    value = measure.multiplies ? value * curve.number(time) : value + curve.number(time);
  }
  return value;
}

// Every key of the part, and a fine step between them.
std::vector<float> moments(const Clip& clip, std::string_view part) {
  std::vector<float> times;
  for (float time = 0; time < clip.length; time += 1 / 240.f) times.push_back(time);
  times.push_back(clip.length);
  for (const Curve& curve : clip.partCurves) {
    if (curve.target != part) continue;
    for (const Curve::Key& key : curve.keys) {
      if (key.time > clip.length) continue;
      times.push_back(key.time);
      times.push_back(std::max(0.f, key.time - 0.001f));  // the last moment of a step's old value
    }
  }
  std::ranges::sort(times);
  return times;
}

std::vector<std::string> widthFaults(const Clip& clip, std::string_view named) {
  std::vector<std::string> faults;
  for (const std::string_view part : kFrames) {
    for (const float time : moments(clip, part)) {
      const float width = valueOf(clip, part, kMeasures[3], time);
      if (width >= kThinnest) continue;
      faults.push_back(fmt::format("{}: the {}'s width comes to {:.2f} at {:.3f} s; draw a turn as a turn", named, part,
                                   width, time));
      break;
    }
  }
  return faults;
}

// The fall must have landed by the time the figure is black (`by`, real time), and lie there until it has faded.
std::vector<std::string> fallFaults(const Clip& clip, float speed, std::string_view named, float by = kBlackBy) {
  std::vector<std::string> faults;
  const float landed = by * speed;
  for (const std::string_view part : kFrames) {
    for (const Measure& measure : kMeasures) {
      const std::vector<float> times = moments(clip, part);
      const float end = valueOf(clip, part, measure, clip.length);
      float size = 0;
      for (const float time : times) size = std::max(size, std::abs(valueOf(clip, part, measure, time) - end));
      if (size < measure.large) continue;
      for (const float time : times) {
        if (time < landed) continue;
        const float left = std::abs(valueOf(clip, part, measure, time) - end);
        if (left <= kLanded * size + 1e-4f) continue;
        faults.push_back(fmt::format("{}: the {}'s {} is {:.0f}% of its move from where it lies at {:.2f} s real time",
                                     named, part, measure.name, 100 * left / size, time / speed));
        break;
      }
    }
  }
  return faults;
}

// A part's moves add up, but whether it shows does not: of two tracks that show and hide one part, only the last is
// heard, and the flights that the first one shows never appear.
std::vector<std::string> shownFaults(const Clip& clip, std::string_view named) {
  std::map<std::string_view, int> tracks;
  for (const Curve& curve : clip.partCurves) tracks[curve.target] += curve.channel == Channel::Shown;
  std::vector<std::string> faults;
  for (const auto& [part, count] : tracks) {
    if (count > 1)
      faults.push_back(
          fmt::format("{}: {} tracks show and hide the {}, and only the last is heard", named, count, part));
  }
  return faults;
}

// A figure: the parts of its rig, and the clips it plays, as written.
struct Figure {
  std::string name;
  std::set<std::string, std::less<>> parts;
  pugi::xml_node clips;
};

// A track written for one figure moves parts that it has. One that many figures play, such as a macro's that makes
// every body breathe, may name a part that only some of them have, but it moves at least one.
std::vector<std::string> partFaults(const std::vector<Figure>& figures) {
  struct Written {
    std::string clip;  // the first to blame
    std::set<std::string> figures;
    bool moves = false;
  };
  std::map<std::pair<std::string, std::string>, Written> written;  // by the track's place in the sources, and the part
  for (const Figure& figure : figures) {
    for (const pugi::xml_node clip : figure.clips.children()) {
      for (const pugi::xml_node track : clip.children("track")) {
        for (const std::string_view part : splitWords(track.attribute("part").value())) {
          if (part == "root") continue;
          Written& at = written[{test::sourceOf(track), std::string(part)}];
          if (at.clip.empty()) at.clip = fmt::format("{} {}", figure.name, clip.attribute("name").value());
          at.figures.insert(figure.name);
          at.moves = at.moves || figure.parts.contains(part);
        }
      }
    }
  }
  std::vector<std::string> faults;
  for (const auto& [where, at] : written) {
    if (at.moves) continue;
    const std::string who =
        at.figures.size() == 1 ? "its rig lacks" : fmt::format("all {} rigs that play it lack", at.figures.size());
    faults.push_back(
        fmt::format("{}: {}: a track moves the part \"{}\", which {}", where.first, at.clip, where.second, who));
  }
  return faults;
}

class Motion : public test::ContentTest {
 protected:
  // Every clip that a set of clips or a controller holds, once each, with the name to blame.
  std::vector<std::pair<const Clip*, std::string>> allClips() {
    std::vector<std::pair<const Clip*, std::string>> all;
    std::set<const Clip*> seen;
    auto take = [&](const Controller* controller, const std::string& path) {
      if (!controller) return;
      for (const AnimationState& state : controller->states) {
        if (seen.insert(state.clip).second) all.emplace_back(state.clip, path + " " + state.clip->name);
      }
    };
    for (const std::string& path : documents("clips"))
      take(Controller::inlined(resources(), resources().document(path)), path);
    for (const std::string& path : documents("controller")) take(Controller::load(resources(), path), path);
    return all;
  }
  // Every enemy's controller, with its path.
  std::vector<std::pair<std::string, const Controller*>> enemies() {
    std::vector<std::pair<std::string, const Controller*>> all;
    for (const std::string& path : documents("controller")) {
      if (path.starts_with("Controller/Enemy/")) all.emplace_back(path, Controller::load(resources(), path));
    }
    return all;
  }
};

TEST_F(Motion, TheCheckCatchesAFlipAndALateFall) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<clips>
      <clip name="flip" length="1"><track part="hips" scaleX="0:1 .5:-1 1:1"/></clip>
      <clip name="stepped" length="1"><track part="body" scaleX="0:1 .4:.5 .41:-.5:step 1:1"/></clip>
      <clip name="squeezed" length="1"><track part="root" scale="0:1 .5:.5 1:1"/><track part="root" scaleX="0:1 .5:.25 1:1"/></clip>
      <clip name="turned" length="1"><track part="root" scaleX="0:1 .5:.5 1:1"/><track part="arm" scaleX="0:1 .5:-1 1:1"/></clip>
      <clip name="late" length=".8"><track part="root" rotate="0:0 .6:-80"/></clip>
      <clip name="lands" length=".8"><track part="body" y="0:0 .3:-60 .45:-54 .8:-60"/><track part="root" x="0:0 .7:6"/></clip>
      <clip name="leaves" length=".8"><track part="body" y="0:0 .3:-60 .6:-20 .8:-60"/></clip>
      <clip name="adds" length=".8"><track part="body" y="0:0 .3:-60"/><track part="body" y="0:0 .3:0 .7:-50"/></clip>
    </clips>)"));
  const Controller* clips = Controller::inlined(resources(), fixture.document_element());
  ASSERT_TRUE(clips);
  // Each is looked at as a turn or as a death played at 1.5 times.
  const struct {
    std::string_view clip;
    bool death, faulty;
  } kCases[] = {{"flip", false, true}, {"stepped", false, true}, {"squeezed", false, true}, {"turned", false, false},
                {"late", true, true},  {"lands", true, false},   {"leaves", true, true},    {"adds", true, true}};
  for (const auto& [name, death, faulty] : kCases) {
    SCOPED_TRACE(name);
    const AnimationState* state = clips->find(name);
    ASSERT_TRUE(state);
    const std::vector<std::string> faults =
        death ? fallFaults(*state->clip, 1.5f, name) : widthFaults(*state->clip, name);
    EXPECT_EQ(!faults.empty(), faulty);
    for (const std::string& fault : faults) EXPECT_TRUE(fault.starts_with(name)) << fault;
  }
}

TEST_F(Motion, TheCheckCatchesAPartShownTwice) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<clips>
      <clip name="twice" length="1"><track part="shot" shown="0:0 .3:1 .42:0"/><track part="shot" shown="0:0 .6:1 .72:0"/></clip>
      <clip name="once" length="1"><track part="shot" shown="0:0 .3:1:step .42:0:step .6:1:step .72:0:step"/>
        <track part="shot" x=".3:0 .4:-190 .41:0:step"/><track part="shot" x=".6:0 .7:-190 .71:0:step"/><track part="glow" shown="0"/></clip>
    </clips>)"));
  const Controller* clips = Controller::inlined(resources(), fixture.document_element());
  ASSERT_TRUE(clips);
  EXPECT_THAT(shownFaults(*clips->find("twice")->clip, "twice"),
              testing::ElementsAre("twice: 2 tracks show and hide the shot, and only the last is heard"));
  EXPECT_THAT(shownFaults(*clips->find("once")->clip, "once"), testing::IsEmpty());
}

TEST_F(Motion, NoPartIsShownByTwoTracks) {
  for (const auto& [clip, named] : allClips()) {
    for (const std::string& fault : shownFaults(*clip, named)) ADD_FAILURE() << fault;
  }
}

TEST_F(Motion, TheCheckCatchesATrackThatMovesNothing) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<all>
      <clips><clip name="idle">
        <track part="body drip" _src="jelly.xml:1"/><track part="drip" _src="jelly.xml:2"/><track part="arm" _src="jelly.xml:3"/>
        <track part="root" _src="jelly.xml:4"/><track part="drip" _src="breath.xml:1"/><track part="tail" _src="breath.xml:2"/>
      </clip></clips>
      <clips><clip name="idle"><track part="drip arm" _src="breath.xml:1"/><track part="tail" _src="breath.xml:2"/></clip></clips>
    </all>)"));
  const pugi::xml_node jelly = fixture.first_child().first_child();
  const std::vector<Figure> figures{{"Jelly", {"body", "drip"}, jelly}, {"Imp", {"body", "arm"}, jelly.next_sibling()}};
  // The jelly's own arm, and a tail that neither has.
  EXPECT_THAT(
      partFaults(figures),
      testing::ElementsAre(
          R"(content/breath.xml:2: Jelly idle: a track moves the part "tail", which all 2 rigs that play it lack)",
          R"(content/jelly.xml:3: Jelly idle: a track moves the part "arm", which its rig lacks)"));
}

TEST_F(Motion, EveryTrackMovesAPartOfItsFigure) {
  std::vector<Figure> figures;
  auto take = [&](const std::string& path, pugi::xml_node clips, std::string_view rigPath) {
    const RigArt* rig = rigPath.empty() ? nullptr : resources().rig(rigPath);
    if (!rig) return;
    Figure& figure = figures.emplace_back(Figure{path, {}, clips});
    for (const RigPart& part : rig->parts) figure.parts.insert(part.name);
  };
  for (const std::string& path : documents("clips")) {
    const pugi::xml_node clips = resources().document(path);
    take(path, clips, clips.attribute("rig").value());
  }
  for (const std::string& path : documents("controller")) {
    const pugi::xml_node controller = resources().document(path);
    const std::string_view set = controller.attribute("clips").value();
    const char* rig = controller.attribute("rig").value();
    take(path, controller, *rig || set.empty() ? rig : resources().document(set).attribute("rig").value());
  }
  EXPECT_GT(figures.size(), 100u);
  for (const std::string& fault : partFaults(figures)) ADD_FAILURE() << fault;
}

TEST_F(Motion, NoFigureTurnsThroughNoWidth) {
  const auto all = allClips();
  std::set<std::string> sets;
  for (const auto& [clip, named] : all) {
    sets.insert(named.substr(0, named.find(' ')));
    for (const std::string& fault : widthFaults(*clip, named)) ADD_FAILURE() << fault;
  }
  // Both sides' figures are looked at, not an empty list.
  for (const char* set :
       {"Clips/Enemy/A", "Clips/Enemy/Boss_Z", "Clips/Enemy/Boss_PA", "Clips/Princess/A", "Clips/Princess/L"}) {
    EXPECT_TRUE(sets.contains(set)) << set;
  }
}

TEST_F(Motion, EveryEnemyHasLandedBeforeItIsBlack) {
  int deaths = 0;
  for (const auto& [path, controller] : enemies()) {
    ASSERT_TRUE(controller) << path;
    const AnimationState* death = controller->find("death");
    ASSERT_TRUE(death) << path;
    ++deaths;
    for (const std::string& fault : fallFaults(*death->clip, death->speed, path + " death")) ADD_FAILURE() << fault;
  }
  EXPECT_EQ(deaths, 59);
}

// An enemy's blows, locks and sounds are placed by its motion's timing, whichever clip the skill plays: each falls
// within that clip, so that none is lost at its end.
TEST_F(Motion, EveryEnemyEventFallsWithinItsClip) {
  int skills = 0;
  for (const auto& [path, controller] : enemies()) {
    ASSERT_TRUE(controller) << path;
    for (const AnimationState& state : controller->states) {
      if (!state.clip) continue;
      if (state.name.starts_with("skill_")) ++skills;
      for (const AnimationEvent& event : state.events) {
        EXPECT_LE(event.time, state.clip->length)
            << path << " " << state.name << ": " << event.operation << " " << event.text << " at " << event.time
            << " s falls after the end of its clip \"" << state.clip->name << "\"";
      }
    }
  }
  EXPECT_GT(skills, 100);
}

// A princess's collapse: her hips come down most of the way to the floor, and she has landed by the time she is black.
// She darkens over half a second on an out-exponential ease, three quarters of the way in its first tenth.
TEST_F(Motion, EveryPrincessCollapsesAndLies) {
  constexpr float kLiesBy = 0.2f;
  constexpr float kHipsDown = 40;
  int fallen = 0;
  for (const std::string& path : documents("clips")) {
    if (!path.starts_with("Clips/Princess/")) continue;
    const Controller* clips = Controller::inlined(resources(), resources().document(path));
    ASSERT_TRUE(clips) << path;
    const AnimationState* state = clips->find("fallen");
    ASSERT_TRUE(state) << path;
    ++fallen;
    const Clip& clip = *state->clip;
    EXPECT_LE(valueOf(clip, "hips", kMeasures[1], clip.length), -kHipsDown) << path << ": she leans, and does not fall";
    for (const std::string& fault : fallFaults(clip, 1, path + " fallen", kLiesBy)) ADD_FAILURE() << fault;
  }
  EXPECT_EQ(fallen, 12);
}

}  // namespace
}  // namespace qv
