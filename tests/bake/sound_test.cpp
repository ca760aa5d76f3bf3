/*
 * Checks that scores and sound recipes turn into the expected notes and samples, and that faulty
 * ones raise an error naming the cause. The score tests share one valid tune and alter it by
 * replacing text, so a change to the tune has to keep the fragments they look for.
 */
#include <gmock/gmock.h>

#include "bake/music_band.h"
#include "bake/sound_recipe.h"
#include "engine/core/files.h"

namespace qv::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two sections of one bar, a second long, played A B A.
constexpr const char* kTune = R"(X:1
M:4/4
L:1/4
Q:1/4=240
P:ABA
%%play Flute xxx 0 V1 12
K:C
P:A
[V:1] "C"C2 "G/B"D2|
[V:2] E4|
P:B
[V:1] "F"A4|
[V:2] F2 G2|
)";

TEST(Music, PlayersFollowTheFormAndTheChords) {
  const Score score = readScore("tune.abc", kTune, {});
  const Notation notation = readNotation(score);
  EXPECT_FLOAT_EQ(score.seconds(), 3);
  using Played = std::vector<std::pair<long, int>>;  // beat and key
  // Each mark in `when` stands for one section of the form, so x.x rests in the B. A section lasts
  // 4 beats and the second A starts at beat 8. In a pattern the digits follow the chord: 1 takes
  // the bass, so G/B gives 47 from key 36, and 5 over C gives 67 from key 60.
  const std::pair<Player, Played> cases[] = {
      {{.when = "x.x", .line = "V1", .key = 12}, {{0, 72}, {2, 74}, {8, 72}, {10, 74}}},
      {{.when = ".x.", .line = "V2"}, {{4, 65}, {6, 67}}},
      {{.when = "xx.", .line = "1---", .key = 36}, {{0, 36}, {2, 47}, {4, 41}}},
      {{.when = "xx.", .line = "5.|.x", .key = 60}, {{0, 67}, {6, 65}, {6, 69}, {6, 60}}},
      {{.when = "..x", .line = "X..o", .key = 38, .drum = true}, {{8, 38}, {11, 38}}},
  };
  for (const auto& [player, expected] : cases) {
    Played played;
    // At 240 beats to the minute a beat lasts a quarter of a second, so seconds times 4 are beats.
    for (const Note& note : notesFor(player, score, notation))
      played.emplace_back(std::lround(note.start * 4), note.key);
    EXPECT_EQ(played, expected) << player.line;
  }
}

TEST(Music, TheLastNoteRingsOverTheStart) {
  // The flute plays in the last section only, so what sounds in the first samples can only be its
  // tail, carried round to the start.
  const Signal left = perform(readScore("tune.abc", replaceAll(kTune, "xxx", "..x"), {}))[0];
  ASSERT_EQ(left.size(), samplesIn(3));
  EXPECT_GT(peakOf({left.begin(), left.begin() + 200}), peakOf({left.end() - 200, left.end()}) / 2);
}

TEST(Music, FaultyScoresAreRefused) {
  const char* cases[][3] = {
      {"D2|", "D3|", "tune.abc: Warning"},
      {"F2 G2|", "F2 G|", "tune.abc: Warning"},
      {"E4|", "E4|E4|", "section A"},
      {"[V:2] F2 G2|", "", "section B"},
      {"P:ABA", "P:ABC", "section C"},
      {"\"C\"", "", "chord symbol"},
      {" V1 12", "", "tune.abc:6: needs 5 fields"},
      {"Flute", "Kazoo", "no instrument Kazoo"},
      {"xxx", "...", "Flute is silent"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { perform(readScore("tune.abc", replaceAll(kTune, each[0], each[1]), {})); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each[2])));
  }
}

TEST(Recipes, FaultyClipsAreRefused) {
  const TemporaryFolder folder;
  const char* cases[][2] = {
      {R"(<sound/>)", "is silent"},
      {R"(<sound level="-60"><noise/></sound>)", "is silent"},
      {R"(<sound level="20"><noise/></sound>)", "is clipped"},
      {R"(<sound><noise _src="a.xml:3" lenght="1"/></sound>)", "a.xml:3: a layer has no lenght"},
      {R"(<sound><tone hz="440 high"/></sound>)", "\"high\" is not a number"},
  };
  for (const auto& each : cases) {
    pugi::xml_document recipe;
    recipe.load_string(each[0]);
    // Rendering and writing both run inside the call, so a fault raised by either is caught.
    EXPECT_THAT([&] { writeAudio(folder.path() / "clip.wav", std::array{renderRecipe(recipe.first_child())}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each[1])));
  }
}

}  // namespace
}  // namespace qv::bake
