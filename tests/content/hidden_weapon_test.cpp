// No figure hides its own weapon behind its head: a weapon that is drawn before the head and swings across it vanishes
// for those frames, which reads as a blade through the skull. Each clip is posed as the game draws it, part by part in
// the rig's order, and the weapon's own pixels are counted where a later part of the head lies over them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/anim/rig.h"
#include "engine/gfx/bitmap.h"
#include "support/content.h"

namespace qv {
namespace {

// What a figure holds: its weapons by their part names.
constexpr std::string_view kWeapons[] = {"weapon", "weapon2", "second"};
// The side of a cell, in drawing units; a princess stands about 330 tall.
constexpr float kCell = 3;
// A texel at least this opaque covers what lies under it.
constexpr uint32_t kOpaque = 128;
// A weapon is behind the head when more than this share of it lies under the head that did not at rest, in the pose as
// drawn. A tip that grazes the hair, or a hilt that dips behind the chin, stays under it.
constexpr float kHidden = 0.15f;
// For at least this long, real time: a swing that sweeps past the head in a single frame at sixty a second is a blur,
// two frames running are a hidden blade.
constexpr float kMoment = 1 / 60.f;
// Frames sampled in a second of the clip's own time.
constexpr float kRate = 120;

// The baked pictures, each read once.
class Pictures {
 public:
  const Bitmap& of(const Texture& texture) {
    auto found = pictures_.find(texture.file);
    if (found == pictures_.end()) found = pictures_.emplace(texture.file, readPicture(texture.file, 1).value()).first;
    return found->second;
  }

 private:
  std::map<std::filesystem::path, Bitmap> pictures_;
};

// One drawn part, as a map from its texture to the drawing.
struct Drawn {
  const DrawItem* item = nullptr;
  const Bitmap* picture = nullptr;
  Rect box;                            // around its corners
  Vec2 origin{0}, across{0}, down{0};  // corner 0 and the edges to corners 1 and 3

  Drawn(const DrawItem& drawn, const Bitmap& texture) : item(&drawn), picture(&texture) {
    const auto& corners = drawn.corners;
    origin = corners[0];
    across = corners[1] - corners[0];
    down = corners[3] - corners[0];
    box = {corners[0], corners[0]};
    for (const Vec2 corner : corners) box = around(box, {corner, corner});
  }
  Vec2 at(Vec2 share) const { return origin + across * share.x + down * share.y; }
  // Whether its texel at that share of the way across and down is opaque.
  bool opaque(Vec2 share) const {
    const auto& uv = item->uv;
    const Vec2 texel = uv[0] + (uv[1] - uv[0]) * share.x + (uv[3] - uv[0]) * share.y;
    const int px = static_cast<int>(texel.x * static_cast<float>(picture->width));
    const int py = static_cast<int>(texel.y * static_cast<float>(picture->height));
    if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) return false;
    return (picture->row(py)[px] >> 24) >= kOpaque;
  }
  // How far across and down it the point lies, in its own frame; none where it is drawn edge on.
  std::optional<Vec2> shareOf(Vec2 point) const {
    const float det = across.x * down.y - across.y * down.x;
    if (std::abs(det) < 1e-6f) return std::nullopt;
    const Vec2 d = point - origin;
    return Vec2{(d.x * down.y - d.y * down.x) / det, (across.x * d.y - across.y * d.x) / det};
  }
  // Whether it covers the point with an opaque texel.
  bool covers(Vec2 point) const {
    if (!box.contains(point)) return false;
    const std::optional<Vec2> share = shareOf(point);
    return share && share->x >= 0 && share->x < 1 && share->y >= 0 && share->y < 1 && opaque(*share);
  }
};

// A rig's weapon, with the parts of the head that it meets: those drawn over it, or for a weapon drawn after the head
// itself, those it is drawn over.
struct Holder {
  int weapon = 0;
  int skull = 0;         // the `head` part itself, whose lowest edge is the chin
  bool inFront = false;  // drawn after the skull, so that it crosses the face rather than vanishing behind it
  std::vector<int> head;
  std::vector<Vec2> samples;  // the weapon's own opaque texels, about a cell apart, as shares across and down
};

std::vector<Holder> holdersOf(const RigArt& rig) {
  const auto at = [&](std::string_view name) {
    const auto found = std::ranges::find(rig.parts, name, &RigPart::name);
    return found == rig.parts.end() ? -1 : static_cast<int>(found - rig.parts.begin());
  };
  const int head = at("head");
  if (head < 0) return {};
  // The head and what it carries, however deep.
  const auto onHead = [&](int part) {
    for (int steps = 0; part >= 0 && steps <= static_cast<int>(rig.parts.size()); ++steps) {
      if (part == head) return true;
      part = rig.parts[static_cast<size_t>(part)].parent;
    }
    return false;
  };
  std::vector<Holder> holders;
  for (const std::string_view name : kWeapons) {
    const int weapon = at(name);
    if (weapon < 0 || !rig.parts[static_cast<size_t>(weapon)].region.texture) continue;
    // A weapon drawn after the skull lies over the face wherever it crosses the head drawn before it.
    Holder holder{weapon, head, weapon > head, {}, {}};
    const int from = holder.inFront ? 0 : weapon + 1, to = holder.inFront ? weapon : static_cast<int>(rig.parts.size());
    for (int part = from; part < to; ++part) {
      const RigPart& drawn = rig.parts[static_cast<size_t>(part)];
      if (drawn.region.texture && !drawn.additive && onHead(part)) holder.head.push_back(part);
    }
    if (!holder.head.empty()) holders.push_back(std::move(holder));
  }
  return holders;
}

// Poses a rig and says which of each weapon's texels its head hides.
class Looker {
 public:
  explicit Looker(Pictures& pictures) : pictures_(pictures) {}

  // For each holder, whether each of its samples lies under a later part of the head; none at all where the weapon is
  // not drawn, or faded past half.
  std::vector<std::optional<std::vector<bool>>> hidden(const Controller& controller, std::vector<Holder>& holders,
                                                       Moment moment) {
    list_.clear();
    poser_.draw(Brush{list_, Transform{}, Color{}}, controller, moment);
    // Items come in the rig's order, one for each part drawn.
    const RigArt& rig = *controller.rig;
    std::vector<const DrawItem*>& byPart = byPart_;
    byPart.assign(rig.parts.size(), nullptr);
    size_t part = 0;
    for (const DrawItem& item : list_.items) {
      while (part < rig.parts.size() &&
             (rig.parts[part].region.texture != item.texture || rig.parts[part].region.uv.min != item.uv[0]))
        ++part;
      if (part == rig.parts.size()) break;
      if (item.color.a >= 0.5f) byPart[part] = &item;
      ++part;
    }
    std::vector<std::optional<std::vector<bool>>> all;
    for (Holder& holder : holders) {
      std::optional<std::vector<bool>>& seen = all.emplace_back();
      const DrawItem* item = byPart[static_cast<size_t>(holder.weapon)];
      if (!item) continue;
      std::vector<bool>& hidden = seen.emplace();
      const Drawn weapon(*item, pictures_.of(*item->texture));
      if (holder.samples.empty()) sample(holder, rig.parts[static_cast<size_t>(holder.weapon)], weapon);
      // Only the head and what covers it: long locks that hang below the chin lie over the chest, and a weapon that
      // passes behind them passes behind her hair, not through her skull.
      const DrawItem* skullItem = byPart[static_cast<size_t>(holder.skull)];
      const std::optional<Drawn> skull =
          skullItem ? std::optional<Drawn>(std::in_place, *skullItem, pictures_.of(*skullItem->texture)) : std::nullopt;
      const auto aboveChin = [&](Vec2 point) {
        if (!skull) return true;
        const std::optional<Vec2> share = skull->shareOf(point);
        return !share || share->y < 1;
      };
      std::vector<Drawn> over;
      for (const int head : holder.head) {
        const DrawItem* drawn = byPart[static_cast<size_t>(head)];
        if (!drawn) continue;
        const Rect shared =
            overlap(drawn->texture ? Drawn(*drawn, pictures_.of(*drawn->texture)).box : Rect{}, weapon.box);
        if (shared.size().x > 0 && shared.size().y > 0) over.emplace_back(*drawn, pictures_.of(*drawn->texture));
      }
      hidden.resize(holder.samples.size());
      for (size_t n = 0; n < holder.samples.size(); ++n) {
        const Vec2 point = weapon.at(holder.samples[n]);
        hidden[n] =
            aboveChin(point) && std::ranges::any_of(over, [&](const Drawn& drawn) { return drawn.covers(point); });
      }
    }
    return all;
  }

  // Whether the pose last looked at drew the part of that name.
  bool drew(const RigArt& rig, std::string_view name) const {
    const auto found = std::ranges::find(rig.parts, name, &RigPart::name);
    return found != rig.parts.end() && byPart_[static_cast<size_t>(found - rig.parts.begin())];
  }

 private:
  static void sample(Holder& holder, const RigPart& part, const Drawn& weapon) {
    const Vec2 size = part.bounds.size();
    const int across = std::max(1, static_cast<int>(size.x / kCell)),
              down = std::max(1, static_cast<int>(size.y / kCell));
    for (int y = 0; y < down; ++y) {
      for (int x = 0; x < across; ++x) {
        const Vec2 share{(static_cast<float>(x) + 0.5f) / static_cast<float>(across),
                         (static_cast<float>(y) + 0.5f) / static_cast<float>(down)};
        if (weapon.opaque(share)) holder.samples.push_back(share);
      }
    }
  }

  Pictures& pictures_;
  Poser poser_;
  DrawList list_;
  std::vector<const DrawItem*> byPart_;
};

// The share of the weapon that the head hides now and did not hide at rest. A weapon drawn at rest and faded out now is
// hidden whole, whatever lies over it.
float newlyHidden(const std::optional<std::vector<bool>>& seen, const std::optional<std::vector<bool>>& wasSeen) {
  if (!wasSeen) return 0;
  if (!seen) return 1;
  const std::vector<bool>&now = *seen, &atRest = *wasSeen;
  if (now.empty() || atRest.size() != now.size()) return 0;
  int newly = 0;
  for (size_t n = 0; n < now.size(); ++n) newly += now[n] && !atRest[n];
  return static_cast<float>(newly) / static_cast<float>(now.size());
}

// Until when a weapon drawn over the face may not cross it: through the wind-up and the charge, up to the state's last
// blow. On its way back, or in a clip that lands none, it may pass before the face as a hand does.
float lastBlow(const AnimationState& state) {
  float last = -1;
  for (const AnimationEvent& event : state.events)
    if (event.operation == "AniEvent_Param" || event.operation == "AniEffect") last = std::max(last, event.time);
  return last;
}

// How much of a weapon is newly hidden (or newly over the face) in one frame, and whether it is faded out.
struct Seen {
  float share = 0;
  bool faded = false;
};

// Each weapon as seen at each frame of a state's clip, sampled at kRate.
std::vector<std::vector<Seen>> hiddenShares(Looker& looker, const Controller& controller, const AnimationState& state,
                                            std::vector<Holder>& holders) {
  static const Clip kRest{.name = "rest", .length = 1};
  AnimationState rest;
  rest.clip = &kRest;
  const auto atRest = looker.hidden(controller, holders, {&rest, 0});
  const int frames = static_cast<int>(std::ceil(state.clip->length * kRate));
  std::vector<std::vector<Seen>> shares(holders.size());
  // A figure that throws its weapon as its `shot` is without it from the throw on, until the clip gives it back.
  bool thrown = false;
  for (int frame = 0; frame <= frames; ++frame) {
    const float time = std::min(state.clip->length, static_cast<float>(frame) / kRate);
    const auto now = looker.hidden(controller, holders, {&state, time});
    thrown = thrown || looker.drew(*controller.rig, "shot");
    for (size_t n = 0; n < holders.size(); ++n) {
      // Faded out, it is hidden whichever side of the face it is drawn on, and at any time.
      const bool gone = atRest[n] && !now[n], faded = gone && !thrown;
      const bool free = gone ? thrown : holders[n].inFront && time > lastBlow(state);
      shares[n].push_back({free ? 0 : newlyHidden(now[n], atRest[n]), faded});
    }
  }
  return shares;
}

// Where a state's clip hides a weapon behind the head, or draws it across the face, for longer than a moment, against
// the rig's pose as drawn.
std::vector<std::string> hiddenFaults(Looker& looker, const Controller& controller, const AnimationState& state,
                                      std::string_view named) {
  std::vector<Holder> holders = holdersOf(*controller.rig);
  if (holders.empty()) return {};
  const std::vector<std::vector<Seen>> shares = hiddenShares(looker, controller, state, holders);
  const float speed = state.speed > 0 ? state.speed : 1;
  std::vector<std::string> faults;
  for (size_t n = 0; n < holders.size(); ++n) {
    const std::vector<Seen>& share = shares[n];
    size_t from = 0;
    while (from < share.size()) {
      if (share[from].share <= kHidden) {
        ++from;
        continue;
      }
      size_t to = from;
      float most = 0;
      bool faded = false;
      for (; to < share.size() && share[to].share > kHidden; ++to) {
        most = std::max(most, share[to].share);
        faded = faded || share[to].faded;
      }
      const float start = static_cast<float>(from) / kRate, end = static_cast<float>(to - 1) / kRate;
      if ((end - start) / speed >= kMoment - 1e-4f) {
        faults.push_back(fmt::format("{}: the {} is {} from {:.2f} to {:.2f} s, {:.0f}% of it", named,
                                     controller.rig->parts[static_cast<size_t>(holders[n].weapon)].name,
                                     faded                ? "faded out"
                                     : holders[n].inFront ? "across the face"
                                                          : "behind the head",
                                     start, end, 100 * most));
      }
      from = to;
    }
  }
  return faults;
}

class HiddenWeapon : public test::ContentTest {
 protected:
  Pictures pictures_;
  Looker looker_{pictures_};
};

// Avren's sword tipped back across her head and held there is a fault, and so is her arm faded out with the sword in
// its hand, wherever it is; the same tip for a single frame, or the sword tipped ahead, is not.
TEST_F(HiddenWeapon, TheCheckSeesABladeBehindTheHead) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<clips rig="Rig/Princess/A/Skin_0">
      <clip name="rest" length="1"/>
      <clip name="held" length="1"><track part="weapon" rotate="0:0 .3:40 .7:40 1:0"/></clip>
      <clip name="swept" length="1"><track part="weapon" rotate="0:0 .495:40:step .505:0:step"/></clip>
      <clip name="ahead" length="1"><track part="weapon" rotate="0:0 .3:-60 .7:-60 1:0"/></clip>
      <clip name="faded" length="1"><track part="arm_far" alpha="0:1 .4:1 .45:0 .6:0 .65:1"/></clip>
    </clips>)"));
  const Controller* clips = Controller::inlined(resources(), fixture.document_element());
  ASSERT_TRUE(clips && clips->rig);
  const struct {
    std::string_view clip;
    bool faulty;
  } kCases[] = {{"rest", false}, {"held", true}, {"swept", false}, {"ahead", false}, {"faded", true}};
  for (const auto& [name, faulty] : kCases) {
    SCOPED_TRACE(name);
    const AnimationState* state = clips->find(name);
    ASSERT_TRUE(state);
    const std::vector<std::string> faults = hiddenFaults(looker_, *clips, *state, name);
    EXPECT_EQ(!faults.empty(), faulty) << (faults.empty() ? "" : faults.front());
  }
}

// Delune's long front locks hang down over her chest: her scythe lowered across it passes behind her hair, not her
// head, while the same scythe tipped back over her shoulder passes behind her face.
TEST_F(HiddenWeapon, HairBelowTheChinIsNotTheHead) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<clips rig="Rig/Princess/D/Skin_0">
      <clip name="lowered" length="1">
        <track part="arm_far" rotate="0:0 .3:20:step .7:20 .71:0:step"/><track part="fore_far" rotate="0:0 .3:-60:step .7:-60 .71:0:step"/>
        <track part="weapon" rotate="0:0 .3:-150:step .7:-150 .71:0:step"/>
      </clip>
      <clip name="tipped" length="1"><track part="weapon" rotate="0:0 .3:30 .7:30 1:0"/></clip>
    </clips>)"));
  const Controller* clips = Controller::inlined(resources(), fixture.document_element());
  ASSERT_TRUE(clips && clips->rig);
  for (const auto& [name, faulty] : {std::pair{"lowered", false}, std::pair{"tipped", true}}) {
    SCOPED_TRACE(name);
    const AnimationState* state = clips->find(name);
    ASSERT_TRUE(state);
    const std::vector<std::string> faults = hiddenFaults(looker_, *clips, *state, name);
    EXPECT_EQ(!faults.empty(), faulty) << (faults.empty() ? "" : faults.front());
  }
}

// Slagheart's hammer is drawn over his head: raised back across his face through a wind-up it covers it, while the same
// pose after the blow has landed, or the hammer raised ahead of his face, does not.
TEST_F(HiddenWeapon, TheCheckSeesAHammerAcrossTheFace) {
  pugi::xml_document fixture;
  ASSERT_TRUE(fixture.load_string(R"(<clips rig="Rig/Enemy/Boss_H">
      <clip name="across" length="1">
        <track part="arm" rotate="0:0 .3:-128 .7:-128 1:0"/><track part="weapon" rotate="0:0 .3:40 .7:40 1:0"/>
        <event time=".8" call="AniEvent_Param" text="AttackFront" number="1"/>
      </clip>
      <clip name="landed" length="1">
        <track part="arm" rotate="0:0 .3:-128 .7:-128 1:0"/><track part="weapon" rotate="0:0 .3:40 .7:40 1:0"/>
        <event time=".1" call="AniEvent_Param" text="AttackFront" number="1"/>
      </clip>
      <clip name="ahead" length="1">
        <track part="arm" rotate="0:0 .3:-60 .7:-60 1:0"/><track part="weapon" rotate="0:0 .3:70 .7:70 1:0"/>
        <event time=".8" call="AniEvent_Param" text="AttackFront" number="1"/>
      </clip>
    </clips>)"));
  const Controller* clips = Controller::inlined(resources(), fixture.document_element());
  ASSERT_TRUE(clips && clips->rig);
  for (const auto& [name, faulty] :
       {std::pair{"across", true}, std::pair{"landed", false}, std::pair{"ahead", false}}) {
    SCOPED_TRACE(name);
    const AnimationState* state = clips->find(name);
    ASSERT_TRUE(state);
    const std::vector<std::string> faults = hiddenFaults(looker_, *clips, *state, name);
    EXPECT_EQ(!faults.empty(), faulty) << (faults.empty() ? "" : faults.front());
  }
}

// Clips whose mend is still to come: each still hides its weapon or draws it across the face, or it comes off this
// list.
// clang-format off
const std::set<std::string_view> kWaiting{
};
// clang-format on

// A figure's clip, by its rig and its name, the same in every look.
std::string figureClip(const RigArt& rig, const Clip& clip) {
  std::string figure = rig.path.substr(rig.path.find('/') + 1);
  if (const size_t look = figure.find("/Skin_"); look != std::string::npos) figure.resize(look);
  return figure + " " + clip.name;
}

TEST_F(HiddenWeapon, NoFigureHidesItsWeaponBehindItsHead) {
  std::set<std::pair<const RigArt*, const Clip*>> seen;
  std::set<std::string> armed;
  std::map<std::string, std::vector<std::string>> faults;
  auto look = [&](const Controller* controller, const std::string& path) {
    if (!controller || !controller->rig || holdersOf(*controller->rig).empty()) return;
    armed.insert(controller->rig->path);
    for (const AnimationState& state : controller->states) {
      if (!state.clip || !seen.emplace(controller->rig, state.clip).second) continue;
      // A falling figure is going dark, and a dark figure shows no order among its parts.
      if (state.isFinal) continue;
      for (std::string& fault : hiddenFaults(looker_, *controller, state, path + " " + state.clip->name))
        faults[figureClip(*controller->rig, *state.clip)].push_back(std::move(fault));
    }
  };
  // Controllers first, so that a clip is timed at the speed its state plays it and a death is known as one.
  for (const std::string& path : documents("controller")) look(Controller::load(resources(), path), path);
  for (const std::string& path : documents("clips"))
    look(Controller::inlined(resources(), resources().document(path)), path);
  for (const auto& [clip, found] : faults) {
    if (kWaiting.contains(std::string_view(clip))) continue;
    for (const std::string& fault : found) ADD_FAILURE() << fault;
  }
  for (const std::string_view clip : kWaiting)
    EXPECT_TRUE(faults.contains(std::string(clip))) << clip << " no longer hides its weapon: take it off the list";
  // Both sides' armed figures are looked at, not an empty list.
  for (const char* rig : {"Rig/Princess/A/Skin_0", "Rig/Princess/K/Skin_2", "Rig/Enemy/Boss_PA", "Rig/Enemy/Boss_PK"})
    EXPECT_TRUE(armed.contains(rig)) << rig;
  EXPECT_GT(armed.size(), 40u);
}

}  // namespace
}  // namespace qv
