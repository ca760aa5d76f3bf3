// How the princesses look side by side in the line: at rest, nobody covers the princess beside her.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/looks.h"
#include "engine/gfx/art.h"
#include "engine/gfx/bitmap.h"
#include "support/battle.h"
#include "units/princess/squad.h"

namespace qv {
namespace {

using Line = test::BattleTest;
using Passing = test::Squad;

// Drawing units to a cell of the masks, and how far a breath may carry an edge at rest.
constexpr int kCell = 2;
constexpr int kBreath = 4;

// Which part covers each cell of the world, with the figure standing at `x` (in drawing units of the world).
struct Silhouette {
  std::string name;
  float x = 0, scale = 1;
  const RigArt* rig = nullptr;
  std::vector<int> owner;  // columns from kLeft, rows up from the floor
};
// The ground that two neighbours share, the one ahead standing at 0.
constexpr int kLeft = -600, kWidth = 900 / kCell, kHeight = 500 / kCell;

void draw(Silhouette& figure, std::map<std::filesystem::path, Bitmap>& pictures) {
  figure.owner.assign(static_cast<size_t>(kWidth) * kHeight, -1);
  for (size_t index = 0; index < figure.rig->parts.size(); ++index) {
    const RigPart& part = figure.rig->parts[index];
    if (part.hidden || !part.region.texture) continue;
    auto found = pictures.find(part.region.texture->file);
    if (found == pictures.end()) {
      found = pictures.emplace(part.region.texture->file, readPicture(part.region.texture->file, 0).value()).first;
    }
    const Bitmap& picture = found->second;
    const Rect& box = part.bounds;
    const Rect& uv = part.region.uv;
    for (int row = 0; row < kHeight; ++row) {
      for (int column = 0; column < kWidth; ++column) {
        const float x = (kLeft + (column + 0.5f) * kCell - figure.x) / figure.scale;
        const float y = (row + 0.5f) * kCell / figure.scale;
        if (x < box.min.x || x >= box.max.x || y < box.min.y || y >= box.max.y) continue;
        const float u = uv.min.x + (x - box.min.x) / box.size().x * uv.size().x;
        const float v = uv.min.y + (box.max.y - y) / box.size().y * uv.size().y;
        const int px = static_cast<int>(u * picture.width), py = static_cast<int>(v * picture.height);
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
        if ((picture.row(py)[px] >> 24) > 100)
          figure.owner[static_cast<size_t>(row) * kWidth + column] = static_cast<int>(index);
      }
    }
  }
}

// The parts of the one behind that come within a breath of the one ahead, with their count of cells.
std::map<std::string, int> crossings(const Silhouette& behind, const Silhouette& ahead) {
  std::map<std::string, int> found;
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      const int mine = behind.owner[static_cast<size_t>(row) * kWidth + column];
      if (mine < 0) continue;
      for (int dy = -kBreath / kCell; dy <= kBreath / kCell; ++dy) {
        const int theirs =
            row + dy < 0 || row + dy >= kHeight ? -1 : ahead.owner[static_cast<size_t>(row + dy) * kWidth + column];
        if (theirs < 0) continue;
        ++found[behind.rig->parts[mine].name + " over " + ahead.rig->parts[theirs].name];
        break;
      }
    }
  }
  return found;
}

TEST_F(Line, AtRestNobodyCoversThePrincessBesideHer) {
  seat(1, PrincessType::A);
  startBattle();
  // How close two neighbours on the field stand, in drawing units of the world: front, middle, back and support.
  float step = 1e9f;
  for (int place = 1; place < 4; ++place) {
    const float gap = standPoint(scene(), fmt::format("Princess_{}", place)).x -
                      standPoint(scene(), fmt::format("Princess_{}", place + 1)).x;
    step = std::min(step, gap * 100);
  }
  ArtLibrary art(driver_.game().resources().folder());
  std::map<std::filesystem::path, Bitmap> pictures;
  std::vector<Silhouette> ahead, behind;
  for (const PrincessType type : PrincessTypes) {
    Object& unit = scene().instantiate("Princess/" + actorName(type), &object("Team"));
    const Object& body = unit["Body"];
    for (int look = 0; look <= kSkins; ++look) {
      if (!madeFor(type, look)) continue;
      const std::string path = fmt::format("Rig/Princess/{}/Skin_{}", nameOf(type), look);
      const RigArt* rig = art.rig(path);
      ASSERT_TRUE(rig) << path;
      // Breathing sways her a little each way: the one ahead is drawn a breath further back, and the one behind a
      // breath further forward.
      Silhouette front{path, body.position.x * 100 - kBreath, body.scale.x, rig};
      Silhouette back{path, body.position.x * 100 - step + kBreath, body.scale.x, rig};
      draw(front, pictures);
      draw(back, pictures);
      ahead.push_back(std::move(front));
      behind.push_back(std::move(back));
    }
    unit.destroy();
  }
  for (const Silhouette& back : behind) {
    for (const Silhouette& front : ahead) {
      if (back.name.substr(0, 15) == front.name.substr(0, 15)) continue;
      std::string crossed;
      for (const auto& [parts, cells] : crossings(back, front)) {
        // A few cells are where two outlines' anti-aliased edges meet.
        if (cells * kCell * kCell > 12) crossed += fmt::format(" {} ({} units)", parts, cells * kCell * kCell);
      }
      EXPECT_EQ(crossed, "") << back.name << " behind " << front.name;
    }
  }
}

// The shade in which a figure draws its first plain picture.
Color drawnShade(Object& figure) {
  DrawList list;
  Sprite& rig = figure.sprite();
  rig.draw({list, Transform{}, rig.color});
  const auto plain = std::ranges::find(list.items, Blend::Normal, &DrawItem::blend);
  return plain == list.items.end() ? kWhite : plain->color;
}

// She darkens as a dying enemy does, but her dark keeps enough of her light for her to be seen lying there.
TEST_F(Line, AFallenPrincessLiesInAShadeOfHerselfLighterThanADyingEnemy) {
  seat(1, PrincessType::A);
  startBattle();
  run("wait 2");
  fell(princess(1));
  run("wait 0.4");
  ASSERT_LT(princess(1).body().sprite().color.g, 0.01f) << "she is dark by now";
  enemy(1).object().sprite().color = kBlack;
  const Color her = drawnShade(princess(1).body()), its = drawnShade(enemy(1).object());
  EXPECT_LT(its.g, 0.4f);
  EXPECT_GT(her.g, its.g + 0.08f);
  EXPECT_LT(her.g, 0.6f) << "and still reads as a death";
  EXPECT_GT(her.b, her.g) << "in violet";
}

// The cells of the world, a twenty-fifth of a unit square, that the opaque pixels of a figure's drawing cover.
std::set<std::pair<int, int>> coverOf(Object& figure, std::map<std::filesystem::path, Bitmap>& pictures) {
  constexpr int kSteps = 64;
  constexpr float kCells = 25;
  // At least two looks into every cell that a piece spans, a whole casting picture too.
  const auto stepsOver = [&](Vec2 from, Vec2 to) {
    return std::max(kSteps, static_cast<int>(std::ceil(length(to - from) * kCells * 2)));
  };
  DrawList list;
  Sprite& rig = figure.sprite();
  rig.draw({list, figure.worldTransform(), rig.color});
  std::set<std::pair<int, int>> cells;
  for (const DrawItem& item : list.items) {
    if (!item.texture || item.blend != Blend::Normal) continue;
    auto found = pictures.find(item.texture->file);
    if (found == pictures.end())
      found = pictures.emplace(item.texture->file, readPicture(item.texture->file, 0).value()).first;
    const Bitmap& picture = found->second;
    const auto& [a, b, c, d] = item.corners;
    const auto& [ua, ub, uc, ud] = item.uv;
    const int across = stepsOver(a, b), up = stepsOver(a, d);
    for (int i = 0; i < across; ++i) {
      for (int j = 0; j < up; ++j) {
        const float s = (i + 0.5f) / static_cast<float>(across), t = (j + 0.5f) / static_cast<float>(up);
        const Vec2 uv = (ua * (1 - s) + ub * s) * (1 - t) + (ud * (1 - s) + uc * s) * t;
        const int px = static_cast<int>(uv.x * picture.width), py = static_cast<int>(uv.y * picture.height);
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height || (picture.row(py)[px] >> 24) <= 100)
          continue;
        const Vec2 at = (a * (1 - s) + b * s) * (1 - t) + (d * (1 - s) + c * s) * t;
        cells.emplace(static_cast<int>(std::floor(at.x * kCells)), static_cast<int>(std::floor(at.y * kCells)));
      }
    }
  }
  return cells;
}

size_t shared(const std::set<std::pair<int, int>>& one, const std::set<std::pair<int, int>>& other) {
  return static_cast<size_t>(std::ranges::count_if(one, [&](const auto& cell) { return other.contains(cell); }));
}

// A fallen princess lies within her own place in the line, over neither the foe before her nor the princess behind.
TEST_F(Line, AFallenPrincessLiesWithinHerOwnPlace) {
  std::map<std::filesystem::path, Bitmap> pictures;
  for (const PrincessType type : PrincessTypes) {
    seat(1, type);
    seat(2, type == PrincessType::A ? PrincessType::B : PrincessType::A);
    startBattle();
    run("wait 1");
    placeEnemies({"A", "B"}, {});
    fell(princess(1));
    run("wait 0.7");
    ASSERT_EQ(princess(1).animator().state(), "fallen") << nameOf(type);
    ASSERT_EQ(enemy(1).object().animator().state(), "idle_1") << nameOf(type) << ": the foe stands where it rests";
    const auto lying = coverOf(princess(1).body(), pictures);
    // A few cells are where two outlines' anti-aliased edges meet.
    EXPECT_LE(shared(lying, coverOf(enemy(1).object(), pictures)), 3) << nameOf(type) << ": she lies over the foe";
    EXPECT_LE(shared(lying, coverOf(princess(2).body(), pictures)), 3)
        << nameOf(type) << ": she lies over the princess behind her";
  }
}

// The cells of a princess's head and face, standing where she stands: within `reach` of her middle and above her
// shoulders.
std::set<std::pair<int, int>> faceOf(const std::set<std::pair<int, int>>& figure, const Object& body, float reach) {
  constexpr float kCells = 25;
  // A princess is drawn about 330 units tall, her head and hair over the upper half.
  const float middle = body.worldPosition().x * kCells,
              shoulders = body.worldPosition().y * kCells + 165 * body.scale.y / 4;
  std::set<std::pair<int, int>> face;
  for (const auto& cell : figure) {
    if (std::abs(cell.first - middle) <= reach * body.scale.x / 4 && cell.second > shoulders) face.insert(cell);
  }
  return face;
}

// Her casting picture and her victory cheer are gestures of her own: what she raises stays off the head of the princess
// ahead of her, who cheers beside her at the same moment.
TEST_F(Line, CastingOrCheeringSheCoversNobodyAhead) {
  // Half the width of a head, in drawing units.
  constexpr float kReach = 80;
  std::map<std::filesystem::path, Bitmap> pictures;
  std::string found;
  // Ahead of her, the two with the widest heads: twin tails, and a plumed hat.
  for (const PrincessType type : PrincessTypes) {
    for (const PrincessType ahead : {PrincessType::A, PrincessType::B}) {
      if (ahead == type) continue;
      seat(1, ahead);
      seat(2, type);
      startBattle();
      run("wait 1");
      Object &mine = princess(2).body(), &theirs = princess(1).body();
      size_t cheering = 0;
      for (const int number : {1, 2}) princess(number).animator().trigger("cheer");
      for (int step = 0; step < 30; ++step) {
        run("wait 0.05");
        cheering =
            std::max(cheering, shared(coverOf(mine, pictures), faceOf(coverOf(theirs, pictures), theirs, kReach)));
      }
      princess(2).object().call("IE_Buff", std::string_view(""));
      run("wait 0.05");
      ASSERT_EQ(mine.sprite().spritePath(),
                fmt::format("Sprite/Princess/Motion/Princess_{}/Skin_0/Buff", nameOf(type)));
      const size_t casting = shared(coverOf(mine, pictures), faceOf(coverOf(theirs, pictures), theirs, kReach));
      // A few cells are where two outlines' anti-aliased edges meet.
      if (cheering > 3 || casting > 3)
        found += fmt::format(" {} behind {} (cheering {}, casting {})", nameOf(type), nameOf(ahead), cheering, casting);
    }
  }
  EXPECT_EQ(found, "") << "over the head of the princess ahead";
}

// A casting picture without the glowing ring on the floor about her feet, which may pass under a neighbour's.
std::set<std::pair<int, int>> offTheRing(const std::set<std::pair<int, int>>& figure, const Object& body) {
  constexpr float kCells = 25, kWide = 1.3f, kHigh = 0.32f;
  const Vec2 feet = body.worldPosition();
  std::set<std::pair<int, int>> off;
  for (const auto& cell : figure) {
    const float x = ((cell.first + 0.5f) / kCells - feet.x) / (kWide * body.scale.x);
    const float y = ((cell.second + 0.5f) / kCells - feet.y) / (kHigh * body.scale.y);
    if (x * x + y * y > 1) off.insert(cell);
  }
  return off;
}

// Ivelle calls up each of her floors with a gesture of her own, and keeps it within her place: what she strikes down,
// sweeps out or holds up lies over no part of the princess before her, who stands closest as Ivelle supports the line.
TEST_F(Line, IvelleCastsEachFloorWithinHerOwnPlace) {
  std::map<std::filesystem::path, Bitmap> pictures;
  std::string found;
  for (const std::string_view floor : {"BloodFloor", "SmokeFloor", "EnergyFloor", "YellowSmokeFloor", "HealFloor"}) {
    seat(1, PrincessType::A);
    seat(2, PrincessType::B);
    seat(3, PrincessType::D);
    seat(4, PrincessType::I);
    startBattle();
    run("wait 1");
    Object &mine = princess(4).body(), &theirs = princess(3).body();
    princess(4).object().call("IE_Buff", floor);
    run("wait 0.05");
    ASSERT_EQ(mine.sprite().spritePath(), fmt::format("Sprite/Princess/Motion/Princess_I/Skin_0/Buff_{}", floor));
    const size_t covered = shared(offTheRing(coverOf(mine, pictures), mine), coverOf(theirs, pictures));
    // A few cells are where two outlines' anti-aliased edges meet, and her staff's foot by the other's heel.
    if (covered > 6) found += fmt::format(" {} ({} cells)", floor, covered);
  }
  EXPECT_EQ(found, "") << "over the princess ahead";
}

// As a princess walks up to the front for her blow, those she passes go behind her, up the field and smaller, and
// enough of each still shows over her or beside her at every moment that nobody seems to vanish or be walked through.
TEST_F(Passing, WhoGoesBackShowsAsTheOtherPassesBeforeHer) {
  std::map<std::filesystem::path, Bitmap> pictures;
  std::string found;
  // The walker comes from the back, past the two widest: a plumed hat over curls, and a crescent over long hair.
  for (const std::string_view letters : {"ADBC-", "BDAC-", "DBEC-"}) {
    muster(letters);
    pressButton(3, 0);
    ASSERT_EQ(line().substr(0, 1), letters.substr(2, 1)) << letters;
    float least = 1;
    for (int frame = 0; frame < 36; ++frame) {
      driver_.wait(1 / 60.0f);
      const auto walker = coverOf(princess(3).body(), pictures);
      for (const int number : {1, 2}) {
        const auto passed = coverOf(princess(number).body(), pictures);
        if (passed.empty()) continue;
        least = std::min(least, 1 - static_cast<float>(shared(passed, walker)) / static_cast<float>(passed.size()));
      }
    }
    if (least < 0.2f) found += fmt::format(" {} ({:.0f} % shows)", letters, least * 100);
  }
  EXPECT_EQ(found, "") << "hidden behind the one walking past";
}

}  // namespace
}  // namespace qv
