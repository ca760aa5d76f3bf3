// Every enemy stands out from every floor that it is fought on. Seen at a glance, the way a player sees it, its body's
// colours differ from the floor behind it by lightness or by hue; a richer orange on an orange floor does not.
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "engine/platform/screenshots.h"
#include "shell/dark_cover.h"
#include "support/battle.h"
#include "tables/floors.h"

namespace qv {
namespace {

// A phone's screen, about.
constexpr int kHeight = 360, kWidth = kHeight * 16 / 9;
// What a glance takes in: each point is seen as the mean of the body's own colours so far around it, so that a
// stripe or an outline does not count for the whole.
constexpr int kGlance = 5;
// Of the difference at a glance (below), half of the body must differ at least this much. Below it, the eye finds
// the enemy by its outline only: the pairs that the eye loses (at the end) measure under 14, those it finds at once
// over 16.
constexpr float kStandsOut = 14.5f;
// The moments at which each is seen, the worst of them counting.
constexpr int kMoments = 3;

struct Lab {
  float l = 0, a = 0, b = 0;
  Lab& operator+=(const Lab& other) {
    l += other.l, a += other.a, b += other.b;
    return *this;
  }
  Lab operator/(float by) const { return {l / by, a / by, b / by}; }
  Lab operator-(const Lab& other) const { return {l - other.l, a - other.a, b - other.b}; }
  Lab operator+(const Lab& other) const { return {l + other.l, a + other.a, b + other.b}; }
};

float linear(uint32_t byte) {
  const float c = static_cast<float>(byte & 0xff) / 255;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Lab labOf(uint32_t pixel) {
  const float r = linear(pixel >> 16), g = linear(pixel >> 8), b = linear(pixel);
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
  const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
  const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
  const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// How far apart two colours look at a glance: CIEDE2000, in which lightness counts for itself and, between two strong
// colours, a difference of strength counts for little. Its hue term is weighed by how strongly coloured the two are for
// their lightness, up to twice: at phone size the eye hardly tells two pale tints apart, while between two rich
// colours a turn of hue is what it sees first.
float apart(const Lab& one, const Lab& other) {
  constexpr float k25 = 6103515625.0f;  // 25 to the seventh
  const float mean7 = std::pow((std::hypot(one.a, one.b) + std::hypot(other.a, other.b)) / 2, 7.0f);
  const float g = 0.5f * (1 - std::sqrt(mean7 / (mean7 + k25)));
  const float a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
  const float c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, other.b);
  const auto hueOf = [](float b, float a) {
    const float h = a == 0 && b == 0 ? 0 : std::atan2(b, a) / kDegrees;
    return h < 0 ? h + 360 : h;
  };
  const float h1 = hueOf(one.b, a1), h2 = hueOf(other.b, a2);
  const bool grey = c1 * c2 == 0;
  float turn = grey ? 0 : h2 - h1;
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  const float l = (one.l + other.l) / 2, c = (c1 + c2) / 2;
  float h = h1 + h2;
  if (!grey) h = std::abs(h1 - h2) <= 180 ? h / 2 : (h < 360 ? h + 360 : h - 360) / 2;
  const auto cosine = [](float degrees) { return std::cos(degrees * kDegrees); };
  const float t =
      1 - 0.17f * cosine(h - 30) + 0.24f * cosine(2 * h) + 0.32f * cosine(3 * h + 6) - 0.2f * cosine(4 * h - 63);
  const float c7 = std::pow(c, 7.0f);
  const float rotation =
      -std::sin(60 * std::exp(-std::pow((h - 275) / 25, 2.0f)) * kDegrees) * 2 * std::sqrt(c7 / (c7 + k25));
  const float dl = (other.l - one.l) / (1 + 0.015f * (l - 50) * (l - 50) / std::sqrt(20 + (l - 50) * (l - 50)));
  const float dc = (c2 - c1) / (1 + 0.045f * c);
  const float dh = 2 * std::sqrt(c1 * c2) * std::sin(turn * kDegrees / 2) / (1 + 0.015f * c * t) *
                   std::min(2.0f, 2 * c / std::max(l, 10.0f));
  return std::sqrt(std::max(0.0f, dl * dl + dc * dc + dh * dh + rotation * dc * dh));
}

// The backdrop of each dungeon, and every enemy fought before it.
std::map<std::string, std::set<std::string>> whoStandsWhere() {
  std::map<std::string, std::set<std::string>> cast;
  for (const Dungeon dungeon : kEveryDungeon) {
    const std::string backdrop = rowOf(dungeon).inTheHall ? "Lobby" : std::string(nameOf(dungeon));
    for (const TeamType team : {TeamType::A, TeamType::B}) {
      for (int index = 0; index < std::max(rowOf(dungeon).floors, Max_Rank_Dungeon_Mode + 1); ++index) {
        for (const Wave& wave : wavesOf(FloorEnemyList(dungeon, team, index)))
          cast[backdrop].insert(wave.begin(), wave.end());
      }
    }
  }
  return cast;
}

class StandingOut : public test::BattleTest {
 protected:
  void SetUp() override {
    driver_.start(kMainScene);
    startBattle();
    ASSERT_TRUE(driver_.until(2, [&] { return battle().pending("BattleStart"); }));
    for (const char* timer : {"BattleStart", "StaminaRegen_Princess"}) battle().cancel(timer);
    // The battle opens out of black: the first enemy is seen once the cover has gone.
    ASSERT_TRUE(driver_.until(2, [&] { return darkCover(driver_.scene()).color.a == 0; }));
  }

  // The median difference at a glance between the enemy, resting in each place of its wave (a boss alone), and the
  // floor behind it, at the worst of a few moments: what drifts through the air (fog, embers, motes) passes behind
  // the body and may hide it for a while. The air starts afresh, drifting elsewhere, each time it is shown again.
  float standing(const std::string& code) {
    Stats stats;
    stats[Stat::Max_HP] = 1000;
    if (code.starts_with("Boss_")) {
      placeEnemies({code}, stats);
    } else {
      placeEnemies({code, code, code}, stats);
    }
    driver_.wait(0.1f);

    std::set<const Texture*> own;
    for (const RigPart& part : driver_.game().resources().rig("Rig/Enemy/" + code)->parts)
      own.insert(part.region.texture);
    float worst = std::numeric_limits<float>::max();
    Object& air = object("BG/Air");
    for (int moment = 0; moment < kMoments; ++moment) {
      if (moment > 0) air.setActive(false), air.setActive(true);
      const std::optional<float> median = glance(code, own, moment == 0);
      if (!median) return 0;
      worst = std::min(worst, *median);
    }
    return worst;
  }

  // The picture as it is now without the enemy, and the first time also with it and its shape alone, black on white.
  // The body counts only where it is wholly the enemy's, so that what passes behind it changes the floor alone.
  std::optional<float> glance(const std::string& code, const std::set<const Texture*>& own, bool first) {
    DrawList seen, floor, shape;
    driver_.game().draw(seen);
    floor.background = seen.background;
    floor.blurredItems = seen.blurredItems;
    shape.background = kWhite;
    for (const DrawItem& item : seen.items) {
      if (!own.contains(item.texture)) {
        floor.items.push_back(item);
        continue;
      }
      shape.items.push_back(item);
      shape.items.back().color = Color{0, 0, 0, item.color.a};
    }
    if (first) {
      with_ = screenshots_.draw(seen, kHeight).pixels;
      body_.assign(with_.size(), false);
      const std::vector<uint32_t>& drawn = screenshots_.draw(shape, kHeight).pixels;
      for (size_t n = 0; n < drawn.size(); ++n) body_[n] = (drawn[n] & 0xff) <= 12;  // wholly the enemy's
    }
    const std::vector<uint32_t> without = screenshots_.draw(floor, kHeight).pixels;
    const std::vector<uint32_t>& with = with_;
    const std::vector<bool>& body = body_;

    // Sums over the body from the top left corner, so that each glance is four look-ups.
    constexpr int kAcross = kWidth + 1;
    std::vector<Lab> enemySums(static_cast<size_t>(kAcross * (kHeight + 1))), floorSums(enemySums.size());
    std::vector<int> counts(enemySums.size());
    for (int y = 0; y < kHeight; ++y) {
      Lab enemyRow, floorRow;
      int countRow = 0;
      for (int x = 0; x < kWidth; ++x) {
        const auto at = static_cast<size_t>(y * kWidth + x);
        if (body[at]) {
          enemyRow += labOf(with[at]);
          floorRow += labOf(without[at]);
          ++countRow;
        }
        const auto sum = static_cast<size_t>((y + 1) * kAcross + x + 1), above = sum - kAcross;
        enemySums[sum] = enemySums[above];
        enemySums[sum] += enemyRow;
        floorSums[sum] = floorSums[above];
        floorSums[sum] += floorRow;
        counts[sum] = counts[above] + countRow;
      }
    }
    const auto box = [&](const auto& sums, int left, int top, int right, int bottom) {
      const auto at = [&](int x, int y) { return sums[static_cast<size_t>(y * kAcross + x)]; };
      return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    };
    std::vector<float> differences;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!body[static_cast<size_t>(y * kWidth + x)]) continue;
        const int left = std::max(0, x - kGlance), top = std::max(0, y - kGlance);
        const int right = std::min(kWidth, x + kGlance + 1), bottom = std::min(kHeight, y + kGlance + 1);
        const auto count = static_cast<float>(box(counts, left, top, right, bottom));
        const Lab one = box(enemySums, left, top, right, bottom) / count;
        const Lab other = box(floorSums, left, top, right, bottom) / count;
        differences.push_back(apart(one, other));
      }
    }
    if (differences.size() < 200) {
      ADD_FAILURE() << code << " hardly shows";
      return std::nullopt;
    }
    std::ranges::nth_element(differences, differences.begin() + differences.size() / 2);
    return differences[differences.size() / 2];
  }

  Screenshots screenshots_{driver_.device().fonts()};
  std::vector<uint32_t> with_;
  std::vector<bool> body_;
};

// Pairs looked at on a phone's screen, an enemy staged on a floor whether or not it is fought there, as the eye sees
// them: lost (orange on orange, ice on ice, grey on grey, dark on dark) or standing out at once. Plain CIELAB
// distance ranks the hedgehog's ice spines in the crystal cave above the red soldier in the library.
TEST_F(StandingOut, TheMeasureRanksPairsAsTheEyeDoes) {
  struct Pair {
    const char* backdrop;
    const char* code;
  };
  constexpr Pair kLost[] = {{"H", "Q"}, {"H", "C"}, {"C", "V"}, {"D", "F"}, {"I", "Boss_PC"}};
  constexpr Pair kStandingOut[] = {{"H", "AA"}, {"Q", "AF"}, {"J", "X"}, {"Q", "K"}, {"Lobby", "AA"}, {"L", "I"}};
  for (const auto& [backdrop, code] : kLost) {
    battle().SetBattleBackGround(backdrop);
    EXPECT_LT(standing(code), kStandsOut) << code << " on BG_" << backdrop << " is lost to the eye";
  }
  for (const auto& [backdrop, code] : kStandingOut) {
    battle().SetBattleBackGround(backdrop);
    EXPECT_GE(standing(code), kStandsOut) << code << " on BG_" << backdrop << " stands out to the eye";
  }
}

TEST_F(StandingOut, EveryEnemyStandsOutFromEveryFloorItIsFoughtOn) {
  const auto cast = whoStandsWhere();
  ASSERT_EQ(cast.size(), 20u);  // the hall's and nineteen of their own
  for (const auto& [backdrop, codes] : cast) {
    battle().SetBattleBackGround(backdrop);
    for (const std::string& code : codes)
      EXPECT_GE(standing(code), kStandsOut) << code << " is lost on BG_" << backdrop;
  }
}

}  // namespace
}  // namespace qv
